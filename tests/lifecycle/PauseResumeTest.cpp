// Pause, resume and quit: what is saved, the come-back reward for the time
// away, offline production, the reminders, and the time-away text.

#include <gtest/gtest.h>

#include <string>

#include "lifecycle/ReminderSchedule.h"
#include "lifecycle/TranslateToTime.h"
#include "numbers/ForConvertNumbers.h"
#include "platform/Localisation.h"
#include "state/Keys.h"
#include "state/TimeStamp.h"
#include "support/GameHarness.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;

// ---- the time-away text ----

struct TimeTextCase {
  double seconds;
  // Each part ends in a space, the last one too, so the trailing space belongs to the expected
  // text.
  const char* english;
};

class TimeText : public ::testing::TestWithParam<TimeTextCase> {};

// Once a part is shown, the smaller ones follow even at zero: 86405 s is one day and 5 s and reads
// "1d 0h 0m 5s ".
TEST_P(TimeText, ShowsEveryPartFromTheLargestNonZeroOne) {
  Localisation texts(TUBER_SOURCE_DIR "/data/i18n");
  ASSERT_TRUE(texts.readTables());
  EXPECT_EQ(TranslateToTime(GetParam().seconds, texts), GetParam().english);
}

INSTANTIATE_TEST_SUITE_P(PauseResume, TimeText,
                         ::testing::Values(TimeTextCase{7200, "2h 0m 0s "},         // zero minutes still shown
                                           TimeTextCase{10826, "3h 0m 26s "},
                                           TimeTextCase{3600 + 59 * 60 + 59, "1h 59m 59s "},
                                           TimeTextCase{86400 + 5, "1d 0h 0m 5s "},
                                           TimeTextCase{90061, "1d 1h 1m 1s "},     // all four parts
                                           TimeTextCase{86400, "1d 0h 0m 0s "},     // with days, zeros shown
                                           TimeTextCase{61, "1m 1s "},
                                           TimeTextCase{59.5, "59s "},               // 60 seconds show as 59
                                           TimeTextCase{0.5, "0s "},                 // halves go to even
                                           TimeTextCase{1.5, "2s "}));

TEST(PauseResume, TimeTextIsInTheCurrentLanguage) {
  Localisation texts(TUBER_SOURCE_DIR "/data/i18n");
  ASSERT_TRUE(texts.readTables());
  // The language is chosen after the tables are read. The split into parts stays the same and only
  // the unit letters change.
  ASSERT_TRUE(texts.setLanguage("Russian"));
  EXPECT_EQ(TranslateToTime(3661, texts), "1ч 1м 1с ");
}

// ---- the come-back reward ----

struct AwayCase {
  // Negative when the clock was set back between pause and resume.
  double seconds;
  bool offered;
  const char* amount;  // at a rate of 12.5 comrades a second
  // Left empty, like the amount, in rows without an offer, because the test returns before it
  // compares them.
  const char* time;
};

// Within this namespace the name hides tt::ComeBack, the window's owner class, so code here that
// needs that class must qualify it.
class ComeBack : public ::testing::TestWithParam<AwayCase> {};

TEST_P(ComeBack, OffersRateTimesSecondsAfterMoreThanAMinute) {
  const AwayCase& c = GetParam();
  GameHarness game;
  game.frames(1);
  // The rate has to be in place before leaving, since the offer multiplies it by the seconds away:
  // 7200 × 12.5 = 90000, shown as "90K".
  game.manager().comradesOwner.ShowRate("12.5");
  // The rows for 60 and 61 s sit right at the limit, so the absence starts on a whole second.
  game.toWholeSecond();
  game.away(c.seconds);
  game.seconds(1.5);
  // The window's node exists either way; a horizontal scale of 1 means open and 0 means closed.
  EXPECT_EQ(game.node("ComeBack").scale().x, c.offered ? 1 : 0);
  if (!c.offered) {
    EXPECT_EQ(game.text("ComeBack_money"), "0");
    return;
  }
  EXPECT_EQ(game.text("ComeBack_money"), c.amount);
  EXPECT_EQ(game.text("ComeBack_time"), c.time);
  EXPECT_TRUE(game.node("ComeBack").animator()->getBool("isOpen"));
}

INSTANTIATE_TEST_SUITE_P(PauseResume, ComeBack,
                         ::testing::Values(AwayCase{30, false, "", ""}, AwayCase{60, false, "", ""},
                                           AwayCase{61, true, "762 ", "1m 1s "},
                                           AwayCase{7200, true, "90K", "2h 0m 0s "},
                                           AwayCase{90061, true, "1.126M", "1d 1h 1m 1s "},
                                           // the clock set back: no time away at all
                                           AwayCase{-3600, false, "", ""}, AwayCase{-61, false, "", ""}));

TEST(PauseResume, ComeBackWindowOpensOneSecondAfterTheResume) {
  GameHarness game;
  game.frames(1);
  game.away(7200);
  // The checks at 0.9 s and 1.1 s enclose the one-second delay from both sides.
  game.seconds(0.9);
  EXPECT_EQ(game.node("ComeBack").scale().x, 0);
  game.seconds(0.2);
  EXPECT_EQ(game.node("ComeBack").scale().x, 1);
  // Sounds played up to the opening are dropped, so the clip found below was started by the open
  // window, within 1.45 s of the resume.
  game.services().audio.clear();
  game.seconds(0.35);
  ASSERT_FALSE(game.services().audio.played().empty());
  EXPECT_EQ(game.services().audio.played().back().clip, "reward");
}

TEST(PauseResume, TheComeBackAmountIsClaimedOnce) {
  GameHarness game;
  game.frames(1);
  game.manager().comradesOwner.ShowRate("12.5");
  game.setComrades("10K");
  game.away(7200);
  game.seconds(1.5);
  EXPECT_FALSE(game.node("ComeBack_close").activeSelf());
  EXPECT_FALSE(game.node("ComeBack_claimed").activeSelf());

  // The expected total is built from the text read just before the tap. No frame runs between the
  // two reads, so the ticker cannot add to the difference.
  const std::string before = game.text("All_comrades");  // the ticker has added a few since
  ASSERT_TRUE(game.tap("ComeBack_claim"));
  const std::string after = game.text("All_comrades");
  EXPECT_EQ(after, ForConvertNumbers::FormatMoney(before, "90K"));
  // Sums drop trailing zeros, so an exact 100K would read "100K" and fail this prefix. It holds
  // when the ticker has added a few comrades, fewer than ten, to the 10K.
  EXPECT_TRUE(after.starts_with("100.00")) << after;
  EXPECT_TRUE(game.node("ComeBack_claimed").activeSelf());
  EXPECT_TRUE(game.node("ComeBack_close").activeSelf());
  EXPECT_FALSE(game.node("ComeBack").animator()->getBool("isOpen"));

  // After the refused tap the handler is also called directly, past the button, and the total
  // still must not change.
  EXPECT_FALSE(game.tap("ComeBack_claim"));
  (void)game.scene().invoke(game.node("Main Camera"), "GamesManager.CloseComeBack");
  EXPECT_EQ(game.text("All_comrades"), after);

  ASSERT_TRUE(game.tap("ComeBack_close"));
  EXPECT_EQ(game.node("ComeBack").scale().x, 0);
}

TEST(PauseResume, ColdStartOffersTheComeBackToo) {
  GameHarness game;
  game.frames(1);
  game.toWholeSecond();
  // No rate is set here, so the new start pays the base rate: 7200 s at one a second.
  game.restartAfter(7200);
  game.seconds(1.1);
  EXPECT_EQ(game.text("ComeBack_money"), "7.2K");  // the base rate of one a second
  EXPECT_EQ(game.node("ComeBack").scale().x, 1);
}

TEST(PauseResume, UnreadableCloseTimeOffersNothing) {
  GameHarness game({.start = false});
  game.store().setString(keys::kCloseTime, "yesterday");
  game.start();
  game.seconds(1.5);
  // The flag is set although the unreadable time led to no offer.
  EXPECT_TRUE(game.manager().comeBackOwner.isOpenSuper);
  EXPECT_EQ(game.node("ComeBack").scale().x, 0);

  game.away(7200);
  game.seconds(1.5);
  EXPECT_EQ(game.text("ComeBack_money"), "7.2K");  // the pause wrote a readable time
}

// ---- saving and offline production ----

TEST(PauseResume, PauseSavesTheTableAndFlushes) {
  GameHarness game;
  game.frames(1);
  game.setPotato(2, "3M");
  // The count is written into the label alone, so the stored "12" shows that pause takes it from
  // the label's text.
  game.label("Card_1/All_count_object").setText("12");
  // A higher commit count after the pause shows that the values were flushed to the medium and not
  // just set in the store.
  const int commits = game.medium().commits;
  game.app().pause();

  const state::Store& store = game.store();
  EXPECT_GT(game.medium().commits, commits);
  EXPECT_EQ(store.getString(keys::kCloseTime), state::formatTimeStamp(game.services().clock.now()));
  EXPECT_EQ(store.getString(keys::currentPotato("All_potato_2")), "3M");
  EXPECT_EQ(store.getString(keys::currentPotato("All_potato_1")), "0");
  EXPECT_EQ(store.getString(keys::allCount("Card_1")), "12");
  EXPECT_EQ(store.getString(keys::isNowOpen("Card_1")), "yes");
  // A producer that is not shown still gets its count saved, but its open mark stays empty.
  EXPECT_EQ(store.getString(keys::allCount("Card_2")), "0");  // not shown
  EXPECT_EQ(store.getString(keys::isNowOpen("Card_2")), "");
  EXPECT_EQ(store.getString(keys::discountText("Card_1")), "x1");
  EXPECT_EQ(store.getString(keys::chanceText("Card_1")), "1%");
  EXPECT_EQ(store.getString(keys::isOpen("Card_2")), "");
}

TEST(PauseResume, QuitMarksShownProducersOpen) {
  GameHarness game({.start = false});
  game.store().setString(keys::openBiom(2), "yes");
  game.start();
  game.frames(1);
  // Unlike a pause, quitting schedules no reminders. It marks Card_11, shown because biome 2 is
  // open, and leaves the hidden Card_12 unmarked.
  game.app().quit();
  EXPECT_EQ(game.store().getString(keys::isOpen("Card_11")), "yes");
  EXPECT_EQ(game.store().getString(keys::isOpen("Card_12")), "");
  EXPECT_TRUE(game.services().notifications.scheduled().empty());
}

TEST(PauseResume, AutoProducersProduceWhileAway) {
  GameHarness game({.start = false});
  game.store().setString(keys::isAuto("Card_1"), "yes");
  game.start();
  game.frames(1);
  game.app().pause();
  const std::string before = game.text("All_potato_1");
  game.services().clock.advance(100);
  game.app().resume();
  // 100 s at one unit a second: the whole time counts, whatever the cycle had run.
  EXPECT_EQ(game.manager().comeBackOwner.workCount, "100 ");
  // Only the leading digits are compared, so whatever follows the 100 in the stored text does not
  // matter.
  EXPECT_EQ(game.store().getString(keys::allCount("All_potato_1")).substr(0, 3), "100");
  EXPECT_NE(game.text("All_potato_1"), before);
}

TEST(PauseResume, NoOfflineProductionForAMinuteOrABackwardClock) {
  // Exactly 60 s is still too short, and a clock set back counts as no time. In both cases
  // workTime ends at 0 and not at the raw difference.
  for (double away : {60.0, -7200.0}) {
    SCOPED_TRACE(away);
    GameHarness game({.start = false});
    game.store().setString(keys::isAuto("Card_1"), "yes");
    game.start();
    game.frames(1);
    game.toWholeSecond();
    game.app().pause();
    const std::string potato = game.text("All_potato_1");
    const std::string counter = game.store().getString(keys::allCount("All_potato_1"));
    game.services().clock.advance(away);
    game.app().resume();
    EXPECT_EQ(game.text("All_potato_1"), potato);
    EXPECT_EQ(game.store().getString(keys::allCount("All_potato_1")), counter);
    EXPECT_EQ(game.manager().comeBackOwner.workTime, 0);
  }
}

// ---- reminders ----

TEST(Reminders, ScheduleByTheHourOfLeaving) {
  struct Case {
    int hour;
    int first;
    int firstDaily;
  };
  // Leaving before ten moves the first reminder to 22:00 and the daily ones to 10:00: from 8, 8 +
  // 14 = 22 and 8 + 26 = 34, which is 10:00 the next day. From ten on the distances are a plain 12
  // and 24 hours.
  for (const Case& c : {Case{8, 14, 26}, Case{0, 22, 34}, Case{9, 13, 25}, Case{10, 12, 24}, Case{15, 12, 24},
                        Case{23, 12, 24}}) {
    SCOPED_TRACE(c.hour);
    const ReturnReminders schedule = ReturnReminderHours(c.hour);
    EXPECT_EQ(schedule.firstHours, c.first);
    ASSERT_EQ(schedule.dailyHours.size(), 31u);
    for (std::size_t day = 0; day < 31; ++day) EXPECT_EQ(schedule.dailyHours[day], c.firstDaily + 24 * int(day));
  }
  // The last of 31 daily reminders lies 30 days after the first: 24 + 720 = 744, or 26 + 720 = 746
  // when leaving at 8.
  EXPECT_EQ(ReturnReminderHours(15).dailyHours.back(), 744);
  EXPECT_EQ(ReturnReminderHours(8).dailyHours.back(), 746);
}

TEST(Reminders, PauseAtHalfPastEightRemindsAtHalfPastTenAtNightThenEveryMorning) {
  GameHarness game({.now = {2024, 3, 10, 8, 30, 0, 0}});
  game.app().pause();
  const auto& scheduled = game.services().notifications.scheduled();
  // One first reminder and 31 daily ones, in that order; the indexes below depend on it.
  ASSERT_EQ(scheduled.size(), 32u);
  EXPECT_EQ(scheduled[0].notification.fireTime, (state::LocalDateTime{2024, 3, 10, 22, 30, 0, 0}));
  const auto& texts = game.services().localisation;
  EXPECT_EQ(scheduled[0].notification.title, texts.text("Localization.push_head_2"));
  EXPECT_EQ(scheduled[0].notification.text, texts.text("Localization.push_tittled_2"));
  // Guards against a title that is merely the text's own key.
  EXPECT_NE(scheduled[0].notification.title, "Localization.push_head_2");
  EXPECT_EQ(scheduled[0].notification.smallIcon, "thief");
  EXPECT_EQ(scheduled[0].channel, "0");
  EXPECT_EQ(scheduled[1].notification.fireTime, (state::LocalDateTime{2024, 3, 11, 10, 30, 0, 0}));
  EXPECT_EQ(scheduled[1].notification.title, texts.text("Localization.push_head_4"));
  EXPECT_EQ(scheduled[1].notification.largeIcon, "clock");
  // 746 hours are 31 days and 2 hours, so 8:30 on 10 March leads to 10:30 on 10 April.
  EXPECT_EQ(scheduled[31].notification.fireTime, (state::LocalDateTime{2024, 4, 10, 10, 30, 0, 0}));
  EXPECT_EQ(game.store().getString(keys::kNotifMore12), "yes");
  EXPECT_EQ(game.store().getString(keys::kNotifMore24), "yes");

  // Coming back cancels everything the pause scheduled, so no reminder fires while the game is in
  // use.
  game.app().resume();
  EXPECT_TRUE(game.services().notifications.scheduled().empty());
}

TEST(Reminders, PauseAtThreeInTheAfternoon) {
  GameHarness game({.now = {2024, 3, 10, 15, 0, 0, 0}});
  game.app().pause();
  const auto& scheduled = game.services().notifications.scheduled();
  ASSERT_EQ(scheduled.size(), 32u);
  // Twelve hours after 15:00 is 03:00, and it stays there: these reminders are not moved out of
  // the night as the mission and chest ones are.
  EXPECT_EQ(scheduled[0].notification.fireTime, (state::LocalDateTime{2024, 3, 11, 3, 0, 0, 0}));
  EXPECT_EQ(scheduled[1].notification.fireTime, (state::LocalDateTime{2024, 3, 11, 15, 0, 0, 0}));
  EXPECT_EQ(scheduled[31].notification.fireTime, (state::LocalDateTime{2024, 4, 10, 15, 0, 0, 0}));
}

TEST(Reminders, SwitchedOffMeansNoneAndNoFlags) {
  GameHarness game({.start = false});
  // Stored before the start, so the game opens with reminders already switched off. The pause then
  // leaves both flags unset as well.
  game.store().setString(keys::kNotification, "no");
  game.start();
  game.app().pause();
  EXPECT_TRUE(game.services().notifications.scheduled().empty());
  EXPECT_EQ(game.store().getString(keys::kNotifMore12), "");
  EXPECT_EQ(game.store().getString(keys::kNotifMore24), "");
}

TEST(Reminders, StartCancelsAllAndRegistersTheChannel) {
  GameHarness game;
  // Read before any frame has run: the start itself cancels old reminders, while the channel is
  // registered only by a later frame.
  EXPECT_EQ(game.services().notifications.cancelCount(), 1);
  EXPECT_TRUE(game.services().notifications.channels().empty());  // one frame later
  game.frames(2);
  ASSERT_EQ(game.services().notifications.channels().size(), 1u);
  const NotificationChannel& channel = game.services().notifications.channels()[0];
  EXPECT_EQ(channel.id, "0");
  EXPECT_EQ(channel.name, "Default Channel");
  EXPECT_EQ(channel.description, "Generic notifications");
  EXPECT_EQ(channel.importance, 4);
}

}  // namespace
}  // namespace tt::testing
