/*
 * Works out what one press buys: the two discounts divide each price, the holdings are divided by
 * the prices, and the smallest result is cut down by the buy mode. The checks and divisions run on
 * parsed SuffixValue numbers, with text overloads that parse and forward. A previosly price of "0"
 * means that resource is not asked for, and the hasPreviosly flag carries this into the numeric
 * code.
 */
#include "production/PurchaseMath.h"

#include "numbers/ForConvertNumbers.h"
#include "numbers/PlainNumber.h"

namespace tt::production {
namespace {

// The discounts are divisors, not percentages, applied one after the other: a group discount of 2
// and a global one of 5 leave about a tenth of the cell's price.
std::string DividePrice(std::string_view cell, int groupDiscount, int allDiscount) {
  const std::string byGroup = ForConvertNumbers::ConvertNumbersDivision(cell, std::to_string(groupDiscount),
                                                                        false, false, false);
  return ForConvertNumbers::ConvertNumbersDivision(byGroup, std::to_string(allDiscount), false, false, false);
}

using numbers::SuffixValue;

// ConvertNumbersDivision(have, price, false, false, false) on numbers.
SuffixValue Units(const SuffixValue& have, const SuffixValue& price) { return have.DividedBy(price, false, false); }

}  // namespace

// hasPreviosly is decided on the text and carried as a flag, so the numeric checks need not
// compare a parsed price with zero.
PriceValues ValuesOf(const UnitPrices& prices) {
  return {SuffixValue::Parse(prices.potato), SuffixValue::Parse(prices.comrades), SuffixValue::Parse(prices.previosly),
          prices.hasPreviosly()};
}

HeldValues ValuesOf(const Holdings& have) {
  return {SuffixValue::Parse(have.potato), SuffixValue::Parse(have.comrades), SuffixValue::Parse(have.previosly)};
}

UnitPrices EffectivePrices(std::string_view cell_potato, std::string_view cell_comrads,
                           std::string_view cell_previosly, int groupDiscount, int allDiscount) {
  UnitPrices prices;
  prices.comrades = DividePrice(cell_comrads, groupDiscount, allDiscount);
  prices.potato = DividePrice(cell_potato, groupDiscount, allDiscount);
  // "0" is a marker here, so it skips the division: hasPreviosly compares the text and must still
  // find exactly "0".
  prices.previosly = cell_previosly != "0" ? DividePrice(cell_previosly, groupDiscount, allDiscount) : "0";
  return prices;
}

bool CanAffordOne(const Holdings& have, const UnitPrices& prices) {
  return CanAffordOne(ValuesOf(have), ValuesOf(prices));
}

bool CanAffordOne(const HeldValues& have, const PriceValues& prices) {
  if (!have.potato.AtLeast(prices.potato)) return false;
  if (!have.comrades.AtLeast(prices.comrades)) return false;
  return !prices.hasPreviosly || have.previosly.AtLeast(prices.previosly);
}

namespace {

struct Units3 {
  SuffixValue potato, comrades, previosly, least;
};

Units3 UnitsOf(const HeldValues& have, const PriceValues& prices) {
  Units3 u;
  u.comrades = Units(have.comrades, prices.comrades);
  u.potato = Units(have.potato, prices.potato);
  // If potato pays for 8 units and comrades for 5, least is 5; a previosly result of 3 would then
  // lower it to 3.
  u.least = u.potato.AtLeast(u.comrades) ? u.comrades : u.potato;
  if (prices.hasPreviosly) {
    u.previosly = Units(have.previosly, prices.previosly);
    if (!u.previosly.AtLeast(u.least)) u.least = u.previosly;
  }
  return u;
}

}  // namespace

Affordable AffordableUnits(const Holdings& have, const UnitPrices& prices) {
  const PriceValues priceValues = ValuesOf(prices);
  const Units3 u = UnitsOf(ValuesOf(have), priceValues);
  Affordable a;
  a.maxComrades = u.comrades.Text();
  a.maxPotato = u.potato.Text();
  // Without a lower-unit price UnitsOf never fills u.previosly, so maxPreviosly keeps its default
  // "1".
  if (priceValues.hasPreviosly) a.maxPreviosly = u.previosly.Text();
  a.quantity = u.least.Text();
  return a;
}

SuffixValue AffordableQuantity(const HeldValues& have, const PriceValues& prices) { return UnitsOf(have, prices).least; }

std::string ApplyBuyMode(std::string_view quantity, std::string_view mode) {
  // Another mode keeps the caller's text as written, without parsing it, and only raises it to "1"
  // when it reads below one.
  if (mode == "x1" || mode == "10%" || mode == "50%" || mode == "MAX") return ApplyBuyMode(SuffixValue::Parse(quantity), mode);
  std::string q(quantity);
  if (IsPlainBelowOne(q)) q = "1";
  return q;
}

std::string ApplyBuyMode(const SuffixValue& quantity, std::string_view mode) {
  static const SuffixValue kTen = SuffixValue::Parse("10"), kTwo = SuffixValue::Parse("2"),
                           kOne = SuffixValue::Parse("1");
  std::string q;
  if (mode == "x1") {
    q = "1";
  } else if (mode == "10%") {
    q = quantity.DividedBy(kTen, false, true).Text();
  } else if (mode == "50%") {
    q = quantity.DividedBy(kTwo, false, true).Text();
  } else if (mode == "MAX") {
    q = quantity.DividedBy(kOne, false, true).Text();
  } else {
    q = quantity.Text();
  }
  // A tenth of 4 units is less than one, yet a press must still buy something, so a result that
  // reads below one becomes "1".
  if (IsPlainBelowOne(q)) q = "1";
  return q;
}

std::string SmallerQuantity(std::string_view a, std::string_view b) {
  return ForConvertNumbers::IsMoney(b, a) ? std::string(a) : std::string(b);
}

bool IsPlainBelowOne(std::string_view quantity) {
  const numbers::PlainNumberPrefix plain = numbers::ScanPlainNumber(quantity);
  // The scan has to cover the whole text: a suffix left over, as in "0.5K", means the amount is
  // not a plain one. Empty text needs its own test, since a length of 0 would match its size.
  return plain.length == quantity.size() && !quantity.empty() && plain.value < 1.0f;
}

}  // namespace tt::production
