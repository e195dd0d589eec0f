#include "cards/PromotionView.h"

#include <string>

#include "lifecycle/GamesManager.h"
#include "presentation/PlaySound.h"
#include "presentation/SceneBuilding.h"

namespace tt::cards {

using namespace scenebuild;

namespace {

Node& PlainWindow(Scene& scene, Node& windows, const std::string& name, const std::string& style, Node*& panel) {
  Node& window = Make(scene, windows, name, "window-plain " + style);
  panel = &Make(scene, window, name + "_panel", "window-panel " + style + "-panel");
  panel->addImage().setPicture("Window");
  return window;
}

void BuildResultWindow(Scene& scene, Node& windows, GamesManager& manager) {
  Node* panel = nullptr;
  Node& window = PlainWindow(scene, windows, "Promote_card", "promote-card", panel);
  window.setTag("Sound");
  window.addAudio().setClip("levelup");
  window.addComponent<PlaySound>();
  window.addAnimator().setBool("isOpen", false);
  PromotionResultWindow& r = manager.promoteView;
  MakeTranslated(scene, *panel, "Promote_card_title", "title", "Localization.promoted");
  r.picture = &MakePicture(scene, *panel, "Promote_card_picture", "promote-picture", "");
  r.name = &MakeLabel(scene, *panel, "Promote_card_name", "promote-name", "");
  Node& effect = Make(scene, *panel, "Promote_card_effect", "promote-effect");
  r.icon = &MakePicture(scene, effect, "Promote_card_icon", "promote-icon", "");
  r.caption = &MakeLabel(scene, effect, "Promote_card_caption", "promote-caption", "");
  r.value = &MakeLabel(scene, effect, "Promote_card_value", "promote-value", "");
  r.nextValue = &MakeLabel(scene, effect, "Promote_card_next_value", "promote-value promote-next", "");
  Node& close = MakeButton(scene, *panel, "Promote_card_close", "close-button", "Close");
  close.button()->bind(*manager.cam, "GamesManager.ClosePromoteCard");
}

}  // namespace

void BuildPromotionWindows(Scene& scene, Node& windows, GamesManager& manager) {
  BuildResultWindow(scene, windows, manager);
}

void BindShopOfferCards(GamesManager& manager) {
  auto bind = [&](chests::ShopOfferView& offer) {
    if (!offer.node || !offer.picture) return;
    offer.picture->node().addButton().bind(*manager.cam, "GamesManager.CheckBuyingCard", {offer.node});
  };
  // The free offer's picture names no card (it gives a random one): it is no
  // control, and its video button alone takes the offer.
  for (chests::ShopOfferView& offer : manager.shopCards.shop_cards) bind(offer);
}

}  // namespace tt::cards
