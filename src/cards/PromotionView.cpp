/*
 * Builds the promotion result window as a tree of nodes and stores pointers to its changeable
 * parts in the collection's promoteView, so they can be filled later without a search by name.
 * Buttons are bound to named commands on the commands node. Separately, the pictures of the shop's
 * paid offers are made into buttons.
 */
#include "cards/PromotionView.h"

#include <string>

#include "cards/CardCollection.h"
#include "chests/ShopCardsView.h"
#include "presentation/PlaySound.h"
#include "presentation/SceneBuilding.h"

namespace tt::cards {

using namespace scenebuild;

namespace {

// Returns the outer window and hands back the inner panel through `panel`: sound and animator go
// on the first, contents on the second. Style "promote-card" also yields the panel style
// "promote-card-panel".
Node& PlainWindow(Scene& scene, Node& windows, const std::string& name, const std::string& style, Node*& panel) {
  Node& window = Make(scene, windows, name, "window-plain " + style);
  panel = &Make(scene, window, name + "_panel", "window-panel " + style + "-panel");
  panel->addImage().setPicture("Window");
  return window;
}

void BuildResultWindow(Scene& scene, Node& windows, CardCollection& collection, Node& commands) {
  Node* panel = nullptr;
  Node& window = PlainWindow(scene, windows, "Promote_card", "promote-card", panel);
  window.setTag("Sound");
  window.addAudio().setClip("levelup");
  window.addComponent<PlaySound>();
  window.addAnimator().setBool("isOpen", false);
  PromotionResultWindow& r = collection.promoteView;
  MakeTranslated(scene, *panel, "Promote_card_title", "title", "Localization.promoted");
  // The view keeps pointers to these parts, so the nodes must outlive its use. Pictures and texts
  // start empty.
  r.picture = &MakePicture(scene, *panel, "Promote_card_picture", "promote-picture", "");
  r.name = &MakeLabel(scene, *panel, "Promote_card_name", "promote-name", "");
  Node& effect = Make(scene, *panel, "Promote_card_effect", "promote-effect");
  r.icon = &MakePicture(scene, effect, "Promote_card_icon", "promote-icon", "");
  r.caption = &MakeLabel(scene, effect, "Promote_card_caption", "promote-caption", "");
  r.value = &MakeLabel(scene, effect, "Promote_card_value", "promote-value", "");
  r.nextValue = &MakeLabel(scene, effect, "Promote_card_next_value", "promote-value promote-next", "");
  Node& close = MakeButton(scene, *panel, "Promote_card_close", "close-button", "Close");
  close.button()->bind(commands, "GamesManager.ClosePromoteCard");
}

}  // namespace

void BuildPromotionWindows(Scene& scene, Node& windows, CardCollection& collection, Node& commands) {
  BuildResultWindow(scene, windows, collection, commands);
}

void BindShopOfferCards(chests::ShopCardsView& offers, Node& commands) {
  auto bind = [&](chests::ShopOfferView& offer) {
    if (!offer.node || !offer.picture) return;
    // The button sits on the picture, but the command receives the offer's node, which is why both
    // must exist.
    offer.picture->node().addButton().bind(commands, "GamesManager.CheckBuyingCard", {offer.node});
  };
  // The free offer's picture names no card (it gives a random one): it is no
  // control, and its video button alone takes the offer.
  for (chests::ShopOfferView& offer : offers.shop_cards) bind(offer);
}

}  // namespace tt::cards
