// The manager's comrade commands: the comrades window, the shop shortcut from
// it, the rate refresh (the owner's, comrades::Comrades), and what the comrade
// components call through ComradesHost.

#include <utility>

#include "content/Content.h"
#include "lifecycle/ComradesHostBinding.h"
#include "lifecycle/GamesManager.h"
#include "platform/Scene.h"
#include "state/Flags.h"
#include "state/Keys.h"

namespace tt {

namespace keys = state::keys;

// Passes comrade actions between the manager and the comrade components. Commands that open a
// window close the open tabs first, while calls from the components arrive at the host binding and
// go on through game_. When the introduction is running, opening the comrades window also
// activates the introduction's nodes and starts NPC step 21.
void GamesManager::OpenComradesUpdate() {
  CloseAllTabs();
  cardCollection.ShowComradeMarks();
  OpenWindow(windows.updateComrades);
  if (IntroductionRuns()) {
    for (Node* n : introduction.botton_bot_comrades) {
      if (n) n->setActive(true);
    }
    OpenNPC(21, 0.5f);
  }
}

void GamesManager::CloseComradesUpdate() { CloseWindow(windows.updateComrades); }

bool ComradesHostBinding::IntroductionRuns() const { return game_.IntroductionRuns(); }

void ComradesHostBinding::OpenNPC(int step, float delay) { game_.OpenNPC(step, delay); }

void ComradesHostBinding::RevealCardsAndShopButtons() {
  for (Node* n : game_.introduction.botton_bot_all_cards) n->setActive(true);
  for (Node* n : game_.introduction.botton_bot_shop) n->setActive(true);
}

void ComradesHostBinding::FlyComrades(Node& from, Node& to, std::string count) {
  // Without an icon in fly_comrades nothing is shown, the count text included. The count is moved
  // into the sequence because that runs on after this call returns; from and to travel as bare
  // pointers, so both nodes must outlive it.
  if (Node* icon = game_.fly_comrades) game_.RunSequence(game_.CreateFlyObject(icon, &from, &to, std::move(count)));
}

void ComradesHostBinding::ComradesAchievementReached() { game_.ComradesAchievementReached(); }

void GamesManager::ComradesAchievementReached() { achievements.SetAchivement(achievements.achive_green_resources, 100); }

void GamesManager::ShowAllComradesInTime(int biomComrades) { comradesOwner.ShowGainAndRate(biomComrades); }

void GamesManager::OpenShopFromComrades() {
  CloseAllTabs();
  OpenWindow(windows.shop);
  shopOwner.ScrollShop(shop::ShopSection::Comrades, 0, true);
}

}  // namespace tt
