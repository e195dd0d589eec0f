#pragma once
// The reward window that opens a claimed chest and reveals its rewards one by
// one, and the parts of it the chest operations of the manager work on. The
// builder (chests/RewardWindowBuilder.cpp) makes the window and sets them.
//
// Reward_window                       window, scale 0 while closed          "window-plain reward-window"
// └─ Reward_panel                                                           "window-panel reward-panel"
//    ├─ Reward_summary                the summary area (second part)        "reward-summary"
//    │  ├─ Reward_summary_title                                             "title"
//    │  ├─ Reward_list                                                      "reward-list"
//    │  │  └─ Reward_entry_<i>        entry 0 OI, 1 gold, 2 … cards         "reward-entry"
//    │  │     ├─ _stripe, _picture, _count ("x<n>")
//    │  │     └─ _progress (fill) with _progress_text ("<copies>/<needed>")
//    │  └─ Reward_close               button: CloseChestAnimation           "reward-close"
//    └─ Reward_reveal                 the reveal area (first part)          "reward-reveal"
//       ├─ Reward_chest_back          image "chest_<k>_<k>"                 "reward-chest-back"
//       │  └─ Reward_chest            button: OpenChestAnimation            "reward-chest"
//       ├─ Reward_tap                 button: NextCard, while it takes taps "reward-tap"
//       │  └─ Reward_tap_hint         "tap" caption                         "reward-tap-hint"
//       ├─ Reward_card                the reveal card (pops in)             "reward-card"
//       │  ├─ Reward_card_stripe      rarity stripe                         "reward-card-stripe"
//       │  ├─ Reward_card_picture                                           "reward-card-picture"
//       │  └─ Reward_card_amount      "x<n>" or the amount                  "reward-card-amount"
//       ├─ Reward_info_oi             title, description                    "reward-info"
//       ├─ Reward_info_card           name, level line, description         "reward-info"
//       ├─ Reward_total_oi            icon and the player's OI              "reward-total"
//       └─ Reward_total_gold          icon and the player's gold            "reward-total"
//
// The summary comes first in the tree so that the page can set the emptied
// reveal area aside while the summary shows.

#include <vector>

#include "platform/Node.h"

namespace tt {
class ScaleOnEnabled;
}

namespace tt::chests {

// Entries 0 and 1 show the OI and the gold of a chest; the cards start at 2.
inline constexpr int kOIEntry = 0;
inline constexpr int kGoldEntry = 1;
inline constexpr int kFirstCardEntry = 2;
// A rarity's cards go to at most three cards, and a chest draws four rarities.
inline constexpr int kCardEntries = 3 * 4;

inline constexpr const char* kOIPicture = "main_resource_blue";
inline constexpr const char* kGoldPicture = "main_resource_yellow";
inline constexpr const char* kPotatoPicture = "Potato_1";

// One entry of the reward list.
struct RewardEntry {
  Node* node = nullptr;
  Image* stripe = nullptr;   // the rarity stripe; disabled for common cards and resources
  Image* picture = nullptr;  // the card, or the resource's picture
  Label* count = nullptr;    // "x<n>", or the resource amount
  Image* fill = nullptr;     // copies / needed
  Label* progress = nullptr;  // "<copies>/<needed>"
  ScaleOnEnabled* effect = nullptr;  // its pop-in; its timeDelay paces the list
};

// The reveal card: stripe, picture, amount.
struct RevealCard {
  Node* node = nullptr;
  Image* stripe = nullptr;
  Image* picture = nullptr;
  Label* amount = nullptr;
  ScaleOnEnabled* effect = nullptr;  // its timeScale paces the reveal
};

struct ResourceInfo {
  Node* node = nullptr;
  Label* title = nullptr;
  Label* description = nullptr;
};

struct CardInfoPanel {
  Node* node = nullptr;
  Label* name = nullptr;
  Label* level = nullptr;
  Label* description = nullptr;
};

struct Total {
  Node* node = nullptr;
  Label* value = nullptr;
};

struct RewardView {
  Node* window = nullptr;   // the manager's reward
  Node* reveal = nullptr;   // first part
  Node* summary = nullptr;  // second part
  Image* chestImage = nullptr;   // the closed chest; taps open it while it accepts them
  Node* buttonImage = nullptr;   // the tap area that reveals the next reward
  RevealCard card_reward;
  ResourceInfo card_reward_info_oi;
  CardInfoPanel card_reward_info_card;
  Total all_oi_reward, all_gold_reward;
  Node* button_closeAllReward = nullptr;
  std::vector<RewardEntry> all_rewards;  // entry 0 OI, 1 gold, from 2 on cards
};

}  // namespace tt::chests
