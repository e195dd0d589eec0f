/*
 * Works out the comrade rate and upgrade gains from stored integers, once in suffix text and once
 * in whole numbers, and formats them for labels. Nothing is cached or written, so each call
 * reflects the store at that moment. The two forms follow the same formula and must be changed
 * together.
 */
#include "comrades/ComradesRate.h"

#include "content/Content.h"
#include "numbers/ForConvertNumbers.h"
#include "platform/Localisation.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt::comrades {

namespace {
std::string group(int biome) { return content::GroupName(biome); }

std::string text(const state::Store& store, std::string_view key) { return std::to_string(store.getInt(key)); }

// Cᵢ × Kᵢ in suffix arithmetic.
std::string upgradeRate(const state::Store& store, int biome) {
  return ForConvertNumbers::ConvertNumbersFactor(text(store, state::keys::comrades(biome)),
                                                 text(store, state::keys::groupComrades(group(biome))));
}
}  // namespace

RateSums ComputeRate(const state::Store& store) {
  using F = ForConvertNumbers;
  // With C₁ = 2, K₁ = 3, C₂ = 4, K₂ = 1, the other rates 0 and a card factor of 2, the sums run
  // 10, 0, 10, 10, 20 and the rate is 21.
  RateSums sums;
  sums.comr_1 = F::FormatMoney(upgradeRate(store, 1), upgradeRate(store, 2));
  sums.comr_2 = F::FormatMoney(upgradeRate(store, 3), upgradeRate(store, 4));
  sums.comr_3 = F::FormatMoney(sums.comr_1, sums.comr_2);
  // Biomes are named one by one here, while RateWhole loops up to content::kBiomeCount; both must
  // cover the same biomes.
  sums.comr_4 = F::FormatMoney(sums.comr_3, upgradeRate(store, 5));
  sums.comr_5 = F::ConvertNumbersFactor(sums.comr_4, text(store, state::keys::kCardsAllComrades));
  sums.rate = F::FormatMoney("1", sums.comr_5);
  return sums;
}

std::string GainPerUpgrade(const state::Store& store, int biome) {
  using F = ForConvertNumbers;
  const std::string own = F::ConvertNumbersFactor(text(store, state::keys::startComrades(biome)),
                                                  text(store, state::keys::groupComrades(group(biome))));
  return F::ConvertNumbersFactor(own, text(store, state::keys::kCardsAllComrades));
}

long long GainPerUpgradeWhole(const state::Store& store, int biome) {
  // Widening the first factor makes the whole product run in long long instead of int.
  return static_cast<long long>(store.getInt(state::keys::startComrades(biome))) *
         store.getInt(state::keys::groupComrades(group(biome))) * store.getInt(state::keys::kCardsAllComrades);
}

long long RateWhole(const state::Store& store) {
  long long sum = 0;
  for (int biome = 1; biome <= content::kBiomeCount; ++biome) {
    sum += static_cast<long long>(store.getInt(state::keys::comrades(biome))) *
           store.getInt(state::keys::groupComrades(group(biome)));
  }
  // The 1 stands outside the card factor, so the rate is 1 even with no upgrades.
  return store.getInt(state::keys::kCardsAllComrades) * sum + 1;
}

std::string RateText(std::string_view amount) {
  // Only one blank goes, and an empty amount gives just "+".
  if (!amount.empty() && amount.back() == ' ') amount.remove_suffix(1);
  return "+" + std::string(amount);
}

std::string PerSecondText(std::string_view amount, const platform::Localisation* localisation) {
  return RateText(amount) + (localisation ? localisation->text("Localization.sec") : std::string("/sec"));
}

}  // namespace tt::comrades
