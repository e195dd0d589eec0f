#pragma once
// The shop window's sections and the windows that belong to the shop: the
// bought-card window and the super-item window. The builders
// (shop/ShopBuilder.cpp) make them and set these; the owner (shop/Shop.h) holds them.
//
// Shop                                  the window                        "window-sliding"
// └─ Shop_panel
//    └─ Shop_list                       one scrolling list               "shop-list"
//       ├─ Shop_chests                  the free chest and the gold chests "shop-section"
//       │  ├─ Chest_1                   free: Chest_free_name, Chest_free (countdown), Chest_free_button
//       │  └─ Chest_2 … Chest_4         <cell>_price, <cell>_buy (ShopBuyChest)
//       ├─ Shop_cards                   the card offers (chests/ShopCardsView.h)
//       ├─ Special_parent               the weekly special: Special_free (countdown),
//       │  │                            Special_info (OpenSuperInfoWeekly), InfoBackWeekly
//       │  └─ Special_0 … Special_6     <cell>_chest, <cell>_count ("x3"), <cell>_buy with <cell>_price
//       ├─ Shop_thieves                 Thief_1 … Thief_3: <cell>_price, <cell>_buy (ShopBuyThiefs)
//       ├─ Shop_gold                    how gold is earned
//       └─ Shop_oi                      OI_1 …: <cell>_amount, <cell>_price, <cell>_buy (ShopBuyOI)

#include <vector>

#include "platform/Node.h"

namespace tt {
class SuperItemWindow;
}
namespace tt::chests {
class StackTime;
}

namespace tt::shop {

// A cell that sells for a price: the cell, its price label and its buy control.
struct PricedCell {
  Node* cell = nullptr;
  Label* price = nullptr;
  Node* buy = nullptr;
};

struct SpecialCellView {
  Node* cell = nullptr;
  Image* chest = nullptr;
  Label* count = nullptr;
  Node* buy = nullptr;
  Label* price = nullptr;
};

struct ShopView {
  Node* window = nullptr;          // "Shop"
  Node* list = nullptr;            // "Shop_list", the scrolling list
  Node* chests = nullptr;          // section tops, for the layout and the tests
  Node* cardsSection = nullptr;
  Node* thieves = nullptr;
  Node* gold = nullptr;
  Node* oi = nullptr;

  Node* chestFreeName = nullptr;   // chest_free_name: the free chest's caption
  Label* chestFree = nullptr;      // chest_free: its countdown label
  Image* chestFreeButton = nullptr;
  chests::StackTime* chestFreeCountdown = nullptr;  // the free chest's countdown ("Chest_free")
  std::vector<PricedCell> goldChests;
  std::vector<PricedCell> oiOffers;  // with <cell>_amount
  std::vector<Label*> oiAmounts;
  std::vector<PricedCell> thiefs;

  Node* special_parent = nullptr;
  Label* specialFree = nullptr;    // "Special_free" countdown
  chests::StackTime* specialCountdown = nullptr;  // the weekly special's countdown ("Special_free")
  std::vector<SpecialCellView> special_child;  // in the order of the content's cells
  Node* superInfoWeekly = nullptr;  // "InfoBackWeekly", the special's contents panel

  SuperItemWindow* superItem = nullptr;  // the super-item window ("SuperItem")
  Node* superInfo = nullptr;             // "InfoBack", its contents panel
};

// The window that shows a bought card.
struct CardRewardView {
  Node* window = nullptr;
  Node* display = nullptr;   // the card display
  Image* stripe = nullptr;
  Image* picture = nullptr;
  Label* count = nullptr;
  Label* progress = nullptr;
  Image* fill = nullptr;
  Node* panelFirst = nullptr;  // shown one second after a purchase: the close control
};

}  // namespace tt::shop
