// Opening and closing windows (sliding windows move their panels by two
// screen heights), the tab windows, the biome tabs and the main menu.

#include <algorithm>

#include "content/Content.h"
#include "lifecycle/GamesManager.h"
#include "platform/Scene.h"
#include "state/Keys.h"

namespace tt {

namespace keys = state::keys;

namespace {

// Shared by the slide tween and by the wait in CloseWindowCor, so a closing window is scaled to
// zero only when its slide time is over.
constexpr float kSlideSeconds = 0.3f;

// The content panels of a sliding window: its first child, and its second
// when it has more than one.
template <class Visit>
void forEachPanel(Node& window, Visit visit) {
  // The bound follows the child count, so a window with one child visits just that one and an
  // empty window visits none.
  for (std::size_t i = 0; i < std::min<std::size_t>(2, window.childCount()); ++i) visit(*window.child(i));
}

bool hasOwnAnimation(const Node& window) { return window.animator() != nullptr; }

Vec3 raised(Vec3 position, float by) { return {position.x, position.y + by, position.z}; }

}  // namespace

bool GamesManager::IsSlidingWindow(const Node* window) const {
  // Tested before the loop, because a null window would otherwise match any listed member that is
  // itself null.
  if (!window) return false;
  for (const Node* sliding : {updateComrades, settings, polaroidInfo, mainMenu, watchAd, commercial, cardInfoEpic,
                              cardInfoShop, allCardsParent, shop}) {
    if (sliding == window) return true;
  }
  return false;
}

// Falls back to kDefaultScreenHeight without a device or while the device reports no positive
// height; a height of zero would make every slide stand still.
float GamesManager::ScreenHeight() const {
  const Device* device = services().device;
  const float height = device ? device->screenHeight() : 0;
  return height > 0 ? height : kDefaultScreenHeight;
}

// Brings the window to full scale, then raises its panels unless it is no sliding window or has
// its own animator. The move is relative to where the panels are now: at a height of 1000 a panel
// at y -2000 goes to 0. Each opening therefore has to be matched by a closing that lowers the
// panels by the same distance.
void GamesManager::OpenWindow(Node* window) {
  if (!window) return;
  window->setScale({1, 1, 1});
  if (!IsSlidingWindow(window) || hasOwnAnimation(*window)) return;
  const float slide = 2 * ScreenHeight();
  forEachPanel(*window, [&](Node& panel) {
    scene().tweens().moveLocal(panel, raised(panel.position(), slide), kSlideSeconds);
  });
}

void GamesManager::CloseWindow(Node* window) {
  if (!window) return;
  if (!IsSlidingWindow(window)) {
    window->setScale({0, 0, 0});
    return;
  }
  StartCoroutine(CloseWindowCor(window));
}

// Closes without a visible slide. It does not ask IsSlidingWindow, so it is meant for sliding
// windows: any other window without an animator would have its panels lowered with no opening to
// raise them again.
void GamesManager::CloseWindowStart(Node* window) {
  if (window) StartCoroutine(CloseWindowStartCor(window));
}

Sequence GamesManager::CloseWindowCor(Node* window) {
  if (!hasOwnAnimation(*window)) {
    const float slide = 2 * ScreenHeight();
    forEachPanel(*window, [&](Node& panel) {
      scene().tweens().moveLocal(panel, raised(panel.position(), -slide), kSlideSeconds);
    });
  }
  // Scaling to zero at once would hide the slide. A window with its own animator gets the same
  // wait, though its panels are not moved here.
  co_await wait(kSlideSeconds);
  window->setScale({0, 0, 0});
}

Sequence GamesManager::CloseWindowStartCor(Node* window) {
  co_await nextFrame();
  if (!hasOwnAnimation(*window)) {
    const float slide = 2 * ScreenHeight();
    forEachPanel(*window, [&](Node& panel) { panel.setPosition(raised(panel.position(), -slide)); });
  }
  window->setScale({0, 0, 0});
}

Sequence GamesManager::CloseWindowCor(Node* chest, bool isClose) {
  co_await wait(1);
  if (!chest) co_return;
  chest->addAnimator().setBool("isClose", false);
  if (isClose) CloseWindow(chest);
}

void GamesManager::CloseAllTabs() {
  // The x scale tells whether a window is open: OpenWindow sets it to 1 and the closing sequences
  // to 0. Skipping closed windows keeps their panels from being lowered a second time.
  auto open = [](const Node* window) { return window && window->scale().x != 0; };
  if (open(commercial)) {
    CloseWindowStart(commercial);
    if (commercial->audio()) commercial->audio()->stop();
  }
  if (open(updateComrades)) CloseWindowStart(updateComrades);
  if (open(allCardsParent)) {
    CloseWindowStart(allCardsParent);
    ReturnCollectionCards();
  }
  if (open(shop)) CloseWindowStart(shop);
}

void GamesManager::SelectTab(int selectedTab) {
  // Tabs count from 1 and allTabs from 0, so tab 1 is allTabs[0]; the range is checked before the
  // subtraction below.
  if (selectedTab < 1 || static_cast<std::size_t>(selectedTab) > allTabs.size()) return;
  if (selectedTab >= content::kFirstBoughtBiome) RefreshBiomButton(content::BiomeButtonIndex(selectedTab));
  for (Node* page : allTabs) {
    if (page) page->setScale({0, 0, 0});
  }
  if (Node* page = allTabs[static_cast<std::size_t>(selectedTab - 1)]) page->setScale({1, 1, 0});
  services().store->setInt(keys::kCurrentTab, selectedTab);
}

void GamesManager::OpenMainMenu() {
  const Colour half{1, 1, 1, 0.5f};
  const Colour full{1, 1, 1, 1};
  for (Node* mark : subLevel) {
    if (!mark) continue;
    if (Node* tick = mark->child(0)) tick->setActive(false);
    if (mark->image()) mark->image()->setColour(half);
  }
  // Clamped before the cast, as a negative count would turn into a huge unsigned one and light
  // every mark. With 5 steps needed and 2 done, marks 0 to 4 get the full colour and marks 0 and 1
  // their tick; the loop above has reset them all first.
  const std::size_t needed = static_cast<std::size_t>(std::max(allStepLevel, 0));
  for (std::size_t i = 0; i < std::min(needed, subLevel.size()); ++i) {
    if (subLevel[i] && subLevel[i]->image()) subLevel[i]->image()->setColour(full);
  }
  const std::size_t done = static_cast<std::size_t>(std::max(curStepLevel, 0));
  for (std::size_t i = 0; i < std::min(done, subLevel.size()); ++i) {
    if (!subLevel[i]) continue;
    if (Node* tick = subLevel[i]->child(0)) tick->setActive(true);
  }
  OpenWindow(mainMenu);
}

void GamesManager::CloseMainMenu() { CloseWindow(mainMenu); }
void GamesManager::OpenSettings() { OpenWindow(settings); }
void GamesManager::CloseSettings() { CloseWindow(settings); }

Sequence GamesManager::SetInactive(Node* whatDis, float _time) {
  co_await wait(_time);
  if (whatDis) whatDis->setActive(true);
}

// Activates the node after the delay, and only then lets the opening's button image accept taps
// again.
Sequence GamesManager::SetOffActive(Node* whatDis, float _time) {
  co_await wait(_time);
  if (whatDis) whatDis->setActive(true);
  Node* tap = chestOpening.view.buttonImage;
  if (tap && tap->image()) tap->image()->setAcceptsTaps(true);
}

Sequence GamesManager::SetUpCloseCor() {
  co_await wait(1);
  if (!lootBox) co_return;
  if (Node* close = lootBox->find("LootBox_close")) close->setActive(true);
}

}  // namespace tt
