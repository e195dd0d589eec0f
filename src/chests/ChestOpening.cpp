/*
 * Draws and holds the contents of the chest on show, then splits the held card count by rarity for
 * the claim. The contents must be held before a split, which takes its number of cards from shown_
 * and not from the chest record. Both SplitCards overloads end in the private Split and differ
 * only in where the record comes from.
 */
#include "chests/ChestOpening.h"

#include "platform/Random.h"

namespace tt::chests {

const ChestContents& ChestOpening::Show(const content::ChestConfig& chest, int level, platform::Random& random) {
  levelChest_ = false;
  if (chests_) shown_ = ContentsOf(*chests_, chest, level, random);
  return shown_;
}

const ChestContents& ChestOpening::ShowLevelChest(int level, const content::MissionsConfig& sheet,
                                                  platform::Random& random) {
  // Set even without content, when shown_ keeps what it held before.
  levelChest_ = true;
  if (chests_) shown_ = LevelChestContents(*chests_, sheet, level, random);
  return shown_;
}

const RaritySplit& ChestOpening::SplitCards(const std::string& kind, int level, const std::array<bool, 4>& drawable,
                                            platform::Random& random) {
  return Split(kind, chests_ ? chests_->Find(kind) : nullptr, level, drawable, random);
}

const RaritySplit& ChestOpening::SplitCards(const content::ChestConfig& chest, int level,
                                            const std::array<bool, 4>& drawable, platform::Random& random) {
  return Split(chest.kind, &chest, level, drawable, random);
}

// The returned reference is to split_, so the next split overwrites what a caller still holds. An
// unknown kind arrives as a null chest: below the split level its cards still all become common,
// from that level on the split stays empty.
const RaritySplit& ChestOpening::Split(const std::string& kind, const content::ChestConfig* chest, int level,
                                       const std::array<bool, 4>& drawable, platform::Random& random) {
  kind_ = kind;
  split_ = {};
  if (!chests_) return split_;
  if (level < chests_->raritySplitFromLevel) {
    split_.common = shown_.cards;
  } else if (chest) {
    split_ = SplitRarities(*chests_, *chest, shown_.cards, level, random);
  }
  // The all-common split passes through here too, so both branches obey `drawable`.
  split_ = HandDownUndrawable(split_, drawable);
  return split_;
}

}  // namespace tt::chests
