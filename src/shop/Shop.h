#pragma once
// The shop's owner: the shop window and its sections, OI for gold, the
// thieves, the free chest and the chests sold for gold, the weekly special,
// the super item's purchase and panels, the window that shows a bought card,
// and the chests bought and not claimed yet.
//
// Prices come from the content (and, for the weekly special's OI cells, from
// the player level when the cell is shown); the labels only show them. Every
// purchase charges through the wallet, which refuses what cannot be paid; the
// shop then shows where the missing currency comes from.
//
// Its saved state lives in the store under the keys it has always used: the
// free chest's and the special's periods ("Chest_free*", "Special_free*",
// "Special"), the special's chest ("SuperChestWeekly"), the super item's
// chest ("SuperChestName", "SuperOI", "SuperGold") and the owed chests
// (shop/OwedChests.h). The last thief's haul lives only in memory.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Node.h"
#include "platform/Sequence.h"
#include "shop/OwedChests.h"
#include "shop/ShopHost.h"
#include "shop/ShopSections.h"
#include "shop/ShopView.h"

namespace tt::platform {
struct Services;
}
namespace tt::economy {
class Wallet;
}
namespace tt::comrades {
class Comrades;
}
namespace tt::content {
struct ShopConfig;
}
namespace tt::missions {
struct LootBoxView;
}

namespace tt::shop {

class Shop {
 public:
  // What it works with, all outliving it: the operations of the rest of the
  // game, the wallet every purchase charges, the comrades' owner (a thief
  // pays hours of its rate), the shop's content, the services (store, clock,
  // localisation) and the loot-box window's parts, where a chest is shown
  // before it is claimed. Opens the owed chests on the store.
  void Bind(ShopHost& host, economy::Wallet& wallet, const comrades::Comrades& comradesOwner,
            const content::ShopConfig& config, const platform::Services& services, missions::LootBoxView& lootBox);

  // The windows' parts, set by their builders.
  ShopView view;
  CardRewardView cardReward;

  OwedChests& owed() { return owed_; }
  // The comrades of the last thief purchase.
  const std::string& thiefHaul() const { return thiefHaul_; }

  // --- The window and its sections
  void OpenShop();
  void CloseShop();
  void OpenShopFromTop_Gold() { OpenShopAt(ShopSection::Gold); }
  void OpenShopFromTop_Comrades() { OpenShopAt(ShopSection::Comrades); }
  void OpenShopFromTop_OI() { OpenShopAt(ShopSection::OI); }
  // Opens the shop (when closed) with `section` at the list's top.
  void OpenShopAt(ShopSection section);
  void ScrollShop(ShopSection section, float seconds, bool fromTop);
  // A purchase that cannot be paid: the shop shows the section of the currency.
  void ShowMissingCurrency(bool gold);

  // --- Purchases (each takes the pressed cell or control)
  void ShopBuyOI(Node* shopOI);
  void ShopBuyThiefs(Node* shopThiefs);
  void ShopBuyChest(Node* shopChest);  // shows the chest; its claim charges the gold
  void ShopGetFreeChest();

  // --- The free chest's period; the resume's look at every countdown
  void RestoreFreeChestOffer();
  void RestoreShopTimers();

  // --- The loot-box window on a chest already paid for, claimed as a free chest
  void OpenBoughtChest(const std::string& kind, const char* titleKey);

  // --- The bought-card window, on a card whose copies are already counted
  void ShowCardReward(const std::string& card, const std::string& countText, const Image* stripe);
  void CloseCardReward();

  // --- The weekly special: drawn anew, shown again or hidden by its week
  void RefreshSpecialOffer();
  void NewSpecial();
  void OldSpecial();
  // An OI special's price at the player level; "" above the last band.
  std::string SetUpCellSpecial() const;
  void OpenSuperInfoWeekly();
  void CloseSuperInfoWeekly();
  void BuySuperForOIWeekly(Node* button);  // a special cell's buy control
  void BuySuperForGoldWeekly(Node* button);

  // --- The super item
  void OpenSuperItem();
  void BuySuperForOI() { BuySuperItem(false); }
  void BuySuperForGold() { BuySuperItem(true); }
  void OpenSuperInfo();
  void CloseSuperInfo();
  void CloseSuperItem();

 private:
  bool ShopClosed() const;
  void ShowFreeChest(bool available);
  void ShowSpecialCell(int a);
  // The shown special cell whose buy control is `button`; -1 for none.
  int SpecialOfButton(const Node* button) const;
  void BuyWeekly(Node* button, bool gold);
  void BuySuperItem(bool gold);
  // The loot-box window's header for a chest the shop shows.
  void ShowChestHeader(const std::string& titleKey);

  ShopHost* host_ = nullptr;
  economy::Wallet* wallet_ = nullptr;
  const comrades::Comrades* comrades_ = nullptr;
  const content::ShopConfig* config_ = nullptr;
  const platform::Services* services_ = nullptr;
  missions::LootBoxView* lootBox_ = nullptr;

  OwedChests owed_;
  std::string thiefHaul_;
  bool weeklyOpen_ = false;  // the special's contents panel is open
  // Each special cell's price as it was shown (-1: not for sale).
  std::vector<std::int64_t> specialPrices_;
};

}  // namespace tt::shop
