#pragma once
// A chest's claim from the loot-box window: the three claim controls (a
// mission's own reward or the level chest, a free or already paid chest, a
// chest paid in gold at the claim), crediting what the window showed (OI,
// gold, their counters, and the cards split by rarity and drawn), the
// mission's preview, and the reward window's close with the guide's notes
// after a chest. The contents are the ones the opening holds; the reveal
// itself is the opening's (ChestReveal.cpp).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "chests/CatalogueHost.h"
#include "chests/ChestOpening.h"
#include "content/CardsConfig.h"
#include "platform/Node.h"
#include "platform/Sequence.h"

namespace tt {
class MissionBehaviour;
}
namespace tt::content {
struct Content;
}
namespace tt::missions {
struct LootBoxView;
}
namespace tt::platform {
struct Services;
}
namespace tt::economy {
class Wallet;
}

namespace tt::chests {

// What a claim asks of the rest of the game.
class ClaimHost {
 public:
  virtual void OpenWindow(Node* window) = 0;
  virtual void CloseWindow(Node* window) = 0;
  // Runs `sequence` as long as the scene lives.
  virtual void RunSequence(Sequence sequence) = 0;
  // The click of a control that closes a window.
  virtual void ClickSound() = 0;
  // The guided introduction: whether it runs, and its step panels.
  virtual bool IntroductionRuns() const = 0;
  virtual void OpenNPC(int step, float delay) = 0;
  // Whether the rank-up indicator shows (a level's steps are all done).
  virtual bool RankUpWaiting() const = 0;
  // The steps done in this level.
  virtual int StepsDoneThisLevel() const = 0;
  // The guide's note on the comrades shows the comrades' buttons with it.
  virtual void ShowComradesButtons() = 0;
  // The mission slots, hidden for the first levels' introduction, show.
  virtual void ShowMissionSlots() = 0;
  // Producer `producer` (table order) shows that its card came in a chest.
  virtual void MarkCardOnProducer(std::size_t producer) = 0;
  // The level chest was credited: the rank-up resets the table.
  virtual void RankUpAfterLevelChest() = 0;
  // Bought chests not claimed yet: one of `kind` is claimed, how many are
  // left, and the next opens in the loot-box window.
  virtual void ClaimOwedChest(const std::string& kind) = 0;
  virtual int OwedChestCount() = 0;
  virtual void OpenNextOwedChest() = 0;
  // The collection window, when it is open, shows the cards again.
  virtual void RefreshOpenCollection() = 0;

 protected:
  ~ClaimHost() = default;
};

class ChestClaim {
 public:
  // What the claims work with, all outliving the claim. Without Bind they do nothing.
  void Bind(ClaimHost& host, CatalogueHost& catalogue, ChestOpening& opening, missions::LootBoxView& lootBox,
            economy::Wallet& wallet, const platform::Services& services, const content::Content* content) {
    host_ = &host;
    catalogue_ = &catalogue;
    opening_ = &opening;
    lootBox_ = &lootBox;
    wallet_ = &wallet;
    services_ = &services;
    content_ = content;
  }

  // --- The claim controls (their `mission` is the slot node the control names)
  void GetReward(Node* mission);      // a mission's own reward, or the level chest
  void GetRewardFree(Node* mission);  // a free or already paid chest
  void GetRewardGold(Node* mission);  // a chest paid in gold at the claim
  // The same two without a slot. A claim while one is revealed credits
  // nothing; a gold claim the balance cannot pay, or with no price named,
  // is refused. True when the chest was credited.
  bool ClaimFree();
  bool ClaimForGold();
  // The chest on show is for sale: its gold claim charges `price`.
  void OfferForGold(std::int64_t price) { goldPrice_ = price; }

  // Credits the chest on show: OI, gold, their counters, and the cards
  // split by rarity and drawn. `isLevel`: the rank-up's level chest;
  // `isMission`: `mission`'s own chest kind; else the kind last named.
  void CountRarityCards(MissionBehaviour* mission, bool isLevel, bool isMission);
  // Gives `allCards` cards of `rarityCards` ("common", "rare", "epic",
  // "supreme") to up to three drawable cards, shows them in the reward list
  // and applies the first level of a card found for the first time.
  void CardsIntoGroup(int allCards, std::string rarityCards);

  // --- The mission's preview and the windows' close
  void OpenLootBox(Node* mission);  // a mission's chest shown without a claim
  void CloseLootBox();
  // The summary's close: both windows close and the next owed chest opens.
  void CloseChestAnimation();

 private:
  bool Bound() const { return host_ && catalogue_ && opening_ && lootBox_ && wallet_ && services_; }
  bool Revealing() const;                 // a claim of this window is being revealed
  void ClaimWindowSteps();                // what every claim does to the two windows
  void ShowRevealArea();                  // reveal shown, summary hidden
  void CreditOnShow(bool isLevel, const std::string* missionKind);
  void ShowIntroductionHintsAfterChest();
  Sequence ShowCloseAfterASecond();       // the loot-box window's close, a second into a claim
  Sequence EndClose(Node* window, bool isClose);  // a second on, the window's close flag is cleared

  ClaimHost* host_ = nullptr;
  CatalogueHost* catalogue_ = nullptr;
  ChestOpening* opening_ = nullptr;
  missions::LootBoxView* lootBox_ = nullptr;
  economy::Wallet* wallet_ = nullptr;
  const platform::Services* services_ = nullptr;
  const content::Content* content_ = nullptr;
  std::optional<std::int64_t> goldPrice_;  // the price of the chest on show for gold, once one was offered
};

}  // namespace tt::chests
