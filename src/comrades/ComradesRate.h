#pragma once
// The comrade rate and the gain of one upgrade, from the saved upgrade rates
// and card multipliers:
//   gain of biome N = Start_Comrades_N × Cards_N_comrades × Cards_all_comrades
//   rate            = 1 + Cards_all_comrades × Σ Comrades_i × Cards_i_comrades
// in suffix arithmetic (the ticker, the panels) and in whole numbers (the
// refresh after a card bonus, the flying icon).

#include <string>
#include <string_view>

namespace tt::state {
class Store;
}
namespace tt::platform {
class Localisation;
}

namespace tt::comrades {

// The partial sums the ticker keeps: C₁K₁ + C₂K₂, C₃K₃ + C₄K₄, their sum,
// plus C₅K₅, times K; and the rate 1 + that.
struct RateSums {
  std::string comr_1, comr_2, comr_3, comr_4, comr_5;
  std::string rate;
};

RateSums ComputeRate(const state::Store& store);
std::string GainPerUpgrade(const state::Store& store, int biome);

long long GainPerUpgradeWhole(const state::Store& store, int biome);
long long RateWhole(const state::Store& store);

// "+" + amount, one trailing blank of a suffix number below a thousand cut
// off first ("1 " → "+1").
std::string RateText(std::string_view amount);
// RateText + the localised "Localization.sec" ("+1/sec").
std::string PerSecondText(std::string_view amount, const platform::Localisation* localisation);

}  // namespace tt::comrades
