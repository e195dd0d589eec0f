#pragma once
// The arithmetic of buying producer units on suffix-number texts: prices
// after the card discounts, whether one unit is affordable, and how many
// units one press buys under the buy-quantity mode.

#include <string>
#include <string_view>

#include "numbers/SuffixValue.h"

namespace tt::production {

// Effective prices of one unit; `previosly` is "0" when the producer is not
// paid for with units of the producer below.
struct UnitPrices {
  std::string potato;
  std::string comrades;
  std::string previosly;
  bool hasPreviosly() const { return previosly != "0"; }
};

// The configured prices divided by the group's and the global discount.
UnitPrices EffectivePrices(std::string_view cell_potato, std::string_view cell_comrads,
                           std::string_view cell_previosly, int groupDiscount, int allDiscount);

// What the player holds of each resource.
struct Holdings {
  std::string_view potato;
  std::string_view comrades;
  std::string_view previosly;  // ignored without a lower-unit price
};

// The holdings and the prices as numbers, for the checks made every half
// second: each answer is the one its text form gives.
struct HeldValues {
  numbers::SuffixValue potato;
  numbers::SuffixValue comrades;
  numbers::SuffixValue previosly;  // ignored without a lower-unit price
};
struct PriceValues {
  numbers::SuffixValue potato;
  numbers::SuffixValue comrades;
  numbers::SuffixValue previosly;
  bool hasPreviosly = false;
};
PriceValues ValuesOf(const UnitPrices& prices);
HeldValues ValuesOf(const Holdings& have);

// One unit is affordable: every resource at least its price.
bool CanAffordOne(const Holdings& have, const UnitPrices& prices);
bool CanAffordOne(const HeldValues& have, const PriceValues& prices);

// How many units each resource pays for, and the smallest of them.
struct Affordable {
  std::string maxPotato = "1";
  std::string maxComrades = "1";
  std::string maxPreviosly = "1";
  std::string quantity = "1";
};
// Meant for holdings where CanAffordOne is true.
Affordable AffordableUnits(const Holdings& have, const UnitPrices& prices);
// Affordable::quantity alone, as a number.
numbers::SuffixValue AffordableQuantity(const HeldValues& have, const PriceValues& prices);

// The share of `quantity` one press buys in the mode "x1", "10%", "50%" or
// "MAX" (another mode keeps it); never below one unit.
std::string ApplyBuyMode(std::string_view quantity, std::string_view mode);
std::string ApplyBuyMode(const numbers::SuffixValue& quantity, std::string_view mode);

// The smaller of two quantities (the first when they are equal).
std::string SmallerQuantity(std::string_view a, std::string_view b);

// Reads as a plain number below 1 (so "0.5" but not ".5K").
bool IsPlainBelowOne(std::string_view quantity);

}  // namespace tt::production
