// The shared windows without the game: a sliding window moves its panels by
// two screen heights and hides only when its slide is done, a plain one only
// scales, the open tab windows close at once, a tab shows alone, and the main
// menu marks a level's steps. The windows are bare nodes on a bare scene; the
// host records what the windows ask and runs their steps.

#include "windows/Windows.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/Scene.h"
#include "platform/headless/HeadlessServices.h"
#include "state/Keys.h"

namespace tt::windows {
namespace {

class Runner : public Component {};

class RecordingHost : public WindowsHost {
 public:
  Runner* runner = nullptr;
  int collectionsClosed = 0;
  std::vector<int> tabs;

  void RunSequence(Sequence sequence) override { runner->StartCoroutine(std::move(sequence)); }
  void CollectionClosed() override { ++collectionsClosed; }
  void BiomeTabSelected(int tab) override { tabs.push_back(tab); }
};

class WindowsOwner : public ::testing::Test {
 protected:
  void SetUp() override {
    headless.device.setScreenHeight(800);
    scene.load([&](Scene& s) {
      host.runner = &s.createNode("Manager").addComponent<Runner>();
      w.shop = &Window(s, "Shop", 1);
      w.settings = &Window(s, "Settings", 2);
      w.allCardsParent = &Window(s, "AllCards", 1);
      w.updateComrades = &Window(s, "UpdateComrades", 1);
      w.reward = &Window(s, "Reward", 1);
      w.mainMenu = &Window(s, "MainMenu", 1);
      for (int k = 1; k <= 3; ++k) pages.push_back(&s.createNode("Tab_" + std::to_string(k)));
    });
    w.Bind(host, scene, pages);
  }

  static Node& Window(Scene& s, const std::string& name, int panels) {
    Node& window = s.createNode(name);
    for (int i = 0; i < panels; ++i) s.createNode(name + "_panel_" + std::to_string(i), &window);
    window.setScale({0, 0, 0});
    return window;
  }
  static float PanelY(const Node* window, std::size_t i = 0) { return window->child(i)->position().y; }

  void Seconds(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) scene.frame(0.05f);
  }

  platform::HeadlessServices headless;
  Scene scene{headless.services};
  RecordingHost host;
  std::vector<Node*> pages;
  Windows w;
};

TEST_F(WindowsOwner, ASlidingWindowRaisesEveryPanelAndHidesOnlyWhenItHasSunkBack) {
  w.OpenWindow(w.settings);
  EXPECT_EQ(w.settings->scale().x, 1);
  Seconds(0.15f);
  EXPECT_GT(PanelY(w.settings), 0);
  EXPECT_LT(PanelY(w.settings), 1600);
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(PanelY(w.settings, 0), 1600);
  EXPECT_FLOAT_EQ(PanelY(w.settings, 1), 1600);

  w.CloseWindow(w.settings);
  Seconds(0.2f);
  EXPECT_EQ(w.settings->scale().x, 1);  // still sinking
  Seconds(0.15f);
  EXPECT_EQ(w.settings->scale().x, 0);
  EXPECT_FLOAT_EQ(PanelY(w.settings, 0), 0);
  EXPECT_FLOAT_EQ(PanelY(w.settings, 1), 0);
}

TEST_F(WindowsOwner, PlainWindowsAndWindowsWithTheirOwnAnimationOnlyScale) {
  w.OpenWindow(w.reward);
  EXPECT_EQ(w.reward->scale().x, 1);
  EXPECT_EQ(scene.tweens().countOn(*w.reward->child(0)), 0u);
  w.CloseWindow(w.reward);
  EXPECT_EQ(w.reward->scale().x, 0);  // at once

  w.shop->addAnimator();
  w.OpenWindow(w.shop);
  EXPECT_EQ(scene.tweens().countOn(*w.shop->child(0)), 0u);
  w.OpenWindow(nullptr);  // a window not built yet
  w.CloseWindow(nullptr);
}

TEST_F(WindowsOwner, TheSlideIsTwoScreenHeightsOfTheDeviceOrOfTheDefault) {
  EXPECT_FLOAT_EQ(w.ScreenHeight(), 800);
  headless.device.setScreenHeight(0);
  EXPECT_FLOAT_EQ(w.ScreenHeight(), Windows::kDefaultScreenHeight);
  EXPECT_FALSE(w.IsSlidingWindow(w.reward));
  EXPECT_TRUE(w.IsSlidingWindow(w.mainMenu));
  EXPECT_FALSE(w.IsSlidingWindow(nullptr));
}

TEST_F(WindowsOwner, ClosingTheTabsClosesOnlyTheOpenOnesAtTheNextFrameWithoutSliding) {
  w.OpenWindow(w.shop);
  w.OpenWindow(w.allCardsParent);
  Seconds(0.4f);
  w.CloseAllTabs();
  EXPECT_EQ(host.collectionsClosed, 1);
  scene.frame(0.01f);
  scene.frame(0.01f);
  for (Node* tab : {w.shop, w.allCardsParent}) {
    EXPECT_EQ(tab->scale().x, 0) << tab->name();
    EXPECT_FLOAT_EQ(PanelY(tab), 0) << tab->name();
  }
  // The comrades window was closed: its panel stays where it was.
  EXPECT_FLOAT_EQ(PanelY(w.updateComrades), 0);

  w.CloseAllTabs();  // none open
  EXPECT_EQ(host.collectionsClosed, 1);
}

TEST_F(WindowsOwner, ATabShowsAloneAndIsRemembered) {
  w.SelectTab(2);
  EXPECT_EQ(pages[0]->scale().x, 0);
  EXPECT_EQ(pages[1]->scale(), (Vec3{1, 1, 0}));
  EXPECT_EQ(pages[2]->scale().x, 0);
  EXPECT_EQ(headless.store.getInt(state::keys::kCurrentTab), 2);

  for (int none : {0, 4, -1}) w.SelectTab(none);
  EXPECT_EQ(host.tabs, (std::vector<int>{2}));
  EXPECT_EQ(pages[1]->scale().x, 1);
  EXPECT_EQ(headless.store.getInt(state::keys::kCurrentTab), 2);
}

TEST_F(WindowsOwner, TheMainMenuBrightensTheNeededStepsAndTicksTheDoneOnes) {
  std::vector<Node*> marks;
  for (int i = 0; i < 4; ++i) {
    Node& mark = scene.createNode("Step_" + std::to_string(i));
    mark.addImage();
    scene.createNode("Tick", &mark).setActive(i == 3);  // a tick left from the level before
    marks.push_back(&mark);
  }
  w.OpenMainMenu(marks, 3, 1);
  EXPECT_EQ(w.mainMenu->scale().x, 1);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(marks[i]->image()->colour().a, i < 3 ? 1.0f : 0.5f) << i;
    EXPECT_EQ(marks[i]->child(0)->activeSelf(), i < 1) << i;
  }
  w.OpenMainMenu(marks, 9, 9);  // more than there are marks
  for (Node* mark : marks) EXPECT_TRUE(mark->child(0)->activeSelf());
}

}  // namespace
}  // namespace tt::windows
