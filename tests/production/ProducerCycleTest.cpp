// The production cycle on the whole table: what a producer delivers per cycle
// and to whom, its timer, fast cycles, speed levels, bonus cycles and the
// production missed while the game was closed.

#include <gtest/gtest.h>

#include <ostream>

#include "ProductionFixture.h"
#include "numbers/ForConvertNumbers.h"
#include "production/CounterNames.h"
#include "state/TimeStamp.h"

namespace tt::testing {
namespace {

using state::keys::allCount;

class ProducerCycleTest : public ProductionTest {
 protected:
  // Card_2 with `count` units, per-unit yield 3 and the given cycle, in auto
  // mode, delivering to Card_1 (one unit).
  void autoCard2(float cycle, std::string_view count = "2") {
    openAtLoad("Card_1", "1");
    openAtLoad("Card_2", count);
    baseAtLoad("Card_2", "3", cycle);
    autoAtLoad("Card_2");
  }
  int popupsInUse() { return inUse(manager->numberMesh); }
};

TEST_F(ProducerCycleTest, TheTimerShowsTheUnitsOfThePlayersLanguage) {
  game.services().device.setSystemLanguage("Russian");
  autoCard2(70);
  load();
  ObjectBehaviour& card2 = producer(2);
  EXPECT_EQ(card2.timerSec->text(), "0с");
  frames(1);
  EXPECT_EQ(card2.timerSec->text(), "1м10с");
  seconds(11);
  EXPECT_EQ(card2.timerSec->text(), "59с");
}

TEST_F(ProducerCycleTest, TenSecondCycleOfTwoUnitsDeliversSixWithACountdown) {
  autoCard2(10);
  load();
  ObjectBehaviour& card2 = producer(2);
  Label& below = *producer(1).countObj;
  ASSERT_EQ(card2.countObjInTime->text(), "6 ");

  frames(1);
  EXPECT_EQ(card2.timerSec->text(), "10s");
  seconds(0.6);
  EXPECT_EQ(card2.timerSec->text(), "9s");
  seconds(4);
  EXPECT_EQ(card2.timerSec->text(), "5s");
  EXPECT_NEAR(card2.persentForNewObject->fill(), 0.46f, 0.01f);
  seconds(5.2);
  EXPECT_EQ(below.text(), "1");  // 9.9 s in: not yet

  int more = 0;
  while (below.text() == "1" && more < 60) {
    frames(1);
    ++more;
  }
  EXPECT_NEAR(scene->time(), 10, 0.02);
  EXPECT_EQ(below.text(), "7 ");
  EXPECT_EQ(card2.timerSec->text(), "0s");  // on the frame the cycle ends
  EXPECT_EQ(card2.persentForNewObject->fill(), 0);
  EXPECT_EQ(store().getString(allCount("Card_1")), "7 ");
  frames(1);
  EXPECT_EQ(card2.timerSec->text(), "10s");  // auto mode starts the next cycle

  seconds(9.7);
  EXPECT_EQ(below.text(), "7 ");
  seconds(0.3);
  EXPECT_EQ(below.text(), "13 ");
  EXPECT_EQ(store().getString(allCount("Card_1")), "13 ");
}

TEST_F(ProducerCycleTest, AProducerWithoutAutoModeRunsOneCycleByHand) {
  openAtLoad("Card_1", "1");
  openAtLoad("Card_2", "2");
  baseAtLoad("Card_2", "3", 1);
  load();
  seconds(2);
  EXPECT_EQ(producer(1).countObj->text(), "1");
  ASSERT_TRUE(tap(*producer(2).panel()));
  seconds(1.1);
  EXPECT_EQ(producer(1).countObj->text(), "7 ");
  seconds(3);
  EXPECT_EQ(producer(1).countObj->text(), "7 ");
  EXPECT_FALSE(producer(2).isStart);
}

TEST_F(ProducerCycleTest, AFirstProducerDeliversItsBiomesPotatoWithoutPopups) {
  openAtLoad("Card_1", "4");
  baseAtLoad("Card_1", "3", 1);
  autoAtLoad("Card_1");
  load();
  seconds(1.05);
  EXPECT_EQ(potato(1).text(), "12 ");
  EXPECT_EQ(store().getString(allCount("All_potato_1")), "12 ");
  EXPECT_EQ(popupsInUse(), 0);
}

struct CycleCase {
  float cycle;
  bool marker;  // the auto marker instead of the fill
  bool popups;
};
std::ostream& operator<<(std::ostream& out, const CycleCase& c) { return out << c.cycle << " s"; }


class CycleLengthTest : public ProducerCycleTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(CycleLengthTest, ShortCyclesShowTheMarkerOverAStillFillAndNoPopups) {
  autoCard2(GetParam().cycle);
  load();
  seconds(GetParam().cycle + 0.1);
  EXPECT_NE(producer(1).countObj->text(), "1");  // at least one delivery
  EXPECT_EQ(producer(2).forAutoSprite->activeSelf(), GetParam().marker);
  EXPECT_EQ(popupsInUse() > 0, GetParam().popups);
  // The covered fill gives the page nothing to redraw; a shown one moves.
  const float fill = producer(2).persentForNewObject->fill();
  frames(5);
  EXPECT_EQ(producer(2).persentForNewObject->fill() == fill, GetParam().marker);
}

INSTANTIATE_TEST_SUITE_P(Cases, CycleLengthTest,
                         ::testing::Values(CycleCase{0.1f, true, false}, CycleCase{0.25f, true, false},
                                           CycleCase{0.3f, false, true}, CycleCase{2, false, true}));

TEST_F(ProducerCycleTest, APopupShowsTheDeliveryInGreenOverTheLowerTarget) {
  autoCard2(1);
  load();
  seconds(1.05);
  ObjectBehaviour& card2 = producer(2);
  ASSERT_NE(card2.tempNumberMesh, nullptr);
  EXPECT_EQ(card2.tempNumberMesh->label()->text(), "+6 ");
  const Colour colour = card2.tempNumberMesh->label()->colour();  // fading, still green
  EXPECT_EQ(colour.r, 0);
  EXPECT_EQ(colour.b, 0);
  EXPECT_GT(colour.g, 0.5f);
  // Placed under the lower target's grandparent: the producer panel below.
  EXPECT_EQ(card2.tempNumberMesh->parent(), producer(1).panel());
}

TEST_F(ProducerCycleTest, ACycleShorterThanAFrameDeliversOncePerFrame) {
  autoCard2(0.001f, "1");
  load();
  frames(10);  // the first frame shows the marker and keeps the fill: nine deliveries of 3
  EXPECT_EQ(producer(1).countObj->text(), "28 ");
}

TEST_F(ProducerCycleTest, LevelThreeHalvesTheCycleThriceAndDoublesTheYieldOnceBelowAQuarterSecond) {
  autoCard2(1);
  store().setInt(state::keys::level("Card_2"), 3);
  load();
  ObjectBehaviour& card2 = producer(2);
  EXPECT_FLOAT_EQ(card2.timeForNewObject, 0.125f);
  EXPECT_FLOAT_EQ(card2.tempTimeForNewObject, 0.25f);  // the last halving at a quarter second or more
  EXPECT_EQ(card2.countPrevioslyForOne, "6 ");
  EXPECT_EQ(card2.speed, "x8");
  frames(1);
  EXPECT_EQ(card2.countObjInTime->text(), "12 ");
}

// Showing any producer sets up power and speed for the whole table again;
// a fast levelled producer keeps the output of its doubled yield.
TEST_F(ProducerCycleTest, AFastLevelledProducerKeepsItsDoubledOutputWhenAnotherProducerShows) {
  autoCard2(0.5f);
  store().setInt(state::keys::level("Card_2"), 2);  // 0.25 s, then 0.125 s: one doubling
  load();
  frames(1);
  ObjectBehaviour& card2 = producer(2);
  ASSERT_EQ(card2.countObjInTime->text(), "12 ");
  ObjectBehaviour& card3 = producer(3);
  card3.node().setActive(false);
  card3.node().setActive(true);  // its shown hook runs the set-up for all fifty
  EXPECT_EQ(card2.countPrevioslyForOne, "6 ");
  EXPECT_EQ(card2.countObjInTime->text(), "12 ");
  const std::string before = producer(1).countObj->text();
  for (int i = 0; i < 60 && producer(1).countObj->text() == before; ++i) frames(1);
  EXPECT_EQ(producer(1).countObj->text(), ForConvertNumbers::FormatMoney("12", before));  // one whole delivery
}

TEST_F(ProducerCycleTest, PowerExponentsAddUp) {
  autoCard2(1);
  store().setInt(state::keys::kCardsAllStrangeLevel, 1);
  store().setInt(state::keys::cardPower("Cards_1", "Card_2"), 1);
  store().setInt(state::keys::groupPower("Cards_1"), 1);
  load();
  EXPECT_EQ(producer(2).power, "x8");
  EXPECT_EQ(producer(2).countPrevioslyForOne, "24 ");
  store().setInt(state::keys::kPowerAds, 1);
  producer(2).SetUpAllBonuses();
  EXPECT_EQ(producer(2).power, "x16");
  EXPECT_EQ(producer(2).countObjInTime->text(), "96 ");
}

struct BonusCase {
  int groupBonus;
  int allBonus;
  const char* count;  // Card_1 after one bonus cycle of output 6
  const char* popup;
};
std::ostream& operator<<(std::ostream& out, const BonusCase& c) { return out << "x" << c.groupBonus << " x" << c.allBonus; }


class BonusCycleTest : public ProducerCycleTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(BonusCycleTest, DeliversOutputTimesTheGroupBonusThenTimesTheGlobalBonus) {
  autoCard2(1);
  store().setInt(state::keys::groupComrades("Cards_1"), 1);  // the first-run factors are written
  store().setInt(state::keys::groupBonus("Cards_1"), GetParam().groupBonus);
  store().setInt(state::keys::kCardsAllBonus, GetParam().allBonus);
  store().setFloat(state::keys::groupChanse("Cards_1"), 100);
  load();
  seconds(1.05);
  EXPECT_EQ(producer(1).countObj->text(), GetParam().count);
  ASSERT_NE(producer(2).tempNumberMesh, nullptr);
  EXPECT_EQ(producer(2).tempNumberMesh->label()->text(), GetParam().popup);
  const Colour colour = producer(2).tempNumberMesh->label()->colour();  // fading, still yellow
  ASSERT_GT(colour.r, 0.5f);
  EXPECT_NEAR(colour.g / colour.r, Colour::yellow().g, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Cases, BonusCycleTest,
                         ::testing::Values(BonusCase{2, 1, "19 ", "+18 "}, BonusCase{3, 2, "31 ", "+30 "}));

TEST_F(ProducerCycleTest, TheBonusChanceAddsTheGlobalChance) {
  autoCard2(1);
  store().setFloat(state::keys::groupChanse("Cards_1"), 1);
  store().setInt(state::keys::kCardsChanseAll, 150);  // 1 + 150: every draw of 0 … 100
  load();
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(producer(2).BonusChanse());
  store().setInt(state::keys::kCardsChanseAll, -2);
  manager->cardCollection.OpenBonuses();  // the producers are handed what the keys now hold
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(producer(2).BonusChanse());
}

TEST_F(ProducerCycleTest, AnUnsetGroupChanceBecomesOnePercent) {
  store().setFloat(state::keys::groupChanse("Cards_2"), 0);
  load();
  EXPECT_FLOAT_EQ(store().getFloat(state::keys::groupChanse("Cards_2")), 1);
}

// Missed production at a cold start: whole cycles since the close time, only
// for a producer that was open at the last pause.
struct MissedCase {
  const char* isNowOpen;
  const char* closeTime;
  const char* below;
};
std::ostream& operator<<(std::ostream& out, const MissedCase& c) { return out << "open " << c.isNowOpen << ", closed " << c.closeTime; }


class MissedProductionTest : public ProducerCycleTest, public ::testing::WithParamInterface<MissedCase> {};

TEST_P(MissedProductionTest, CreditsWholeCyclesOfAnOpenProducer) {
  autoCard2(10);
  store().setString(state::keys::isNowOpen("Card_2"), GetParam().isNowOpen);
  store().setString(state::keys::kCloseTime, GetParam().closeTime);
  load();
  frames(1);
  EXPECT_EQ(producer(1).countObj->text(), GetParam().below);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MissedProductionTest,
    ::testing::Values(MissedCase{"yes", "1/1/2024 11:58:15 AM", "61 "},  // 105 s: 10 cycles of 6
                      MissedCase{"", "1/1/2024 11:58:15 AM", "1"},       // not open at the pause
                      MissedCase{"yes", "damaged", "1"},                 // unreadable: nothing
                      MissedCase{"yes", "1/1/2024 12:10:00 PM", "1"}));  // clock set back: nothing

TEST_F(ProducerCycleTest, CountLabelsAreCountedUnderTheirProducersName) {
  load();
  EXPECT_EQ(production::CounterName(producer(19).countObj->node()), "Card_19");
  EXPECT_EQ(production::SavedCountKey(producer(19).countObj->node()), "Card_19_allCount");
  EXPECT_EQ(production::AchievementName(production::CounterName(producer(31).countObj->node())), "Card_31");
  EXPECT_EQ(production::SavedCountKey(potato(1).node()), "All_potato_1_allCount");
  EXPECT_EQ(production::AchievementName(production::CounterName(potato(3).node())), "potato_3");
  EXPECT_EQ(production::AchievementName("All_comrades"), "comrades");
  EXPECT_EQ(production::AchievementName("OI"), "OI");
}

TEST_F(ProducerCycleTest, DeliveriesRaiseTheAchievementCountersAndReportOnce) {
  game.services().gameServices.setSignedIn(true);
  openAtLoad("Card_19", "1");
  openAtLoad("Card_20", "1");
  baseAtLoad("Card_20", "5M", 1);
  autoAtLoad("Card_20");
  load();
  seconds(1.05);
  EXPECT_EQ(store().getString(state::keys::kAchivCard19), "5M");
  EXPECT_TRUE(game.services().gameServices.reports().empty());
  seconds(1.05);
  EXPECT_EQ(store().getString(state::keys::kAchivCard19), "10M");
  ASSERT_EQ(game.services().gameServices.reports().size(), 1u);
  EXPECT_EQ(game.services().gameServices.reports()[0].first, "achievement_card_19");
  EXPECT_EQ(game.services().gameServices.reports()[0].second, 100);
  seconds(1.05);
  EXPECT_EQ(store().getString(state::keys::kAchivCard19), "15M");
  EXPECT_EQ(game.services().gameServices.reports().size(), 1u);
}

// A bonus cycle delivers twice; the count, the stored count and the
// achievement counter each hold both deliveries once the cycle is done, and
// a later delivery adds to what another writer stored meanwhile.
TEST_F(ProducerCycleTest, ABonusCycleStoresBothDeliveriesAndLaterOnesAddToAnotherWritersTotal) {
  openAtLoad("Card_19", "1");
  openAtLoad("Card_20", "1");
  baseAtLoad("Card_20", "5M", 1);
  autoAtLoad("Card_20");
  store().setInt(state::keys::groupComrades("Cards_2"), 1);  // the first-run factors are written
  store().setInt(state::keys::groupBonus("Cards_2"), 2);
  store().setInt(state::keys::kCardsAllBonus, 1);
  store().setFloat(state::keys::groupChanse("Cards_2"), 100);
  load();
  seconds(1.05);
  EXPECT_EQ(producer(19).countObj->text(), "15M");
  EXPECT_EQ(store().getString(state::keys::allCount("Card_19")), "15M");
  EXPECT_EQ(store().getString(state::keys::kAchivCard19), "15M");

  store().setString(state::keys::kAchivCard19, "1M");
  store().setString(state::keys::allCount("Card_19"), "2M");
  seconds(1.05);
  EXPECT_EQ(store().getString(state::keys::kAchivCard19), "16M");
  EXPECT_EQ(store().getString(state::keys::allCount("Card_19")), "17M");
  EXPECT_EQ(producer(19).countObj->text(), "30M");
}

}  // namespace
}  // namespace tt::testing
