#pragma once
// Whether a card can be promoted, read from one level table: the copies it
// needs now, whether it is at its highest level, and what the promotion
// costs. A producer's card is read from the manager's shared tables (the
// content gives a producer's card exactly those); any card opened from the
// collection from its own copies table, which also bounds its level and is
// what its collection view shows, so the view and the window never disagree.

#include <string_view>
#include <vector>

namespace tt::cards {

struct PromotionState {
  int level = 0;
  int copies = 0;
  int need = 0;      // copies needed at this level; the last entry from the highest level on
  int cost = 0;      // OI the promotion from this level costs; 0 at the highest level
  bool highest = false;  // no level beyond this one
  bool CopiesSuffice() const { return copies >= need; }
  bool Promotable() const { return !highest && CopiesSuffice(); }
};

// `copiesTable` bounds the level and gives the copies needed, `costTable`
// the OI. An empty copies table leaves every level at its highest.
PromotionState ReadPromotion(const std::vector<int>& copiesTable, const std::vector<int>& costTable, int level,
                             int copies);

// The caption key of the result window for the picture of the card's effect
// icon; empty for a picture that has none (the caption stays as it was).
std::string_view EffectCaptionKey(std::string_view icon);

}  // namespace tt::cards
