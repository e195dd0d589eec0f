// The reminders of a mission an auto producer finishes and of the free chest,
// and the rules that place them in whole hours out of the night.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lifecycle/ReminderSchedule.h"
#include "state/Keys.h"
#include "state/TimeStamp.h"
#include "support/GameHarness.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;

TEST(ReminderHours, WholeHoursRoundUpWithinTheMonth) {
  struct Case {
    double seconds;
    std::optional<int> hours;
  };
  for (const Case& c : {Case{1, 1}, Case{3600, 1}, Case{3601, 2}, Case{37000, 11}, Case{744.0 * 3600, 744},
                        Case{744.0 * 3600 + 1, std::nullopt}, Case{0, std::nullopt}, Case{-5, std::nullopt},
                        Case{1e300 * 1e300, std::nullopt}, Case{0.0 / 0.0, std::nullopt}}) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(HoursUntilDone(c.seconds), c.hours);
  }
}

TEST(ReminderHours, NightHoursMoveOnToTen) {
  struct Case {
    int hourNow;
    int hours;
    int moved;
  };
  for (const Case& c : {Case{12, 3, 3},      // 15:00 stays
                        Case{20, 3, 3},      // 23:00 stays
                        Case{23, 1, 11},     // 00:00 → 10:00
                        Case{20, 11, 14},    // 07:00 → 10:00
                        Case{8, 1, 2},       // 09:00 today → 10:00
                        Case{9, 1, 1},       // 10:00 is day
                        Case{12, 44, 46}}) { // 08:00 two days on → 10:00
    SCOPED_TRACE(::testing::Message() << c.hourNow << " + " << c.hours);
    EXPECT_EQ(OutOfNightHours(c.hourNow, c.hours), c.moved);
  }
}

// Fire times of one kind, to the second (the frames before leaving add a few
// milliseconds to the leaving time).
std::vector<state::LocalDateTime> firesOf(GameHarness& game, std::string_view icon) {
  std::vector<state::LocalDateTime> fires;
  for (const auto& s : game.services().notifications.scheduled()) {
    if (s.notification.smallIcon != icon) continue;
    state::LocalDateTime fire = s.notification.fireTime;
    fire.millisecond = 0;
    fires.push_back(fire);
  }
  return fires;
}

// The first mission counts the first biome's potato up to 270K; the first
// producer in auto mode makes one a second, so it finishes 270 000 s (75 h)
// after leaving.
TEST(AwayReminders, MissionOfAnAutoProducerAtTheHourItCompletes) {
  struct Case {
    state::LocalDateTime leave;
    state::LocalDateTime fire;
  };
  for (const Case& c : {Case{{2024, 3, 10, 12, 0, 0, 0}, {2024, 3, 13, 15, 0, 0, 0}},
                        // 75 h from 02:00 is 05:00, which waits for 10:00
                        Case{{2024, 3, 10, 2, 0, 0, 0}, {2024, 3, 13, 10, 0, 0, 0}}}) {
    SCOPED_TRACE(c.leave.hour);
    GameHarness game({.now = c.leave, .start = false});
    game.store().setString(keys::isAuto("Card_1"), "yes");
    game.start();
    game.frames(2);
    game.app().pause();
    EXPECT_EQ(firesOf(game, "mission"), std::vector<state::LocalDateTime>{c.fire});
    EXPECT_EQ(game.store().getString(keys::kNotifMission), "yes");
  }
}

TEST(AwayReminders, NoMissionReminderWithoutAnAutoProducer) {
  GameHarness game;
  game.frames(2);
  game.app().pause();
  EXPECT_TRUE(firesOf(game, "mission").empty());
  EXPECT_EQ(game.store().getString(keys::kNotifMission), "");
}

TEST(AwayReminders, FreeChestAtTheHourItOpensAgain) {
  struct Case {
    state::LocalDateTime leave;
    double minutesLeft;
    std::optional<state::LocalDateTime> fire;
  };
  for (const Case& c : {Case{{2024, 3, 10, 12, 0, 0, 0}, 150, state::LocalDateTime{2024, 3, 10, 15, 0, 0, 0}},
                        // 02:30 is night: 10:30
                        Case{{2024, 3, 10, 23, 30, 0, 0}, 180, state::LocalDateTime{2024, 3, 11, 10, 30, 0, 0}},
                        // the period is over: the chest waits already
                        Case{{2024, 3, 10, 12, 0, 0, 0}, -10, std::nullopt}}) {
    SCOPED_TRACE(c.minutesLeft);
    GameHarness game({.now = c.leave, .start = false});
    const int period = 240;
    const auto startStamp = state::fromCivilMilliseconds(
        state::toCivilMilliseconds(c.leave) - static_cast<std::int64_t>((period - c.minutesLeft) * 60'000));
    game.store().setString(keys::kChestFree, "yes");
    game.store().setInt(keys::offerTimer(keys::kChestFree), period);
    game.store().setString(keys::offerTime(keys::kChestFree), state::formatTimeStamp(startStamp));
    game.start();
    game.frames(2);
    game.app().pause();
    const auto fires = firesOf(game, "chest");
    if (c.fire) {
      EXPECT_EQ(fires, std::vector<state::LocalDateTime>{*c.fire});
    } else {
      EXPECT_TRUE(fires.empty());
    }
  }
}

TEST(AwayReminders, SwitchedOffSendsNeitherNorWritesTheirFlags) {
  GameHarness game({.start = false});
  game.store().setString(keys::kNotification, "no");
  game.store().setString(keys::isAuto("Card_1"), "yes");
  game.store().setString(keys::kChestFree, "yes");
  game.store().setInt(keys::offerTimer(keys::kChestFree), 240);
  game.store().setString(keys::offerTime(keys::kChestFree), state::formatTimeStamp(game.services().clock.now()));
  game.start();
  game.frames(2);
  game.app().pause();
  EXPECT_TRUE(game.services().notifications.scheduled().empty());
  EXPECT_EQ(game.store().getString(keys::kNotifMission), "");
  EXPECT_EQ(game.store().getString(keys::kNotifChest), "");
}

}  // namespace
}  // namespace tt::testing
