// The mission board without the game: which counter an event raises, the
// slots' shown state and reward buttons, and the sub-mission flags cleared
// at start-up. Three slots on a bare scene take the shipped sheet's level 1
// from a memory store.

#include "missions/MissionBoard.h"

#include <gtest/gtest.h>

#include <string>

#include "chests/ChestOpening.h"
#include "content/ContentTestSources.h"
#include "content/LoadContent.h"
#include "economy/Wallet.h"
#include "missions/MissionBehaviour.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessServices.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt::missions {
namespace {

namespace keys = state::keys;

const content::Content& ShippedContent() {
  static const content::Content content = content::LoadContent(content::testing::ShippedDataDir());
  return content;
}

class NoHost : public MissionsHost {
 public:
  bool IntroductionRuns() const override { return false; }
  void OpenNPC(int, float) override {}
  void OpenWindow(Node*) override {}
  void SetUpStepLevel() override {}
};

class MissionBoardTest : public ::testing::Test {
 protected:
  MissionBoardTest() {
    const content::Content& content = ShippedContent();
    scene.load([](Scene&) {});  // loaded: each slot wakes as it is added
    for (int i = 0; i < 3; ++i) {
      Node& slot = scene.createNode("Mission_" + std::to_string(i + 1));
      for (int c = 0; c < 4; ++c) scene.createNode("child_" + std::to_string(c), &slot);
      board.slots.push_back(
          &slot.addComponent<MissionBehaviour>(content.missions, content.chests, content.cards, board.Table(), host));
    }
  }

  state::Store& store() { return *headless.services.store; }
  Node& slotNode(int i) { return board.slots.at(static_cast<std::size_t>(i))->node(); }

  platform::HeadlessServices headless;
  Scene scene{headless.services};
  NoHost host;
  chests::ChestOpening opening{ShippedContent().chests};
  economy::Wallet wallet;
  std::vector<Label*> potato;
  MissionBoard board{opening, wallet, potato};
};

// Level 1 puts two slots on the first biome's potato and one on the first producer.
constexpr const char* kPotato = "All_potato_1_allCount";
constexpr const char* kCard1 = "Card_1_allCount";

TEST_F(MissionBoardTest, AnEventRaisesAMeasuredCounterOnceAndLeavesOthersAlone) {
  ASSERT_EQ(board.slots[0]->saveNameMission, kPotato);
  ASSERT_EQ(board.slots[1]->saveNameMission, kCard1);
  ASSERT_EQ(board.slots[2]->saveNameMission, kPotato);

  store().setString(kPotato, "10");
  board.RaiseCounter(store(), kPotato, "5");
  EXPECT_EQ(store().getString(kPotato), "15 ");  // once, though two slots measure it (the blank suffix)

  store().setString(kCard1, "999");
  board.RaiseCounter(store(), kCard1, "1");
  EXPECT_EQ(store().getString(kCard1), "1K");

  // A counter no slot measures is not written at all.
  board.RaiseCounter(store(), "Card_2_allCount", "7");
  EXPECT_FALSE(store().hasString("Card_2_allCount"));
}

TEST_F(MissionBoardTest, AnEmptySlotListRaisesNothing) {
  std::vector<Label*> none;
  MissionBoard empty{opening, wallet, none};
  store().setString(kPotato, "10");
  empty.RaiseCounter(store(), kPotato, "5");
  EXPECT_EQ(store().getString(kPotato), "10");
}

TEST_F(MissionBoardTest, SlotsShowAndShrinkAwayAndTheirRewardButtonsHide) {
  for (int i = 0; i < 3; ++i) slotNode(i).child(3)->setActive(true);
  board.HideSlotDetails();
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(slotNode(i).child(3)->activeSelf()) << i;
    EXPECT_TRUE(slotNode(i).child(2)->activeSelf()) << i;
  }

  board.SetSlotShown(1, false);
  EXPECT_EQ(slotNode(1).scale().x, 0);
  EXPECT_EQ(slotNode(0).scale().x, 1);
  board.SetSlotShown(1, true);
  EXPECT_EQ(slotNode(1).scale().x, 1);
  // Slots that do not exist are no error.
  board.SetSlotShown(-1, false);
  board.SetSlotShown(3, false);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(slotNode(i).scale().x, 1) << i;
}

TEST_F(MissionBoardTest, StartUpClearsTakenSubMissionFlagsOnly) {
  // The slots took sub-missions 1 … 3 of level 1.
  for (int n = 1; n <= 3; ++n) ASSERT_EQ(store().getString(keys::submission(n)), "yes") << n;
  store().setString(keys::submission(4), "no");
  store().setString(keys::submission(kSubMissionFlags - 1), "yes");
  store().setString(keys::submission(kSubMissionFlags), "yes");  // past the flags there are

  MissionBoard::ClearSubMissionFlags(store());
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(store().getString(keys::submission(n)), "") << n;
  EXPECT_EQ(store().getString(keys::submission(kSubMissionFlags - 1)), "");
  EXPECT_EQ(store().getString(keys::submission(4)), "no");  // a claimed one stays claimed
  EXPECT_EQ(store().getString(keys::submission(kSubMissionFlags)), "yes");
}

}  // namespace
}  // namespace tt::missions
