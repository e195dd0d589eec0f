#pragma once
// The chest on show in the loot-box window and what its claim credits: the
// contents drawn when the window was filled, whether it is a rank-up's
// level chest, and the kind being credited with its cards split by rarity.
// One chest is on show at a time, whichever slot or shop cell opened it.

#include <array>
#include <string>
#include <utility>

#include "chests/CardDraw.h"
#include "chests/ChestContents.h"
#include "content/ChestsConfig.h"

namespace tt::platform {
class Random;
}

namespace tt::chests {

class ChestOpening {
 public:
  // `chests` outlives the opening. The manager is built before the content
  // is loaded and gives it with Use.
  ChestOpening() = default;
  explicit ChestOpening(const content::ChestsConfig& chests) : chests_(&chests) {}
  void Use(const content::ChestsConfig& chests) { chests_ = &chests; }

  // Draws `chest` at `level` for the window and holds it. Without content
  // (before Use) nothing is drawn and nothing held.
  const ChestContents& Show(const content::ChestConfig& chest, int level, platform::Random& random);
  // Draws the rank-up's level chest at `level` and holds it.
  const ChestContents& ShowLevelChest(int level, platform::Random& random);
  // Holds `contents` as if drawn (a window filled elsewhere).
  void Hold(const ChestContents& contents) { shown_ = contents; }
  // Another reward is on show, or the rank-up is done: the level chest is
  // no longer on show. The contents held stay.
  void EndLevelChest() { levelChest_ = false; }

  const ChestContents& Shown() const { return shown_; }
  bool LevelChestShown() const { return levelChest_; }

  // Splits the held cards of `kind` by rarity at `level` for the claim: all
  // common below the split level; a rarity `drawable` says the level cannot
  // draw (common, rare, epic, supreme) hands its cards down.
  const RaritySplit& SplitCards(const std::string& kind, int level, const std::array<bool, 4>& drawable,
                                platform::Random& random);
  // The kind the last claim credited and its split.
  const std::string& CreditedKind() const { return kind_; }
  void SetCreditedKind(std::string kind) { kind_ = std::move(kind); }
  const RaritySplit& Split() const { return split_; }

 private:
  const content::ChestsConfig* chests_ = nullptr;
  ChestContents shown_;
  bool levelChest_ = false;
  std::string kind_;
  RaritySplit split_;
};

}  // namespace tt::chests
