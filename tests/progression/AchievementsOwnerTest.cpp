// The achievements without the game: each is reported once, one reached
// while signed out waits for the next sign-in and is then reported once, and
// an identifier never configured reports nothing.

#include "progression/Achievements.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/headless/HeadlessServices.h"
#include "state/Keys.h"

namespace tt::progression {
namespace {

namespace keys = state::keys;
using Reports = std::vector<std::pair<std::string, double>>;

// Exercises Achievements on headless services alone: reports land in the list kept by the headless
// game services, and the marks for handled and waiting achievements in the headless store. SetUp
// names two identifiers before Bind, the same strings the tests pass to SetAchivement. Whether the
// player is signed in decides the path: a reached achievement is reported at once, or marked as
// waiting until ReportPendingAchievements runs after a sign-in.
class AchievementsOwnerTest : public ::testing::Test {
 protected:
  platform::HeadlessServices headless;
  Achievements achievements;

  void SetUp() override {
    achievements.achive_green_resources = "achievement_comrades";
    achievements.achive_level_100 = "achievement_level_100";
    achievements.Bind(headless.services);
  }
  const Reports& reports() const { return headless.gameServices.reports(); }
};

TEST_F(AchievementsOwnerTest, SignedInEachIsReportedOnce) {
  headless.gameServices.setSignedIn(true);
  achievements.SetAchivement("achievement_comrades", 100);
  achievements.SetAchivement("achievement_comrades", 100);
  achievements.ReportPendingAchievements();
  EXPECT_EQ(reports(), (Reports{{"achievement_comrades", 100}}));
  // The handled mark is stored under the identifier itself, apart from the waiting mark, which has
  // its own key.
  EXPECT_EQ(headless.store.getInt("achievement_comrades"), 1);
  EXPECT_EQ(headless.store.getInt(keys::achievementPending("achievement_comrades")), 0);
}

TEST_F(AchievementsOwnerTest, OneReachedSignedOutWaitsForTheNextSignIn) {
  achievements.SetAchivement("achievement_level_100", 100);
  achievements.ReportPendingAchievements();  // still signed out
  EXPECT_TRUE(reports().empty());
  EXPECT_EQ(headless.store.getInt(keys::achievementPending("achievement_level_100")), 1);

  headless.gameServices.setSignedIn(true);
  achievements.SetAchivement("achievement_level_100", 100);  // handled already: not again
  achievements.ReportPendingAchievements();
  // A second pass adds nothing, because the first one cleared the waiting mark.
  achievements.ReportPendingAchievements();
  EXPECT_EQ(reports(), (Reports{{"achievement_level_100", 100}}));
  EXPECT_EQ(headless.store.getInt(keys::achievementPending("achievement_level_100")), 0);
}

TEST_F(AchievementsOwnerTest, TheListHoldsTheTenInTheirOrderAndAnUnsetOneReportsNothing) {
  const auto ids = achievements.AchievementIds();
  EXPECT_EQ(ids.front(), &achievements.achive_1_biom);
  EXPECT_EQ(ids.back(), &achievements.achive_level_100);
  // Marks the empty identifier as waiting, so a pass that did not skip it would have something to
  // report.
  headless.store.setInt(keys::achievementPending(""), 1);
  headless.gameServices.setSignedIn(true);
  achievements.ReportPendingAchievements();
  EXPECT_TRUE(reports().empty());
}

}  // namespace
}  // namespace tt::progression
