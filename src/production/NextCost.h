#pragma once
// What a producer's buy button tells before the press: what the next press
// spends of each resource, or, while one unit is out of reach, how much of
// each resource is still missing.

#include <string>
#include <string_view>

#include "production/PurchaseMath.h"

namespace tt::production {

// One amount per resource the price is paid in; an empty amount is a part
// the line does not show.
struct CostParts {
  std::string previosly;  // units of the producer below
  std::string potato;
  std::string comrades;
  bool operator==(const CostParts&) const = default;
};

// What `quantity` units cost; no lower-unit part without a lower-unit price.
CostParts CostOf(const UnitPrices& prices, std::string_view quantity);

// For one unit, how much of each resource the holdings lack, rounded up to a
// whole number below a thousand; the parts the holdings cover are empty.
CostParts MissingForOne(const Holdings& have, const UnitPrices& prices);
CostParts MissingForOne(const HeldValues& have, const PriceValues& prices);

}  // namespace tt::production
