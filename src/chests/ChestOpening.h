#pragma once
// The chest on show in the loot-box window and what its claim credits: the
// contents drawn when the window was filled, whether it is a rank-up's
// level chest, and the kind being credited with its cards split by rarity.
// One chest is on show at a time, whichever slot or shop cell opened it.
// It also keeps the reward window's list of what the claim gave, in the
// order the reveal shows it (ChestReveal.cpp).

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "chests/CardDraw.h"
#include "chests/ChestContents.h"
#include "chests/RevealHost.h"
#include "chests/RewardView.h"
#include "content/CardsConfig.h"
#include "content/ChestsConfig.h"
#include "content/MissionsConfig.h"

namespace tt::platform {
class Random;
struct Services;
}
namespace tt::economy {
class Wallet;
}

namespace tt::chests {

class ChestOpening {
 public:
  // `chests` outlives the opening. The manager is built before the content
  // is loaded and gives it with Use.
  ChestOpening() = default;
  explicit ChestOpening(const content::ChestsConfig& chests) : chests_(&chests) {}
  void Use(const content::ChestsConfig& chests) { chests_ = &chests; }
  // What the reveal works with, all outliving the opening: the manager's
  // operations, the balances it shows and the services (store, words).
  void Bind(RevealHost& host, const economy::Wallet& wallet, const platform::Services& services) {
    host_ = &host;
    wallet_ = &wallet;
    services_ = &services;
  }

  // Draws `chest` at `level` for the window and holds it. Without content
  // (before Use) nothing is drawn and nothing held.
  const ChestContents& Show(const content::ChestConfig& chest, int level, platform::Random& random);
  // Draws the rank-up's level chest at `level` (the one after the best chest
  // of the level's missions in `sheet`) and holds it.
  const ChestContents& ShowLevelChest(int level, const content::MissionsConfig& sheet, platform::Random& random);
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
  // The same by `chest`'s own odds: a level chest is no kind of its own.
  const RaritySplit& SplitCards(const content::ChestConfig& chest, int level, const std::array<bool, 4>& drawable,
                                platform::Random& random);
  // The kind the last claim credited and its split.
  const std::string& CreditedKind() const { return kind_; }
  void SetCreditedKind(std::string kind) { kind_ = std::move(kind); }
  const RaritySplit& Split() const { return split_; }
  // The drawable-list index of the card a claim's draw chose last (0 before any).
  void NotePick(int index) { lastPick_ = index; }
  int LastPick() const { return lastPick_; }

  // --- The reveal (ChestReveal.cpp)
  // The reward window's parts, set by its builder.
  RewardView view;

  // A claim starts: every entry of the list hidden, nothing to reveal.
  void StartReveal();
  // A credit starts its queue over; the entries keep what they show.
  void ClearQueue() { queued_.clear(); }
  // Shows `amount` of a resource in entry `index` and queues it; nothing for
  // an amount of 0 or below.
  void QueueResource(std::size_t index, const char* picture, int amount);
  // A mission's resource reward: shown in the first entry and revealed on
  // its own, without a queue.
  void ShowResourceReward(const std::string& picture, const std::string& text);
  // Shows `copies` of `card` in the first entry not shown yet and queues it,
  // with the player's `copiesHeld` against the `needed` of its next level;
  // nothing when every entry is shown (the card is credited without one).
  void QueueCard(const content::CardConfig& card, content::Rarity rarity, int copies, int copiesHeld, int needed);
  // The entry the reveal starts with: the first queued, or the resource
  // reward of a mission; nullptr when there is none.
  RewardEntry* FirstToReveal();
  // The next queued entry to reveal; nullptr when every entry has been
  // revealed, and the queue is emptied for the summary.
  RewardEntry* NextToReveal();
  // The entry the reveal card shows now was revealed.
  void CountRevealed() { ++revealed_; }

  // The reward window's steps (GamesManager.OpenChestAnimation and
  // GamesManager.NextCard): the chest opens and the first reward shows;
  // each tap shows the next, and after the last the summary. Without Bind
  // they do nothing.
  void OpenChestAnimation();
  void NextCard();

  const std::vector<RewardEntry*>& Queued() const { return queued_; }
  int RevealedCount() const { return revealed_; }
  // The pop-in delay of the last entry shown: the summary's close waits for it.
  float CloseDelay() const { return closeDelay_; }

 private:
  const RaritySplit& Split(const std::string& kind, const content::ChestConfig* chest, int level,
                           const std::array<bool, 4>& drawable, platform::Random& random);
  void Queue(RewardEntry& entry);
  Sequence OpenChest();  // the 1.05 s opening, then the first reward
  // The reveal card shows `entry`, with its information panel.
  void RevealEntry(RewardEntry& entry);

  RevealHost* host_ = nullptr;
  const economy::Wallet* wallet_ = nullptr;
  const platform::Services* services_ = nullptr;

  const content::ChestsConfig* chests_ = nullptr;
  ChestContents shown_;
  bool levelChest_ = false;
  std::string kind_;
  RaritySplit split_;
  int lastPick_ = 0;

  std::vector<RewardEntry*> queued_;  // the entries of the current chest, in reveal order
  int revealed_ = 0;                  // the next entry to reveal
  float closeDelay_ = 0;
};

}  // namespace tt::chests
