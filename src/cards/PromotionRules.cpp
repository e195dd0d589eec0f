/*
 * Reads a card's level and copies against two level-indexed tables, and finds a caption key by
 * exact picture name; neither function keeps state.
 */
#include "cards/PromotionRules.h"

#include <cstddef>

namespace tt::cards {

PromotionState ReadPromotion(const std::vector<int>& copiesTable, const std::vector<int>& costTable, int level,
                             int copies) {
  PromotionState state;
  state.level = level;
  state.copies = copies;
  // A negative level reads as 0. With a copies table of three entries, levels 0 to 2 still have a
  // next level and level 3 is already the highest.
  const auto at = static_cast<std::size_t>(level < 0 ? 0 : level);
  state.highest = at >= copiesTable.size();
  if (!copiesTable.empty()) state.need = state.highest ? copiesTable.back() : copiesTable[at];
  // The bound check covers a cost table shorter than the copies table; the cost then stays 0.
  if (!state.highest && at < costTable.size()) state.cost = costTable[at];
  return state;
}

std::string_view EffectCaptionKey(std::string_view icon) {
  struct Caption {
    std::string_view icon;
    std::string_view key;
  };
  static constexpr Caption kCaptions[] = {
      {"CHANCE", "Localization.chance"},     {"CRIT", "Localization.bonus"},
      {"DISCOUNT", "Localization.discount"}, {"POWER", "Localization.power"},
      {"SPEED", "Localization.speed"},       {"Button_upgrade", "Localization.thief"},
      // The comrade cards' icon: their caption names what they raise.
      {"COMRADES", "Localization.comrades"},
  };
  for (const Caption& c : kCaptions) {
    if (c.icon == icon) return c.key;
  }
  return {};
}

}  // namespace tt::cards
