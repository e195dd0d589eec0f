/*
 * Works on number texts and hands each division and comparison of amounts to ForConvertNumbers;
 * only the below-one check reads a native float. EffectivePrices yields the UnitPrices that
 * CanAffordOne and AffordableUnits both take, so the test and the count should get the same one.
 * ApplyBuyMode then cuts a quantity down to what one press buys. Nothing is kept between calls.
 */
#include "production/PurchaseMath.h"

#include "numbers/ForConvertNumbers.h"
#include "numbers/PlainNumber.h"

namespace tt::production {
namespace {

// Both discounts are divisors, not percentages, and they multiply: with 2 and 5 a price falls to a
// tenth.
std::string DividePrice(std::string_view cell, int groupDiscount, int allDiscount) {
  const std::string byGroup = ForConvertNumbers::ConvertNumbersDivision(cell, std::to_string(groupDiscount),
                                                                        false, false, false);
  return ForConvertNumbers::ConvertNumbersDivision(byGroup, std::to_string(allDiscount), false, false, false);
}

std::string Units(std::string_view have, std::string_view price) {
  return ForConvertNumbers::ConvertNumbersDivision(have, price, false, false, false);
}

}  // namespace

UnitPrices EffectivePrices(std::string_view cell_potato, std::string_view cell_comrads,
                           std::string_view cell_previosly, int groupDiscount, int allDiscount) {
  UnitPrices prices;
  prices.comrades = DividePrice(cell_comrads, groupDiscount, allDiscount);
  prices.potato = DividePrice(cell_potato, groupDiscount, allDiscount);
  // "0" skips the division because hasPreviosly() compares the text exactly; zero spelled any
  // other way would count as a price.
  prices.previosly = cell_previosly != "0" ? DividePrice(cell_previosly, groupDiscount, allDiscount) : "0";
  return prices;
}

bool CanAffordOne(const Holdings& have, const UnitPrices& prices) {
  if (!ForConvertNumbers::IsMoney(have.potato, prices.potato)) return false;
  if (!ForConvertNumbers::IsMoney(have.comrades, prices.comrades)) return false;
  return !prices.hasPreviosly() || ForConvertNumbers::IsMoney(have.previosly, prices.previosly);
}

Affordable AffordableUnits(const Holdings& have, const UnitPrices& prices) {
  Affordable a;
  a.maxComrades = Units(have.comrades, prices.comrades);
  a.maxPotato = Units(have.potato, prices.potato);
  // When potato pays for at least as many units as comrades, comrades is the limit: 7 and 4 give
  // 4, and a previosly maximum of 3 then lowers that to 3.
  std::string m = ForConvertNumbers::IsMoney(a.maxPotato, a.maxComrades) ? a.maxComrades : a.maxPotato;
  if (prices.hasPreviosly()) {
    a.maxPreviosly = Units(have.previosly, prices.previosly);
    if (!ForConvertNumbers::IsMoney(a.maxPreviosly, m)) m = a.maxPreviosly;
  }
  a.quantity = std::move(m);
  return a;
}

std::string ApplyBuyMode(std::string_view quantity, std::string_view mode) {
  std::string q;
  if (mode == "x1") {
    q = "1";
  } else if (mode == "10%") {
    q = ForConvertNumbers::ConvertNumbersDivision(quantity, "10", false, false, true);
  } else if (mode == "50%") {
    q = ForConvertNumbers::ConvertNumbersDivision(quantity, "2", false, false, true);
  } else if (mode == "MAX") {
    q = ForConvertNumbers::ConvertNumbersDivision(quantity, "1", false, false, true);
  } else {
    q = std::string(quantity);
  }
  // Applies to each mode, so a share that comes out as "0.5" still buys one unit.
  if (IsPlainBelowOne(q)) q = "1";
  return q;
}

std::string SmallerQuantity(std::string_view a, std::string_view b) {
  return ForConvertNumbers::IsMoney(b, a) ? std::string(a) : std::string(b);
}

bool IsPlainBelowOne(std::string_view quantity) {
  // The scan must cover the whole text: in "0.5K" it stops before the suffix, so the lengths
  // differ and the result is false.
  const numbers::PlainNumberPrefix plain = numbers::ScanPlainNumber(quantity);
  return plain.length == quantity.size() && !quantity.empty() && plain.value < 1.0f;
}

}  // namespace tt::production
