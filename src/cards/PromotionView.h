#pragma once
// Builds the promotion's result window, and lets a tap on a shop offer's
// card open that card's window.
//
// Promote_card                     result window (pops in, with a sound)  "window-plain promote-card"
// └─ Promote_card_panel            Promote_card_title, _picture, _name,   "window-panel promote-panel"
//                                  _effect (_icon, _caption, _value, _next_value), _close

#include "platform/Scene.h"

namespace tt::chests {
struct ShopCardsView;
}

namespace tt::cards {

class CardCollection;

void BuildPromotionWindows(Scene& scene, Node& windows, CardCollection& collection, Node& commands);
// Needs the shop's card offers built.
void BindShopOfferCards(chests::ShopCardsView& offers, Node& commands);

}  // namespace tt::cards
