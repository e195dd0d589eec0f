// Each place that pays OI into the balance (a chest, a mission, a
// producer's OI badge) stops at the 64-bit limit instead of wrapping round
// to a negative balance.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "missions/MissionBehaviour.h"
#include "production/ObjectBehaviour.h"
#include "state/Keys.h"
#include "support/GameHarness.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;

constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();

// The same credit, whichever reward pays into the OI label.
TEST(OICredit, ARewardNearTheLimitLeavesTheHighestBalance) {
  const std::string highest = std::to_string(kHighest);
  struct Case {
    const char* what;
    void (*pay)(GameHarness&);
  };
  const Case cases[] = {
      {"chest", [](GameHarness& game) {
         MissionBehaviour& slot = *game.manager().missionBoard.slots.front();
         slot.CalculateChestFree("chest_1");
         game.manager().chestOpening.Hold({.oi = 50, .gold = 0, .cards = 0});
         game.manager().chestClaim.CountRarityCards(&slot, false, false);
       }},
      {"mission", [](GameHarness& game) {
         MissionBehaviour& slot = *game.manager().missionBoard.slots.front();
         slot.rewardMission = "main_resource_blue";
         slot.countRewardMission = "500";
         ASSERT_TRUE(slot.CreditResourceReward());
       }},
      {"producer's OI badge", [](GameHarness& game) {
         ObjectBehaviour& producer = *game.manager().allObjects.front();
         producer.badgeNumber()->setText("7");
         producer.GetOI();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameHarness game;
    game.frames(1);
    game.setBalance(economy::Currency::OI, kHighest - 3);
    c.pay(game);
    EXPECT_EQ(game.text("All_OI"), highest);
    EXPECT_EQ(game.store().getString(keys::kAllOI), highest);
  }
}

}  // namespace
}  // namespace tt::testing
