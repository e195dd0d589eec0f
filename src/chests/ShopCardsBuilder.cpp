/*
 * Builds the shop's card offers inside the shop list: a countdown label, five ordinary offers and
 * one free offer, all from the same template. The template leaves the buy control locked and the
 * contents empty, and the free offer is then unlocked and bound to its video command. Pointers to
 * the parts go into the cards view, through which the offers are filled later.
 */
#include <string>

#include "chests/ChestsView.h"
#include "chests/ShopCardsView.h"
#include "presentation/SceneBuilding.h"
#include "state/Keys.h"

namespace tt::chests {

using namespace scenebuild;

namespace {

// Every child's name starts with the offer's node name. That name also goes into the offer's saved
// keys, so renaming an offer node loses touch with what was saved under the old name.
ShopOfferView BuildOffer(Scene& scene, Node& parent, const std::string& name) {
  ShopOfferView offer;
  Node& node = Make(scene, parent, name, "shop-card");
  node.addImage().setPicture("Panel");
  offer.node = &node;
  offer.stripe = &MakePicture(scene, node, name + "_stripe", "shop-card-stripe", "");
  // Here the stripe's node is inactive, not just its image, so showing the stripe means activating
  // the node.
  offer.stripe->node().setActive(false);
  offer.picture = &MakePicture(scene, node, name + "_picture", "shop-card-picture", "");
  offer.product = &MakePicture(scene, node, name + "_product", "shop-card-product", "");
  offer.count = &MakeLabel(scene, node, name + "_count", "shop-card-count", "");
  offer.fill = &MakePicture(scene, node, name + "_progress", "shop-card-progress", "Bar_fill");
  offer.fill->setFill(0);
  offer.progress = &MakeLabel(scene, offer.fill->node(), name + "_progress_text", "shop-card-progress-text", "");
  // Buying comes with the shop; until then the control shows the price and
  // takes no taps.
  Node& buy = MakeButton(scene, node, name + "_buy", "shop-card-buy", "Buy_off");
  // The "Buy_off" picture and the blocked button belong together; code that unlocks an offer has
  // to change both, as the free offer below does.
  buy.button()->setInteractable(false);
  offer.priceIcon = &MakePicture(scene, buy, name + "_price_icon", "shop-card-price-icon", "main_resource_blue");
  offer.price = &MakeLabel(scene, buy, name + "_price", "shop-card-price", "");
  offer.buy = &buy;
  offer.bought = &MakePicture(scene, node, name + "_bought", "shop-card-bought", "Mark_on").node();
  offer.bought->setActive(false);
  return offer;
}

}  // namespace

void BuildShopCards(Scene& scene, Node& shopList, ShopCardsView& v, Node& commands) {
  Node& cards = Make(scene, shopList, "Shop_cards", "shop-cards");
  MakeTranslated(scene, cards, "Shop_cards_title", "title", "Localization.shop_cards");
  // The label's node takes its name from the store key of the card offers' countdown, so the two
  // stay the same.
  v.cards_free = &MakeLabel(scene, cards, std::string(state::keys::kCardFree), "shop-countdown", "");
  v.cards_free->node().setActive(false);
  for (int i = 0; i < kShopOffers; ++i)
    v.shop_cards[static_cast<std::size_t>(i)] = BuildOffer(scene, cards, "Shop_card_" + std::to_string(i));
  // The free card is given for a rewarded video: its buy control is an ad
  // button, available while a video is loaded.
  v.shop_card_free = BuildOffer(scene, cards, "Shop_card_free");
  // Undoes the template's lock. The command is bound with the control itself as its argument, so
  // the handler gets the node that was pressed.
  if (Node* buy = v.shop_card_free.buy) {
    buy->image()->setPicture("Buy_on");
    buy->setTag("Ads_buttons");
    buy->button()->setInteractable(true);
    buy->button()->bind(commands, "GamesManager.CardBuyAd", {buy});
    v.shop_card_free.priceIcon->setPicture("Video");
  }
  if (Node* free = v.shop_card_free.node)
    v.shop_card_free.gives =
        &MakeTranslated(scene, *free, "Shop_card_free_gives", "shop-card-gives", "Localization.free_card_gives");
}

}  // namespace tt::chests
