#pragma once
// Builds the cards' part of the game scene: the collection window with its
// filter bars, its scrolling list and the 85 card views (each a CardsOnTable
// configured from the content), the two card information windows, and the
// card parts of the producers on the table (the marker that opens the card,
// its effect, the button of a card not found yet). It also fills the
// collection's catalogue lists and its shared level lists. Every control
// runs its command on `commands`, the node of the game's front component.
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
//    │        └─ Collection_Card_<n>  button: OpenCardInfoFromTable       "card-view"
//    │           ├─ Card_frame, Card_picture
//    │           ├─ Card_found: Card_level, Card_copies_back/Card_copies_fill, Card_copies,
//    │           │              Card_promotable_1, Card_promotable_2, Card_what_update
//    │           ├─ Card_available: Card_what_update
//    │           └─ Card_locked: Card_lock, Card_rank
//
// A card view's scene name is "Collection_" and the card's name: the table's
// producers carry the card names, and look-ups by name and the page's
// data-name find a producer by its name alone. The card's record, not its
// view's name, gives its name and number.
//    └─ AllCards_close              button: CloseAllCards

#include <vector>

#include "platform/Scene.h"

namespace tt::content {
struct Content;
}

namespace tt {
class ObjectBehaviour;
}

namespace tt::cards {

class CardCollection;

void BuildCollectionWindow(Scene& scene, Node& windows, CardCollection& collection, Node& commands,
                           const content::Content& content);
// "CardInfo".
void BuildProducerCardWindow(Scene& scene, Node& windows, CardCollection& collection, Node& commands);
// "CardInfoEpic".
void BuildCollectionCardWindow(Scene& scene, Node& windows, CardCollection& collection, Node& commands);
// "CardInfoShop", the collection card window without promotion.
void BuildShopCardWindow(Scene& scene, Node& windows, CardCollection& collection, Node& commands);
// On every producer of the table (built before): the marker and promote
// button open its card, a button opens the card not found yet.
void BuildProducerCardParts(Scene& scene, CardCollection& collection, const std::vector<ObjectBehaviour*>& producers,
                            Node& commands);

}  // namespace tt::cards
