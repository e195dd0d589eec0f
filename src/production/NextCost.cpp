/*
 * Works out the amounts for a buy button: CostOf multiplies each unit price by a quantity, and
 * MissingForOne subtracts the holdings from the price of one unit. Both leave the lower-unit part
 * empty when there is no such price.
 */
#include "production/NextCost.h"

#include <cmath>

#include "numbers/ForConvertNumbers.h"
#include "numbers/GeneralFloat.h"
#include "numbers/PlainNumber.h"

namespace tt::production {
namespace {

// Returns a view into `text`, which must outlive it; a text of spaces alone becomes empty.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string Times(std::string_view price, std::string_view quantity) {
  return std::string(Trimmed(ForConvertNumbers::ConvertNumbersFactor(price, quantity)));
}

// A shortfall of 2.4 potato still needs three: a plain amount rounds up.
std::string Missing(const numbers::SuffixValue& held, const numbers::SuffixValue& price) {
  if (held.AtLeast(price)) return {};
  // price - held, as FormatMoney("-" + held, price) writes it.
  std::string left = std::string(Trimmed(price.Minus(held).Text()));
  const numbers::PlainNumberPrefix plain = numbers::ScanPlainNumber(left);
  // Holding 7.6 of 10 leaves "2.4", which is read to its end and becomes "3"; with a suffix, as in
  // "1.2M", the scan stops early and the text stays as it is.
  if (plain.length == left.size()) left = numbers::FormatGeneralFloat(std::ceil(plain.value));
  return left;
}

}  // namespace

CostParts CostOf(const UnitPrices& prices, std::string_view quantity) {
  CostParts cost;
  if (prices.hasPreviosly()) cost.previosly = Times(prices.previosly, quantity);
  cost.potato = Times(prices.potato, quantity);
  cost.comrades = Times(prices.comrades, quantity);
  return cost;
}

CostParts MissingForOne(const Holdings& have, const UnitPrices& prices) {
  return MissingForOne(ValuesOf(have), ValuesOf(prices));
}

CostParts MissingForOne(const HeldValues& have, const PriceValues& prices) {
  CostParts missing;
  if (prices.hasPreviosly) missing.previosly = Missing(have.previosly, prices.previosly);
  missing.potato = Missing(have.potato, prices.potato);
  missing.comrades = Missing(have.comrades, prices.comrades);
  return missing;
}

}  // namespace tt::production
