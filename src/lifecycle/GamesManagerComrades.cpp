// The manager's comrade commands: the comrades window, the shop shortcut from
// it, the rate refresh (the owner's, comrades::Comrades), and what the comrade
// components call through ComradesHost.

#include "content/Content.h"
#include "lifecycle/GamesManager.h"
#include "platform/Scene.h"
#include "state/Flags.h"
#include "state/Keys.h"

namespace tt {

namespace keys = state::keys;

void GamesManager::OpenComradesUpdate() {
  CloseAllTabs();
  for (std::size_t i = 0; i < all_marks.size(); ++i) {
    Node* mark = all_marks[i];
    if (!mark) continue;
    mark->setActive(false);
    // A mark is shown again where its card is shown and so is the card's indicator.
    Node* card = i < for_open_marks.size() ? for_open_marks[i] : nullptr;
    Node* indicator = card ? card->child(0) : nullptr;
    if (card && card->shown() && indicator && indicator->shown()) mark->setActive(true);
  }
  OpenWindow(updateComrades);
  if (IntroductionRuns()) {
    for (Node* n : botton_bot_comrades) {
      if (n) n->setActive(true);
    }
    OpenNPC(21, 0.5f);
  }
}

void GamesManager::CloseComradesUpdate() { CloseWindow(updateComrades); }

void GamesManager::RevealCardsAndShopButtons() {
  for (Node* n : botton_bot_all_cards) n->setActive(true);
  for (Node* n : botton_bot_shop) n->setActive(true);
}

void GamesManager::FlyComrades(Node& from, Node& to, std::string count) {
  if (fly_comrades) StartCoroutine(CreateFlyObject(fly_comrades, &from, &to, std::move(count)));
}

void GamesManager::ComradesAchievementReached() { SetAchivement(achive_green_resources, 100); }

void GamesManager::ShowAllComradesInTime(int biomComrades) { comradesOwner.ShowGainAndRate(biomComrades); }

void GamesManager::OpenShopFromComrades() {
  CloseAllTabs();
  OpenWindow(shop);
  ScrollShop(shop::ShopSection::Comrades, 0, true);
}

}  // namespace tt
