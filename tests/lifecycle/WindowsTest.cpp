// Windows and navigation: sliding and plain windows, closing the tab windows,
// the biome tabs and the main menu's step marks.

#include <gtest/gtest.h>

#include "state/Keys.h"
#include "support/GameHarness.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;

// Each parameter names a window node in the scene, and the case below runs once for each name with
// a GameHarness of its own. No state passes from one window to the next, so a failure points at
// that window alone.
class SlidingWindows : public ::testing::TestWithParam<const char*> {};

// The elapsed times bracket the slide without fixing its exact length. The opening is under way at
// 0.15 s and over by 0.35 s; the closing still runs at 0.25 s and is over by 0.35 s. Changing the
// tween's duration beyond these bounds means changing the waits here as well.
TEST_P(SlidingWindows, OpenRaisesThePanelByTwoScreenHeightsAndCloseSinksItBack) {
  GameHarness game;
  // With a height of 800 the rest position is -2 × 800 = -1600, the figure used throughout this
  // case.
  game.services().device.setScreenHeight(800);
  game.frames(2);  // the start-up close has put the panel to rest
  GamesManager& m = game.manager();
  Node& window = game.node(GetParam());
  // The part that slides is the window's first child; the window node itself only changes its
  // scale.
  Node& panel = *window.child(0);
  ASSERT_FLOAT_EQ(panel.position().y, -1600);

  m.OpenWindow(&window);
  EXPECT_EQ(window.scale(), (Vec3{1, 1, 1}));
  game.seconds(0.15);
  EXPECT_GT(panel.position().y, -1600);
  EXPECT_LT(panel.position().y, 0);
  game.seconds(0.2);
  EXPECT_FLOAT_EQ(panel.position().y, 0);

  m.CloseWindow(&window);
  game.seconds(0.25);
  // The scale has to stay at 1 until the slide ends, or the panel would vanish before it had moved
  // out.
  EXPECT_EQ(window.scale().x, 1);  // still sliding out
  EXPECT_LT(panel.position().y, 0);
  game.seconds(0.1);
  EXPECT_EQ(window.scale().x, 0);
  EXPECT_FLOAT_EQ(panel.position().y, -1600);
}

// A name listed here must belong to a node whose first child is the sliding panel, since the case
// reads child(0) without a check.
INSTANTIATE_TEST_SUITE_P(Windows, SlidingWindows,
                         ::testing::Values("UpdateComrades", "Settings", "CardInfo", "MainMenu", "WatchAd",
                                           "Commercial", "CardInfoEpic", "CardInfoShop", "AllCards", "Shop"));

// Without a slide there is nothing to wait for: the scale is 0 directly after CloseWindow, with no
// frame run in between, and the child has neither moved nor been given a tween.
TEST(Windows, PlainWindowsOnlyScale) {
  GameHarness game;
  game.frames(2);
  Node& window = game.node("Promote_card");
  game.manager().OpenWindow(&window);
  EXPECT_EQ(window.scale().x, 1);
  game.seconds(0.5);
  EXPECT_FLOAT_EQ(window.child(0)->position().y, 0);
  game.manager().CloseWindow(&window);
  EXPECT_EQ(window.scale().x, 0);
  EXPECT_EQ(game.scene().tweens().countOn(*window.child(0)), 0u);
}

// The harness is held back so that the height is in place before start-up; 900 then gives -2 × 900
// = -1800.
TEST(Windows, TheScreenHeightComesFromTheDevice) {
  GameHarness game({.start = false});
  game.services().device.setScreenHeight(900);
  game.start();
  game.frames(2);
  EXPECT_FLOAT_EQ(game.node("Shop_panel").position().y, -1800);
}

TEST(Windows, OpeningATabWindowClosesTheOpenOneAtOnce) {
  GameHarness game;
  game.frames(2);
  ASSERT_TRUE(game.tap("Button_shop"));
  game.seconds(0.4);
  ASSERT_EQ(game.node("Shop").scale().x, 1);

  ASSERT_TRUE(game.tap("Button_comrades"));
  game.frames(1);
  EXPECT_EQ(game.node("Shop").scale().x, 0);
  EXPECT_FLOAT_EQ(game.node("Shop_panel").position().y, -2 * game.manager().windows.ScreenHeight());
  // A tween left running would go on moving the panel after it was put at rest, so the immediate
  // close must leave none behind.
  EXPECT_EQ(game.scene().tweens().countOn(game.node("Shop_panel")), 0u);
  EXPECT_EQ(game.node("UpdateComrades").scale().x, 1);
}

TEST(Windows, SelectTabShowsOnlyThatPageAndRefreshesItsBuyButton) {
  GameHarness game({.start = false});
  game.store().setString(keys::openBiom(3), "yes");
  game.start();
  game.frames(1);
  game.node("Buy_biom_3").setActive(true);  // as if the check had not run yet

  ASSERT_TRUE(game.tap("Button_tab_3"));
  EXPECT_FALSE(game.node("Buy_biom_3").activeSelf());
  for (int k = 1; k <= 5; ++k) {
    const Vec3 scale = game.node("Tab_" + std::to_string(k)).scale();
    // The page on show has a z scale of 0, unlike an open window's (1, 1, 1).
    EXPECT_EQ(scale, k == 3 ? (Vec3{1, 1, 0}) : (Vec3{0, 0, 0})) << k;
  }
  EXPECT_EQ(game.store().getInt(keys::kCurrentTab), 3);

  // Nothing was stored for biome 2, so the refresh leaves its buy button on show, here with the
  // cover over it.
  game.manager().windows.SelectTab(2);
  EXPECT_TRUE(game.node("Buy_biom_2").activeSelf());
  EXPECT_TRUE(game.node("Buy_biom_2/Biom_unaffordable_cover").activeSelf());
  game.manager().windows.SelectTab(9);  // no such tab: nothing changes
  EXPECT_EQ(game.store().getInt(keys::kCurrentTab), 2);
}

TEST(Windows, MainMenuMarksTheStepsOfTheLevel) {
  GameHarness game;
  game.frames(2);
  GamesManager& m = game.manager();
  game.store().setInt(keys::kLevelPlayer, 5);  // a level of ten steps
  game.store().setInt(keys::kCurStep, 4);
  // The steps are written straight to the store, so the view has to be set up again by hand before
  // the menu is looked at.
  m.rank.SetUpLevelSteps();
  ASSERT_TRUE(game.tap("Level"));
  ASSERT_EQ(m.rank.view.subLevel.size(), 21u);
  for (std::size_t i = 0; i < m.rank.view.subLevel.size(); ++i) {
    SCOPED_TRACE(i);
    // Markers 0 to 9 stand for the level's ten steps and are opaque; the other eleven of the 21
    // stay half transparent. The inner mark is on for the four steps done, markers 0 to 3.
    EXPECT_FLOAT_EQ(m.rank.view.subLevel[i]->image()->colour().a, i < 10 ? 1.0f : 0.5f);
    EXPECT_EQ(m.rank.view.subLevel[i]->child(0)->activeSelf(), i < 4);
  }
  EXPECT_EQ(game.node("MainMenu").scale().x, 1);

  // Going down from 4 steps to 1 shows that marks are also taken away: marker 1 was on before and
  // must now be off.
  game.store().setInt(keys::kCurStep, 1);
  m.rank.SetUpLevelSteps();
  m.windows.CloseMainMenu();
  game.seconds(0.4);
  m.OpenMainMenu();
  EXPECT_TRUE(m.rank.view.subLevel[0]->child(0)->activeSelf());
  EXPECT_FALSE(m.rank.view.subLevel[1]->child(0)->activeSelf());
}

TEST(Windows, MainMenuLeadsToTheSettingsAndBack) {
  GameHarness game;
  game.frames(2);
  ASSERT_TRUE(game.tap("Level"));
  game.seconds(0.4);
  ASSERT_TRUE(game.tap("Button_settings"));
  game.seconds(0.4);
  EXPECT_EQ(game.node("Settings").scale().x, 1);
  ASSERT_TRUE(game.tap("Settings_close"));
  // Both closes are tapped without a wait between them, so the two windows slide out together
  // within the same 0.4 s.
  ASSERT_TRUE(game.tap("MainMenu_close"));
  game.seconds(0.4);
  EXPECT_EQ(game.node("Settings").scale().x, 0);
  EXPECT_EQ(game.node("MainMenu").scale().x, 0);
}

TEST(Windows, DelayedShows) {
  GameHarness game;
  game.frames(1);
  GamesManager& m = game.manager();
  Node& close = game.node("LootBox_close");
  ASSERT_FALSE(close.activeSelf());
  // The close button appears about one second after the coroutine starts: still hidden at 0.9 s,
  // shown by 1.1 s.
  m.StartCoroutine(m.windows.SetUpCloseCor());
  game.seconds(0.9);
  EXPECT_FALSE(close.activeSelf());
  game.seconds(0.2);
  EXPECT_TRUE(close.activeSelf());

  Node& mark = game.node("ComeBack_claimed");
  // Despite its name, SetInactive ends with the node active: it is hidden at 0.4 s and shown by
  // 0.6 s, around the delay of 0.5 s.
  m.StartCoroutine(m.windows.SetInactive(&mark, 0.5f));
  game.seconds(0.4);
  EXPECT_FALSE(mark.activeSelf());
  game.seconds(0.2);
  EXPECT_TRUE(mark.activeSelf());
}

}  // namespace
}  // namespace tt::testing
