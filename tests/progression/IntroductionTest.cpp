// The guided introduction: its first run, which dismissals lead on, the
// mission slots and bottom-bar elements it holds back, the reopening of the
// last step after a restart, and the guide's pointer arrows.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "lifecycle/GamesManager.h"
#include "missions/MissionBehaviour.h"
#include "presentation/MoveArrow.h"
#include "state/Flags.h"
#include "state/Keys.h"
#include "support/GameHarness.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;

constexpr const char* kBottomBar[] = {"Button_comrades", "Button_all_cards", "Button_shop"};

std::string panel(int step) { return "WindowNPC/NPC_step_" + std::to_string(step); }

// The panels shown, in step order.
std::vector<int> shownSteps(GameHarness& game) {
  std::vector<int> shown;
  Node& window = game.node("WindowNPC");
  for (std::size_t i = 0; i < window.childCount(); ++i) {
    if (window.child(i)->activeSelf()) shown.push_back(static_cast<int>(i));
  }
  return shown;
}

std::vector<int> shownSlots(GamesManager& m) {
  std::vector<int> shown;
  for (std::size_t i = 0; i < m.missionBoard.slots.size(); ++i) {
    if (m.missionBoard.slots[i]->node().scale().x != 0) shown.push_back(static_cast<int>(i));
  }
  return shown;
}

void hideAllPanels(GameHarness& game) {
  Node& window = game.node("WindowNPC");
  for (std::size_t i = 0; i < window.childCount(); ++i) window.child(i)->setActive(false);
  window.setScale({0, 0, 0});
}

TEST(Introduction, AFirstRunWelcomesAfterHalfASecondAndTheFirstDismissalsLeadOn) {
  GameHarness game({.introduction = true});
  game.seconds(0.4);
  EXPECT_TRUE(shownSteps(game).empty());
  EXPECT_EQ(game.node("WindowNPC").scale().x, 0);
  game.seconds(0.2);
  EXPECT_EQ(shownSteps(game), std::vector<int>{0});
  EXPECT_EQ(game.node("WindowNPC").scale().x, 1);
  EXPECT_EQ(game.store().getInt(keys::kNPC), 0);
  EXPECT_EQ(game.store().getString(keys::npc(0)), "yes");
  // Held back while it runs.
  EXPECT_TRUE(shownSlots(game.manager()).empty());
  for (const char* element : kBottomBar) EXPECT_FALSE(game.shown(element)) << element;

  for (int step : {0, 1, 2}) {
    ASSERT_TRUE(game.tap(panel(step)));
    game.frames(1);
    EXPECT_EQ(shownSteps(game), std::vector<int>{step + 1}) << "after dismissing " << step;
    EXPECT_EQ(game.store().getInt(keys::kNPC), step + 1);
  }
  ASSERT_TRUE(game.tap(panel(3)));
  game.seconds(1);
  EXPECT_TRUE(shownSteps(game).empty()) << "step 4 waits for its harvest";
  EXPECT_EQ(game.node("WindowNPC").scale().x, 0);
}

// Dismissing step a opens step a + 1 at once from the steps that explain
// something in two parts, unless step a + 1 was shown or the introduction is
// over; dismissing step 8 also brings back the second mission slot.
TEST(Introduction, OnlyTheChainedStepsLeadOnWhenDismissed) {
  const std::set<int> chained = {0, 1, 2, 6, 8, 13, 15};
  GameHarness game({.introduction = true});
  game.seconds(1);
  GamesManager& m = game.manager();
  state::Store& store = game.store();
  for (int a = 0; a < 22; ++a) {
    SCOPED_TRACE("step " + std::to_string(a));
    for (const char* setting : {"", "shown", "over"}) {
      SCOPED_TRACE(setting);
      hideAllPanels(game);
      for (MissionBehaviour* slot : m.missionBoard.slots) slot->node().setScale({0, 0, 0});
      store.setString(keys::npc(a + 1), std::string_view(setting) == "shown" ? "yes" : "");
      store.setString(keys::kLearnEnd, std::string_view(setting) == "over" ? "yes" : "");
      m.OpenNPC(a, 0);
      game.frames(1);
      ASSERT_EQ(shownSteps(game), std::vector<int>{a});
      const std::vector<int> slotsBefore = shownSlots(m);
      ASSERT_TRUE(game.tap(panel(a)));
      game.frames(1);
      const bool leadsOn = chained.contains(a) && std::string_view(setting).empty();
      EXPECT_EQ(shownSteps(game), leadsOn ? std::vector<int>{a + 1} : std::vector<int>{});
      EXPECT_EQ(game.node("WindowNPC").scale().x, leadsOn ? 1 : 0);
      if (a == 8 && leadsOn) EXPECT_EQ(shownSlots(m), std::vector<int>{1});
      if (!leadsOn) EXPECT_EQ(shownSlots(m), slotsBefore);
    }
  }
}

TEST(Introduction, StepsBringBackTheMissionSlotsTheyTalkAbout) {
  struct Case {
    int step;
    std::vector<int> slots;
  };
  const Case cases[] = {{5, {}}, {9, {1}}, {10, {1}}, {12, {}}, {15, {0}}, {16, {0, 1, 2}}, {20, {0, 1, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    GameHarness game({.introduction = true});
    game.seconds(1);
    GamesManager& m = game.manager();
    ASSERT_TRUE(shownSlots(m).empty());
    // A held-back slot's counter goes back to nothing whenever a step opens.
    state::Store& store = game.store();
    for (MissionBehaviour* slot : m.missionBoard.slots) store.setString(slot->saveNameMission, "500");
    m.OpenNPC(c.step, 0);
    game.frames(1);
    EXPECT_EQ(shownSlots(m), c.slots);
    // Slots may share a counter: it is cleared when any slot on it is held back.
    for (const MissionBehaviour* slot : m.missionBoard.slots) {
      bool heldBack = false;
      for (const MissionBehaviour* other : m.missionBoard.slots)
        heldBack |= other->saveNameMission == slot->saveNameMission && other->node().scale().x == 0;
      EXPECT_EQ(store.getString(slot->saveNameMission), heldBack ? "0" : "500") << slot->saveNameMission;
    }
  }
}

TEST(Introduction, TheComradesButtonComesBackWithItsStepAndTheRestWithTheLast) {
  GameHarness game({.introduction = true});
  game.seconds(1);
  GamesManager& m = game.manager();
  m.OpenNPC(20, 0);
  game.frames(1);
  EXPECT_TRUE(game.shown("Button_comrades"));
  EXPECT_FALSE(game.shown("Button_shop"));
  m.OpenNPC(22, 0);
  EXPECT_FALSE(state::isSet(game.store().viewString(keys::kLearnEnd)));  // it ends when the step shows
  game.frames(1);
  EXPECT_EQ(game.store().getString(keys::kLearnEnd), "yes");
  EXPECT_FALSE(m.IntroductionRuns());
}

// A restart during the introduction reopens the step shown last after half a
// second; the steps whose situation may have passed show what fits instead.
TEST(Introduction, ARestartReopensTheLastStepOrWhatTakesItsPlace) {
  struct Case {
    const char* name;
    int last;
    state::StoreContents extra;
    std::vector<int> panels;  // shown half a second after the start
    std::vector<int> slots;
    bool comrades = false;     // the comrades button shown
  };
  const Case cases[] = {
      {"a plain step", 5, {}, {5}, {}},
      {"the chest window's step, nothing claimed yet", 11, {}, {10}, {1}},
      {"the chest window's step, the level bar begun", 11, {.ints = {{"CurStep", 1}}}, {}, {0, 1}},
      {"the level chest's step", 13, {}, {12}, {1}},
      {"the level chest's second step", 14, {}, {12}, {1}},
      {"the OI badge's step, no OI waiting", 17, {}, {}, {0, 1, 2}},
      {"the OI badge's step, OI waiting", 17, {.ints = {{"Card_1SavingOI", 3}}}, {17}, {0, 1, 2}},
      {"the card window's step, card not promoted", 19, {.ints = {{"Card_1_level", 1}}}, {18}, {0, 1, 2}},
      {"the card window's step, card promoted", 19, {.ints = {{"Card_1_level", 2}}}, {}, {0, 1, 2}},
      {"the comrades window's step", 21, {}, {20}, {0, 1, 2}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state::StoreContents saved = c.extra;
    saved.ints.insert_or_assign(std::string(keys::kNPC), c.last);
    for (int step = 0; step <= c.last; ++step) saved.strings.insert_or_assign(keys::npc(step), "yes");
    GameHarness game({.saved = saved, .introduction = true});
    game.seconds(0.4);
    EXPECT_TRUE(shownSteps(game).empty());
    EXPECT_TRUE(shownSlots(game.manager()).empty());
    game.seconds(0.2);
    EXPECT_EQ(shownSteps(game), c.panels);
    EXPECT_EQ(game.node("WindowNPC").scale().x, c.panels.empty() ? 0 : 1);
    EXPECT_EQ(shownSlots(game.manager()), c.slots);
    EXPECT_EQ(game.shown("Button_comrades"), c.comrades);
    EXPECT_FALSE(game.shown("Button_shop"));
    // The reopening branch is taken once: the step's own trigger shows it.
    game.manager().OpenNPC(c.last, 0);
    game.frames(1);
    EXPECT_TRUE(game.node(panel(c.last)).activeSelf());
  }
}

TEST(Introduction, ARestartAfterALaterStepWasShownHoldsBackOnlyTheMissions) {
  // Step 18 can show again after step 19 did: "NPC" then names a step whose
  // successor was shown already.
  GameHarness game({.saved = {.ints = {{"NPC", 18}}, .strings = {{"NPC18", "yes"}, {"NPC19", "yes"}}},
                    .introduction = true});
  game.seconds(1);
  EXPECT_TRUE(shownSteps(game).empty());
  EXPECT_TRUE(shownSlots(game.manager()).empty());
  for (const char* element : kBottomBar) EXPECT_TRUE(game.shown(element)) << element;
}

TEST(Introduction, OverForGoodNothingIsHeldBackOrReopened) {
  GameHarness game({.saved = {.ints = {{"NPC", 12}}, .strings = {{"NPC12", "yes"}}}});  // "LearnEnd" = "yes"
  game.seconds(1);
  EXPECT_FALSE(game.manager().IntroductionRuns());
  EXPECT_TRUE(shownSteps(game).empty());
  EXPECT_EQ(shownSlots(game.manager()), (std::vector<int>{0, 1, 2}));
  for (const char* element : kBottomBar) EXPECT_TRUE(game.shown(element)) << element;
}

// The guide points at the finished mission: one still held back finishes
// quietly and waits for its slot to come back.
TEST(Introduction, OnlyAShownMissionSlotRaisesTheFinishedMissionStep) {
  GameHarness game({.introduction = true});
  game.seconds(1);
  GamesManager& m = game.manager();
  state::Store& store = game.store();
  MissionBehaviour& hidden = *m.missionBoard.slots[0];
  store.setString(hidden.saveNameMission, hidden.priceMission);
  game.seconds(1);
  EXPECT_TRUE(hidden.Complete());
  EXPECT_FALSE(game.node(panel(10)).activeSelf());

  hideAllPanels(game);
  m.OpenNPC(9, 0);  // brings back the second slot
  game.frames(1);
  hideAllPanels(game);
  MissionBehaviour& shown = *m.missionBoard.slots[1];
  store.setString(shown.saveNameMission, shown.priceMission);
  game.seconds(1);
  EXPECT_TRUE(shown.Complete());
  EXPECT_TRUE(game.node(panel(10)).activeSelf());
}

// A first mission done while its slot was held back: dismissing the step
// that brings the slot back shows the finished-mission step, whose arrow
// points at that slot's reward, instead of it coming later beside another slot.
TEST(Introduction, AFirstMissionDoneWhileHeldBackIsPointedAtWhenItsSlotComesBack) {
  GameHarness game({.introduction = true});
  game.seconds(1);
  GamesManager& m = game.manager();
  MissionBehaviour& first = *m.missionBoard.slots[1];
  game.store().setString(first.saveNameMission, first.priceMission);
  game.seconds(1);
  ASSERT_TRUE(first.Complete());

  hideAllPanels(game);
  m.OpenNPC(9, 0);
  game.frames(1);
  EXPECT_EQ(shownSteps(game), std::vector<int>{9});
  ASSERT_TRUE(game.tap(panel(9)));
  game.frames(1);
  EXPECT_EQ(shownSteps(game), std::vector<int>{10});
  const Node& reward = game.node("Mission_2/Mission_reward");
  EXPECT_TRUE(reward.shown() && reward.hasSize());
}

// A mission that finishes while the first-mission note is up: its done note
// waits for that note, so one tap dismisses one note and the next follows.
TEST(Introduction, AMissionDoneUnderTheFirstMissionNoteWaitsForItsDismissal) {
  GameHarness game({.introduction = true});
  game.seconds(1);
  GamesManager& m = game.manager();
  hideAllPanels(game);
  m.OpenNPC(8, 0);
  game.frames(1);
  ASSERT_TRUE(game.tap(panel(8)));
  game.seconds(1);
  ASSERT_EQ(shownSteps(game), std::vector<int>{9});

  MissionBehaviour& first = *m.missionBoard.slots[1];
  game.store().setString(first.saveNameMission, first.priceMission);
  game.seconds(1);
  ASSERT_TRUE(first.Complete());
  EXPECT_EQ(shownSteps(game), std::vector<int>{9});
  ASSERT_TRUE(game.tap(panel(9)));
  game.seconds(1);
  EXPECT_EQ(shownSteps(game), std::vector<int>{10});
}

// The first mission done early in the guide, its slot shown: the done note
// is the first mission's, so it waits until the guide has pointed at that
// mission instead of being spent behind an earlier note.
TEST(Introduction, AMissionDoneEarlyInTheGuideKeepsItsNoteForItsTurn) {
  GameHarness game({.introduction = true});
  game.seconds(1);
  GamesManager& m = game.manager();
  hideAllPanels(game);
  m.OpenNPC(5, 0);
  game.frames(1);
  MissionBehaviour& first = *m.missionBoard.slots[1];
  first.node().setScale({1, 1, 1});
  game.store().setString(first.saveNameMission, first.priceMission);
  game.seconds(1);
  ASSERT_TRUE(first.Complete());
  EXPECT_EQ(shownSteps(game), std::vector<int>{5});
  EXPECT_NE(game.store().getString(keys::npc(10)), "yes");
}

// An arrow swings 25 to the right of where it was placed and back, half a
// second each way with a half-second rest, from each showing on.
TEST(Introduction, APointerArrowSwingsFromWhereItWasPlacedWhileItIsShown) {
  GameHarness game({.introduction = true});
  game.seconds(1);
  Node& arrow = game.node(panel(1) + "/NPC_arrow_1");
  MoveArrow* swing = arrow.getComponent<MoveArrow>();
  ASSERT_NE(swing, nullptr);
  arrow.setPosition({10, 4, 0});
  swing->_start = 10;
  hideAllPanels(game);
  game.manager().OpenNPC(1, 0);
  game.frames(1);
  ASSERT_TRUE(arrow.shown());
  // Sampled in the middle of each rest.
  struct Sample {
    double after;  // seconds since the last sample
    float x;
  };
  for (const Sample& s : {Sample{0.75, 35}, Sample{1, 10}, Sample{1, 35}, Sample{1, 10}}) {
    game.seconds(s.after);
    EXPECT_NEAR(arrow.position().x, s.x, 0.01f);
    EXPECT_EQ(arrow.position().y, 4);
  }
  // Hidden, it rests; shown again, it starts from its place.
  ASSERT_TRUE(game.tap(panel(1)));
  hideAllPanels(game);
  const float resting = arrow.position().x;
  game.seconds(1);
  EXPECT_EQ(arrow.position().x, resting);
  game.manager().OpenNPC(1, 0);
  game.frames(1);
  EXPECT_NEAR(arrow.position().x, 10, 3);
  game.seconds(0.75);
  EXPECT_NEAR(arrow.position().x, 35, 0.01f);
}

}  // namespace
}  // namespace tt::testing
