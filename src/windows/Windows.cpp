/*
 * Opens and closes windows by setting their nodes' scale, and also moves the panels of sliding
 * windows that have no animator of their own. Bind() must come first for the slides, which run on
 * the scene's tweens, and for the delayed closes, which run as sequences on the host. Opening
 * raises the panels by two screen heights and closing lowers them by the same amount, so each open
 * needs one matching close or the panels drift. Tab pages are shown and hidden by scale too.
 */
#include "windows/Windows.h"

#include <algorithm>

#include "platform/Scene.h"
#include "platform/Services.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt::windows {

namespace keys = state::keys;

namespace {

constexpr float kSlideSeconds = 0.3f;

// The content panels of a sliding window: its first child, and its second
// when it has more than one.
template <class Visit>
void forEachPanel(Node& window, Visit visit) {
  for (std::size_t i = 0; i < std::min<std::size_t>(2, window.childCount()); ++i) visit(*window.child(i));
}

bool hasOwnAnimation(const Node& window) { return window.animator() != nullptr; }

Vec3 raised(Vec3 position, float by) { return {position.x, position.y + by, position.z}; }

}  // namespace

// Only addresses are kept, so the host, the scene and the tab page list must outlive their use
// here.
void Windows::Bind(WindowsHost& host, platform::Scene& scene, const std::vector<Node*>& tabPages) {
  host_ = &host;
  scene_ = &scene;
  tabPages_ = &tabPages;
}

bool Windows::IsSlidingWindow(const Node* window) const {
  // Null is ruled out first, because it would otherwise match any window member that is not set.
  if (!window) return false;
  for (const Node* sliding : {updateComrades, settings, polaroidInfo, mainMenu, watchAd, commercial, cardInfoEpic,
                              cardInfoShop, allCardsParent, shop}) {
    if (sliding == window) return true;
  }
  return false;
}

float Windows::ScreenHeight() const {
  const Device* device = scene_ ? scene_->services().device : nullptr;
  const float height = device ? device->screenHeight() : 0;
  // A missing scene or device gives 0 above, so it ends in the default height just as a
  // non-positive reading does.
  return height > 0 ? height : kDefaultScreenHeight;
}

void Windows::OpenWindow(Node* window) {
  if (!window) return;
  window->setScale({1, 1, 1});
  if (!IsSlidingWindow(window) || hasOwnAnimation(*window) || !scene_) return;
  // The move is relative to where each panel stands: at a screen height of 1000, a panel at y
  // -2000 slides to 0, and closing takes it back to -2000.
  const float slide = 2 * ScreenHeight();
  forEachPanel(*window, [&](Node& panel) {
    scene_->tweens().moveLocal(panel, raised(panel.position(), slide), kSlideSeconds);
  });
}

void Windows::CloseWindow(Node* window) {
  if (!window) return;
  if (!IsSlidingWindow(window)) {
    window->setScale({0, 0, 0});
    return;
  }
  if (host_) host_->RunSequence(CloseWindowCor(window));
}

void Windows::CloseWindowStart(Node* window) {
  if (window && host_) host_->RunSequence(CloseWindowStartCor(window));
}

Sequence Windows::CloseWindowCor(Node* window) {
  if (!hasOwnAnimation(*window) && scene_) {
    const float slide = 2 * ScreenHeight();
    forEachPanel(*window, [&](Node& panel) {
      scene_->tweens().moveLocal(panel, raised(panel.position(), -slide), kSlideSeconds);
    });
  }
  // The window keeps its scale until the slide is over, since a scale of 0 at once would hide the
  // movement.
  co_await wait(kSlideSeconds);
  window->setScale({0, 0, 0});
}

// Closes without a visible slide: after one frame the panels jump down by the distance
// OpenWindow() raises them, so a later open brings them to the right place.
Sequence Windows::CloseWindowStartCor(Node* window) {
  co_await nextFrame();
  if (!hasOwnAnimation(*window)) {
    const float slide = 2 * ScreenHeight();
    forEachPanel(*window, [&](Node& panel) { panel.setPosition(raised(panel.position(), -slide)); });
  }
  window->setScale({0, 0, 0});
}

Sequence Windows::CloseWindowCor(Node* chest, bool isClose) {
  co_await wait(1);
  if (!chest) co_return;
  chest->addAnimator().setBool("isClose", false);
  if (isClose) CloseWindow(chest);
}

void Windows::CloseAllTabs() {
  // A non-zero scale counts as open. Closing a window that is already shut would lower its panels
  // a second time, and the next open would leave them too low.
  auto open = [](const Node* window) { return window && window->scale().x != 0; };
  if (open(commercial)) {
    CloseWindowStart(commercial);
    if (commercial->audio()) commercial->audio()->stop();
  }
  if (open(updateComrades)) CloseWindowStart(updateComrades);
  if (open(allCardsParent)) {
    CloseWindowStart(allCardsParent);
    if (host_) host_->CollectionClosed();
  }
  if (open(shop)) CloseWindowStart(shop);
}

void Windows::SelectTab(int selectedTab) {
  // Tabs count from 1, so tab 3 is page index 2. A number outside the list changes no page and
  // reaches neither the host nor the store.
  if (!tabPages_ || selectedTab < 1 || static_cast<std::size_t>(selectedTab) > tabPages_->size()) return;
  if (host_) host_->BiomeTabSelected(selectedTab);
  for (Node* page : *tabPages_) {
    if (page) page->setScale({0, 0, 0});
  }
  if (Node* page = (*tabPages_)[static_cast<std::size_t>(selectedTab - 1)]) page->setScale({1, 1, 0});
  if (state::Store* store = scene_ ? scene_->services().store : nullptr) store->setInt(keys::kCurrentTab, selectedTab);
}

void Windows::OpenMainMenu(const std::vector<Node*>& stepMarks, int needed, int done) {
  const Colour half{1, 1, 1, 0.5f};
  const Colour full{1, 1, 1, 1};
  // Every mark is first dimmed and unticked, so nothing from an earlier opening remains. With five
  // marks, needed 3 and done 1, three end up bright, the first of them ticked, and two stay dim.
  for (Node* mark : stepMarks) {
    if (!mark) continue;
    if (Node* tick = mark->child(0)) tick->setActive(false);
    if (mark->image()) mark->image()->setColour(half);
  }
  // Negative counts become 0 before the cast, which would otherwise turn them into huge sizes and
  // brighten every mark.
  const std::size_t bright = std::min(static_cast<std::size_t>(std::max(needed, 0)), stepMarks.size());
  for (std::size_t i = 0; i < bright; ++i) {
    if (stepMarks[i] && stepMarks[i]->image()) stepMarks[i]->image()->setColour(full);
  }
  const std::size_t ticked = std::min(static_cast<std::size_t>(std::max(done, 0)), stepMarks.size());
  for (std::size_t i = 0; i < ticked; ++i) {
    if (!stepMarks[i]) continue;
    if (Node* tick = stepMarks[i]->child(0)) tick->setActive(true);
  }
  OpenWindow(mainMenu);
}

Sequence Windows::SetInactive(Node* whatDis, float seconds) {
  co_await wait(seconds);
  if (whatDis) whatDis->setActive(true);
}

// The node is switched on before the tap image starts to accept taps, and either pointer may be
// null.
Sequence Windows::SetOffActive(Node* whatDis, float seconds, Node* tap) {
  co_await wait(seconds);
  if (whatDis) whatDis->setActive(true);
  if (tap && tap->image()) tap->image()->setAcceptsTaps(true);
}

Sequence Windows::SetUpCloseCor() {
  co_await wait(1);
  // Read after the wait, so the loot box used is the one set at that moment.
  if (!lootBox) co_return;
  if (Node* close = lootBox->find("LootBox_close")) close->setActive(true);
}

}  // namespace tt::windows
