// The guided introduction without the game: which dismissal leads straight
// on, what each step brings back, where a restart picks up, and when it
// ends. The owner works on a memory store and the shipped content; a bare
// scene holds its window of step panels and runs its delays, and the host
// records what it asks of the mission slots.

#include "progression/Introduction.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/ContentTestSources.h"
#include "content/LoadContent.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessServices.h"
#include "progression/IntroductionView.h"
#include "state/Keys.h"

namespace tt::progression {
namespace {

namespace keys = state::keys;

const content::Content& Shipped() {
  static const content::Content content = content::LoadContent(content::testing::ShippedDataDir());
  return content;
}

class Runner : public Component {};

class RecordingHost : public IntroductionHost {
 public:
  explicit RecordingHost(Runner*& runner) : runner_(runner) {}

  std::vector<bool> slotShown = std::vector<bool>(3, true);
  bool secondSlotComplete = false;
  float bar = 0;
  int progressClears = 0;

  void RunSequence(Sequence sequence) override { runner_->StartCoroutine(std::move(sequence)); }
  void SetMissionSlotShown(int slot, bool shown) override { slotShown.at(static_cast<std::size_t>(slot)) = shown; }
  int MissionSlotCount() const override { return static_cast<int>(slotShown.size()); }
  bool MissionSlotComplete(int slot) const override { return slot == 1 && secondSlotComplete; }
  void ClearHiddenMissionProgress() override { ++progressClears; }
  float LevelBarFill() const override { return bar; }

 private:
  Runner*& runner_;
};

class IntroductionOwnerTest : public ::testing::Test {
 protected:
  platform::HeadlessServices headless;
  Scene scene{headless.services};
  state::Store& store = headless.store;
  Runner* runner = nullptr;
  RecordingHost host{runner};
  Introduction intro;
  Node* comrades = nullptr;

  void SetUp() override {
    scene.load([&](Scene& s) {
      Node& manager = s.createNode("Manager");
      runner = &manager.addComponent<Runner>();
      intro.npc_window = &BuildIntroductionWindow(s, s.createNode("Windows"), manager);
      comrades = &s.createNode("Button_comrades");
      intro.botton_bot_comrades = {comrades};
      intro.botton_bot_all_cards = {&s.createNode("Button_cards")};
      intro.botton_bot_shop = {&s.createNode("Button_shop")};
    });
    intro.Bind(host, Shipped(), store);
  }

  // The steps whose panels are up, after the delays have run.
  std::set<int> Shown() {
    scene.frame(0.01f);
    std::set<int> shown;
    for (int i = 0; i < intro.IntroductionStepCount(); ++i) {
      if (intro.npc_window->child(static_cast<std::size_t>(i))->activeSelf()) shown.insert(i);
    }
    return shown;
  }
  void Open(int step) {
    intro.OpenNPC(step, 0);
    ASSERT_EQ(Shown(), std::set<int>{step});
  }
  // Every panel down without a dismissal, so nothing leads on.
  void HidePanels() {
    for (int i = 0; i < intro.IntroductionStepCount(); ++i) intro.npc_window->child(static_cast<std::size_t>(i))->setActive(false);
  }
  void Seconds(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) scene.frame(0.05f);
  }
};

// Dismissing a step leads straight on only where the next step is about the
// same thing; elsewhere the next step waits for its own trigger.
TEST_F(IntroductionOwnerTest, ADismissalLeadsOnOnlyFromItsSteps) {
  const struct { int step; std::set<int> after; } cases[] = {
      {0, {1}},  {1, {2}}, {2, {3}}, {3, {}}, {5, {}}, {6, {7}}, {7, {}}, {8, {9}},
      {11, {}}, {12, {}}, {13, {14}}, {14, {}}, {15, {16}}, {16, {}}, {20, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    for (int i = 0; i < kIntroductionSteps; ++i) store.setString(keys::npc(i), "");
    Open(c.step);
    intro.CloseNPC();
    EXPECT_EQ(Shown(), c.after);
    EXPECT_EQ(intro.npc_window->scale().x, c.after.empty() ? 0 : 1);
    HidePanels();
  }
}

TEST_F(IntroductionOwnerTest, EachShownStepIsStoredAndAStepAlreadySeenIsNotOpenedAgain) {
  Open(6);
  EXPECT_EQ(store.getInt(keys::kNPC), 6);
  EXPECT_EQ(store.getString(keys::npc(6)), "yes");
  EXPECT_GT(host.progressClears, 0);
  store.setString(keys::npc(7), "yes");
  intro.CloseNPC();
  EXPECT_TRUE(Shown().empty());
}

// The missions' steps bring their slots back; the first mission done while
// its slot was held back sends its dismissal on to the reward's step, and
// the reward's step never stacks on the first mission's note.
TEST_F(IntroductionOwnerTest, TheMissionStepsBringTheirSlotsBack) {
  host.slotShown = {false, false, false};
  Open(8);
  intro.CloseNPC();
  EXPECT_EQ(Shown(), std::set<int>{9});
  EXPECT_EQ(host.slotShown, (std::vector<bool>{false, true, false}));

  intro.OpenNPC(10, 0);
  EXPECT_EQ(Shown(), std::set<int>{9}) << "step 10 waits while step 9 is up";
  host.secondSlotComplete = true;
  intro.CloseNPC();
  EXPECT_EQ(Shown(), std::set<int>{10});
  intro.CloseNPC();

  Open(15);
  EXPECT_EQ(host.slotShown, (std::vector<bool>{true, true, false}));
  intro.CloseNPC();
  EXPECT_EQ(Shown(), std::set<int>{16});
  intro.CloseNPC();
  Open(17);
  EXPECT_EQ(host.slotShown, (std::vector<bool>{true, true, true})) << "past step 15 every slot is back";
}

TEST_F(IntroductionOwnerTest, TheLastStepEndsTheIntroduction) {
  EXPECT_TRUE(intro.IntroductionRuns());
  Open(kIntroductionSteps - 1);
  EXPECT_FALSE(intro.IntroductionRuns());
  intro.CloseNPC();
  intro.OpenNPC(kIntroductionSteps, 0);  // past the last step: nothing
  EXPECT_TRUE(Shown().empty());

  Introduction bare;  // no window: nothing could end it, so it never runs
  bare.Bind(host, Shipped(), store);
  store.setString(keys::kLearnEnd, "");
  EXPECT_FALSE(bare.IntroductionRuns());
}

// A restart holds the slots and the bottom bar back and reopens the step
// shown last half a second later; a step whose situation may have passed
// takes its own branch, once.
TEST_F(IntroductionOwnerTest, ARestartReopensTheLastStepAndItsBranchOnce) {
  store.setInt(keys::kNPC, 13);
  store.setString(keys::npc(13), "yes");
  intro.ResumeIntroduction();
  EXPECT_EQ(host.slotShown, (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(comrades->activeSelf());
  Seconds(0.45f);
  EXPECT_TRUE(Shown().empty());
  Seconds(0.1f);
  EXPECT_EQ(Shown(), std::set<int>{12}) << "the rank-up's step again, not the level chest's";
  EXPECT_TRUE(host.slotShown[1]);
  intro.CloseNPC();
  Open(13);  // the branch is taken once: the step itself shows now

  // Already past the step shown last: nothing reopens and nothing is held back.
  store.setInt(keys::kNPC, 20);
  store.setString(keys::npc(21), "yes");
  host.slotShown = {true, true, true};
  comrades->setActive(true);
  HidePanels();
  intro.ResumeIntroduction();
  Seconds(1);
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(comrades->activeSelf());
}

}  // namespace
}  // namespace tt::progression
