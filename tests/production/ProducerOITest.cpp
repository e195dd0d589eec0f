// OI awards: thresholds passed by buying and by deliveries, the producer's
// badge and the biome tab's badge, collecting a badge and its flying icons.

#include <gtest/gtest.h>

#include <ostream>

#include "ProductionFixture.h"

namespace tt::testing {
namespace {

using state::keys::forLevelOI;

// Exercises OI awards from two directions: MoreObj adds units straight to a producer, while an
// automatic producer above adds them over simulated time. Starting counts, levels and badges are
// put in place before load(), which builds the cards from them. The tests then compare badge, tab
// and store, so that display and saved state stay in step. The last two tap a badge and step the
// clock finely to watch the icons taken from the manager.
class ProducerOITest : public ProductionTest {
 protected:
  int iconsInUse() { return inUse(manager->fly_oi); }
};

struct ThresholdCase {
  int producer;
  int badge;  // 3 thresholds × the biome number
};
std::ostream& operator<<(std::ostream& out, const ThresholdCase& c) { return out << "Card_" << c.producer; }


class ThresholdTest : public ProducerOITest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(ThresholdTest, BuyingPastThreeThresholdsAtOnceAwardsThemAll) {
  const std::string name = "Card_" + std::to_string(GetParam().producer);
  // Rounds up in integer arithmetic, ten producers to a biome: 3 gives 12 / 10 = 1, 13 gives 22 /
  // 10 = 2 and 47 gives 56 / 10 = 5.
  const int biome = (GetParam().producer + 9) / 10;
  store().setInt(state::keys::kLevelPlayer, 2);
  openAtLoad(name, "9");
  load();
  ObjectBehaviour& p = producer(GetParam().producer);
  // 9 + 991 = 1000, which reaches 10, 100 and 1000 in one call. plusIO counts those thresholds,
  // while the badge multiplies them by the biome, so Card_13 has plusIO 3 but badge 6.
  p.MoreObj("991");
  EXPECT_EQ(p.countObj->text(), "1K");
  EXPECT_EQ(p.plusIO, 3);
  EXPECT_TRUE(p.blueRound->activeSelf());
  EXPECT_EQ(p.badgeNumber()->text(), std::to_string(GetParam().badge));
  EXPECT_EQ(store().getInt(state::keys::oi(name)), GetParam().badge);
  EXPECT_EQ(store().getString(forLevelOI(name)), "10K");
  // The fill is the count over the next threshold, 1K / 10K.
  EXPECT_FLOAT_EQ(p.oiFill()->fill(), 0.1f);
  EXPECT_EQ(tab(biome).number->text(), "1");
  EXPECT_TRUE(tab(biome).badge->activeSelf());

  // A second award adds to the shown badge without raising the tab again.
  p.MoreObj("9K");
  // 1K + 9K reaches the 10K threshold exactly, which is enough for one more award worth the biome
  // number.
  EXPECT_EQ(p.badgeNumber()->text(), std::to_string(GetParam().badge + biome));
  EXPECT_EQ(tab(biome).number->text(), "1");
}

INSTANTIATE_TEST_SUITE_P(Cases, ThresholdTest,
                         ::testing::Values(ThresholdCase{3, 3}, ThresholdCase{13, 6}, ThresholdCase{47, 15}));

// Both ways of gaining units go far past 10 here, MoreObj for Card_2 and deliveries for Card_1,
// yet the stored thresholds must stay at 10.
TEST_F(ProducerOITest, AtPlayerLevelOneNoOIIsAwarded) {
  openAtLoad("Card_1", "1");
  openAtLoad("Card_2", "9");
  baseAtLoad("Card_2", "1M", 0.5f);
  autoAtLoad("Card_2");
  load();
  producer(2).MoreObj("5M");
  seconds(2);
  EXPECT_FALSE(producer(2).blueRound->activeSelf());
  EXPECT_FALSE(producer(1).blueRound->activeSelf());
  EXPECT_EQ(store().getString(forLevelOI("Card_1")), "10");
  EXPECT_EQ(store().getString(forLevelOI("Card_2")), "10");
  EXPECT_EQ(tab(1).number->text(), "0");
}

TEST_F(ProducerOITest, EachDeliveryAwardsAtMostOneThresholdOfTheProducerBelow) {
  store().setInt(state::keys::kLevelPlayer, 2);
  openAtLoad("Card_1", "1");
  openAtLoad("Card_2", "1");
  baseAtLoad("Card_2", "1K", 1);  // one delivery lifts Card_1 past 10, 100 and 1000
  autoAtLoad("Card_2");
  load();
  seconds(1.05);
  EXPECT_EQ(producer(1).countObj->text(), "1.001K");
  EXPECT_EQ(producer(1).badgeNumber()->text(), "1");
  EXPECT_EQ(store().getString(forLevelOI("Card_1")), "100 ");
  // The count of 1001 is measured against the new threshold of 100, and the fill stops at 1
  // instead of showing 10.01.
  EXPECT_FLOAT_EQ(producer(1).oiFill()->fill(), 1);  // still past the next one
  EXPECT_EQ(tab(1).number->text(), "1");
  seconds(1.05);
  EXPECT_EQ(producer(1).badgeNumber()->text(), "2");
  EXPECT_EQ(store().getString(forLevelOI("Card_1")), "1K");
  EXPECT_EQ(tab(1).number->text(), "1");
}

TEST_F(ProducerOITest, AFirstProducerAwardsNoThresholdBelowIt) {
  store().setInt(state::keys::kLevelPlayer, 2);
  openAtLoad("Card_11", "1");
  baseAtLoad("Card_11", "1K", 1);
  autoAtLoad("Card_11");
  load();
  seconds(1.05);
  // Deliveries of a biome's first producer go to the potato label, so there is no unit count below
  // it to pass a threshold.
  EXPECT_EQ(potato(2).text(), "1K");
  EXPECT_EQ(tab(2).number->text(), "0");
}

TEST_F(ProducerOITest, CollectingABadgeOfFiveAddsFiveOIAndSendsFiveIcons) {
  openAtLoad("Card_3", "1");
  openAtLoad("Card_4", "1");
  store().setInt(state::keys::savingOI("Card_3"), 5);
  store().setInt(state::keys::savingOI("Card_4"), 2);
  store().setString(state::keys::kAllOI, "7");
  load();
  ObjectBehaviour& card3 = producer(3);
  ASSERT_TRUE(card3.blueRound->activeSelf());
  EXPECT_EQ(card3.badgeNumber()->text(), "5");
  EXPECT_EQ(tab(1).number->text(), "2");  // two producers with a badge
  frames(1);
  EXPECT_EQ(store().getInt(state::keys::oi("Card_3")), 5);

  ASSERT_TRUE(tap(*card3.blueRound));
  EXPECT_EQ(totalOI().text(), "12");
  EXPECT_EQ(store().getString(state::keys::kAllOI), "12");
  // This total holds just the 5 collected now; the 7 already owned are not part of it.
  EXPECT_EQ(store().getString(state::keys::kAllOIAllCount), "5 ");
  EXPECT_EQ(store().getInt(state::keys::oi("Card_3")), 0);
  EXPECT_FALSE(card3.blueRound->activeSelf());
  EXPECT_EQ(card3.badgeNumber()->text(), "0");
  EXPECT_EQ(tab(1).number->text(), "1");
  EXPECT_TRUE(tab(1).badge->activeSelf());

  // One icon at once, then one every 0.1 s.
  EXPECT_EQ(iconsInUse(), 1);
  const int expected[] = {1, 2, 3, 4, 5, 5};
  for (int shown : expected) {
    // Sampling halfway between launches, at 0.05 s, 0.15 s and so on, keeps rounding at the 0.1 s
    // marks from changing the expected count.
    seconds(0.05, 0.01f);
    EXPECT_EQ(iconsInUse(), shown) << scene->time();
    seconds(0.05, 0.01f);
  }
  ASSERT_NE(card3.tempNumberMesh, nullptr);
  EXPECT_EQ(card3.tempNumberMesh->scale(), (Vec3{0.3f, 0.3f, 1}));
  // The fifth icon starts at about 0.4 s and ends at 1.4 s; the loop stopped at 0.6 s, so another
  // second is past them all.
  seconds(1);
  EXPECT_EQ(iconsInUse(), 0);  // each hands itself back after 1 s

  ASSERT_TRUE(tap(*producer(4).blueRound));
  EXPECT_EQ(totalOI().text(), "14");
  EXPECT_EQ(tab(1).number->text(), "0");
  EXPECT_FALSE(tab(1).badge->activeSelf());
}

TEST_F(ProducerOITest, IconsFlyToTheTotalOI) {
  openAtLoad("Card_3", "1");
  store().setInt(state::keys::savingOI("Card_3"), 1);
  load();
  totalOI().node().setPosition({100, 200, 0});
  frames(1);
  ASSERT_TRUE(tap(*producer(3).blueRound));
  Node* icon = producer(3).tempNumberMesh;
  ASSERT_NE(icon, nullptr);
  // Stops just short of the 1 s at which the icon is handed back, while its position still shows
  // the end of the flight.
  seconds(0.99, 0.01f);
  EXPECT_NEAR(icon->worldPosition().x, totalOI().node().worldPosition().x, 1);
  EXPECT_NEAR(icon->worldPosition().y, totalOI().node().worldPosition().y, 1);
}

}  // namespace
}  // namespace tt::testing
