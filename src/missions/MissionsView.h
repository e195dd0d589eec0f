#pragma once
// Builds the missions' views: the missions panel with its slots and their
// MissionBehaviour components, the loot-box window that shows a chest before
// it is claimed, and the contents of the two super-item information panels;
// and sets the manager's references to them.
//
// Missions                        the panel                          "missions-panel"
// └─ Mission_<i> (i = 1 … 3)      slot: background image (_image)    "mission-slot"
//    ├─ Mission_picture           image: the mission's picture       "mission-picture"
//    ├─ Mission_name              label: short description           "mission-name"
//    ├─ Mission_progress          image, fill 0 … 1                  "mission-progress"
//    │  └─ Mission_progress_text  label "<done>/<price>"             "mission-progress-text"
//    ├─ Mission_reward            button: OpenReward(i - 1),         "mission-reward"
//    │                            background "chest_<k>_<k>"; the fourth child, hidden at start
//    │  └─ Mission_chest          image "chest_<k>"                  "mission-chest"
//    └─ Mission_open              button over the slot: OpenLootBox   "mission-open"
//       └─ Mission_open_spoken    the mission's full name, its name   "spoken-name"
//
// LootBox                         window, scale 0 while closed       "window-plain"
// └─ LootBox_panel                                                   "window-panel"
//    ├─ LootBox_header                                               "lootbox-header"
//    │  ├─ LootBox_chest_back     image "chest_<k>_<k>"              "lootbox-chest-back"
//    │  │  └─ LootBox_chest       image "chest_<k>"                  "lootbox-chest"
//    │  ├─ LootBox_title          label                              "title"
//    │  ├─ LootBox_subtitle       label                              "lootbox-subtitle"
//    │  └─ LootBox_progress       a mission's "<done>/<price>" (its preview only) "lootbox-progress"
//    ├─ LootBox_contents                                             "lootbox-contents"
//    │  ├─ LootBox_oi             row: _icon, _text, _caption        "lootbox-row"
//    │  ├─ LootBox_cards          row: _icon, _text, _caption        "lootbox-row"
//    │  └─ LootBox_gold           row: _icon, _text, _caption        "lootbox-row"
//    ├─ LootBox_odds              the chances                        "odds-panel"
//    │  ├─ LootBox_odds_caption                                      "odds-caption"
//    │  └─ LootBox_odds_common, _rare, _epic, _supreme               "odds-row"
//    ├─ LootBox_atleast           image (panel background)           "atleast-panel"
//    │  ├─ LootBox_atleast_caption                                   "atleast-caption"
//    │  └─ LootBox_atleast_rare, _epic, _supreme                     "atleast-row"
//    ├─ LootBox_variants                                             "lootbox-variants"
//    │  └─ LootBox_variant_<v> (v = 0 … 4)                           "lootbox-variant"
//    │     ├─ LootBox_highlight_<v>  image                           "lootbox-highlight"
//    │     ├─ LootBox_claim_<v>   button: the claim of the variant   "lootbox-claim"
//    │     │  └─ LootBox_claim_text_<v>                              "lootbox-claim-text"
//    │     ├─ LootBox_price (v = 4): gold price label                "lootbox-price"
//    │     └─ LootBox_shortfall (v = 4): what is missing             "lootbox-shortfall"
//    └─ LootBox_close             button: CloseLootBox (hidden)      "close-button"

#include "missions/MissionTable.h"
#include "platform/Scene.h"

namespace tt::content {
struct Content;
}

namespace tt::missions {

class MissionBoard;

inline constexpr int kMissionSlots = 3;

// The slots go into `board`, in panel order; taps bind to the commands on `cam`.
void BuildMissionsPanel(Scene& scene, Node& canvas, Node& cam, MissionBoard& board, MissionsHost& host,
                        const content::Content& content);
// Needs the slots built: variants 0 … 2 claim the slot of the same number.
void BuildLootBoxWindow(Scene& scene, Node& windows, Node& cam, MissionBoard& board);
// The OI and cards texts and the guarantees panel inside a super-item panel.
void BuildSuperInfoPanel(Scene& scene, Node& panel, SuperInfoView& view);

}  // namespace tt::missions
