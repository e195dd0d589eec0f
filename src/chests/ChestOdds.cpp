#include "chests/ChestOdds.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "chests/CardDraw.h"
#include "platform/Random.h"

namespace tt::chests {

AmountRange DrawnRange(int min, int max, float factor) {
  // As the draw: truncated products, the upper end excluded (Random::range).
  const int lo = static_cast<int>(static_cast<float>(min) * factor);
  const int hi = static_cast<int>(static_cast<float>(max) * factor);
  if (hi > lo) return {lo, hi - 1};
  if (hi < lo) return {hi + 1, lo};
  return {lo, lo};
}

const std::vector<CountChance>& ChestOdds::Of(content::Rarity rarity) const {
  return rarities[static_cast<std::size_t>(rarity)];
}

std::array<bool, 4> DrawableRarities(const content::CardsConfig& cards, int level) {
  std::array<bool, 4> drawable{};
  for (std::size_t r = 0; r < drawable.size(); ++r)
    drawable[r] = !DrawableCards(cards, content::kRarities[r], level).empty();
  return drawable;
}

ChestOdds OddsOf(const content::ChestsConfig& chests, const content::ChestConfig& chest, int level,
                 const std::array<bool, 4>& drawable) {
  ChestOdds odds;
  odds.cards = chests.CardsAt(chest, level);
  odds.hasOI = chest.hasOI;
  if (chest.hasOI) odds.oi = DrawnRange(chest.minOI, chest.maxOI, chests.OIFactorAt(chest, level));
  odds.gold = DrawnRange(chest.minGold, chest.maxGold, chests.GoldFactorAt(level));

  // The split makes three draws of 0 … 100 (supreme, epic, rare), each
  // succeeding at most at its chance. Every outcome is run through the
  // claim's own split with a source that answers 0 (success whenever the
  // chance is not below 0) or the top (success only at a chance of 100 or
  // more), weighted by the outcome's probability.
  const double p[3] = {chest.supreme.chance / 100.0, chest.epic.chance / 100.0, chest.rare.chance / 100.0};
  for (int outcome = 0; outcome < 8; ++outcome) {
    double weight = 1;
    std::array<std::uint32_t, 3> answers{};
    for (int d = 0; d < 3; ++d) {
      const bool success = (outcome >> d) & 1;
      const double chance = std::clamp(p[d], 0.0, 1.0);
      weight *= success ? chance : 1 - chance;
      answers[static_cast<std::size_t>(d)] = success ? 0 : std::numeric_limits<std::uint32_t>::max();
    }
    if (weight <= 0) continue;
    std::size_t next = 0;
    platform::Random scripted([&answers, &next] { return answers[next++ % answers.size()]; });
    const RaritySplit split = HandDownUndrawable(SplitRarities(chests, chest, odds.cards, level, scripted), drawable);
    for (content::Rarity rarity : content::kRarities) {
      const int count = split.Of(rarity);
      if (count <= 0) continue;
      std::vector<CountChance>& list = odds.rarities[static_cast<std::size_t>(rarity)];
      auto same = std::find_if(list.begin(), list.end(), [count](const CountChance& c) { return c.count == count; });
      if (same == list.end()) list.push_back({count, weight});
      else same->chance += weight;
    }
  }
  for (auto& list : odds.rarities)
    std::sort(list.begin(), list.end(), [](const CountChance& a, const CountChance& b) { return a.count > b.count; });
  return odds;
}

}  // namespace tt::chests
