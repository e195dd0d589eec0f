#pragma once
// Builds the cards' part of the game scene: the collection window with its
// filter bars, its scrolling list and the 85 card views (each a CardsOnTable
// configured from the content), the two card information windows, and the
// card parts of the producers on the table (the marker that opens the card,
// its effect, the button of a card not found yet). It also fills the
// manager's catalogue lists and its shared level lists.
//
// AllCards                         collection window (sliding)           "window-sliding"
// └─ AllCards_panel                                                      "window-panel cards-panel"
//    ├─ AllCards_title, Count_cards ("<found>/85")
//    ├─ Filter_rarity               bar shown while ordered by number     "cards-filter"
//    │  └─ Filter_to_industry       button: SetUpIndustry
//    ├─ Filter_industry             bar shown while grouped by industry   "cards-filter"
//    │  └─ Filter_to_rarity         button: SetUpRarity
//    ├─ Cards_list                  the scroll                            "cards-list"
//    │  └─ Cards_content
//    │     ├─ Open_cards            found cards                           "cards-grid"
//    │     ├─ Not_open_cards        available, not found                  "cards-grid"
//    │     └─ All_cards             every card; the locked ones stay      "cards-grid"
//    │        └─ Card_<n>           button: OpenCardInfoFromTable         "card-view"
//    │           ├─ Rarity_frame, Card_picture
//    │           ├─ Found: Level, Copies_back/Copies_fill, Copies, Promotable_1, Promotable_2, What_update
//    │           ├─ Not_found: What_update
//    │           └─ Locked: Lock, Rank
//    └─ AllCards_close              button: CloseAllCards

#include "platform/Scene.h"

namespace tt::content {
struct Content;
}

namespace tt {
class GamesManager;
}

namespace tt::cards {

void BuildCollectionWindow(Scene& scene, Node& windows, GamesManager& manager, const content::Content& content);
// polaroidInfo: "CardInfo".
void BuildProducerCardWindow(Scene& scene, Node& windows, GamesManager& manager);
// cardInfoEpic: "CardInfoEpic".
void BuildCollectionCardWindow(Scene& scene, Node& windows, GamesManager& manager);
// On every producer of the table (built before): the marker and promote
// button open its card, a button opens the card not found yet.
void BuildProducerCardParts(Scene& scene, GamesManager& manager);

}  // namespace tt::cards
