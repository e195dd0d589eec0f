// Clock trips: while the game is played the device clock is moved away
// (back a day, on a year, to 2038, to 9999) and put right again, three times,
// through resumes and restarts alike. Every free reward the timed offers
// hand out (a free chest taken, the card offers drawn anew, a weekly special
// drawn anew) is counted against real time: never more than one a period.
// A forward jump ends a running period once, as real time away would; the
// return and the trips after it give nothing more.

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "shop/ShopFixture.h"
#include "state/TimeStamp.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;
using state::LocalDateTime;

constexpr std::int64_t kMinute = 60 * 1000;
constexpr std::int64_t kFourHours = 240 * kMinute;
constexpr std::int64_t kWeek = 7 * 24 * 60 * kMinute;

struct Trip {
  const char* name;
  // The device clock while away, from real time and the real time since the
  // first trip began.
  LocalDateTime (*away)(std::int64_t real, std::int64_t sinceFirst);
  // Whether the chest and the card offers come again one period after they
  // were last had: a start written far ahead waits for its own clock.
  bool offeredAgainOnTime;
};

void PrintTo(const Trip& trip, std::ostream* out) { *out << trip.name; }

LocalDateTime Civil(std::int64_t ms) { return state::fromCivilMilliseconds(ms); }
std::int64_t Ms(const LocalDateTime& t) { return state::toCivilMilliseconds(t); }

const Trip kTrips[] = {
    {"BackADay", [](std::int64_t real, std::int64_t) { return Civil(real - 24 * 60 * kMinute); }, true},
    {"ForwardAYear", [](std::int64_t real, std::int64_t) { return Civil(real + 366 * 24 * 60 * kMinute); }, false},
    {"To2038", [](std::int64_t, std::int64_t since) { return Civil(Ms({2038, 1, 19, 3, 14, 8, 0}) + since); }, false},
    {"To9999", [](std::int64_t, std::int64_t since) { return Civil(Ms({9999, 12, 31, 18, 0, 0, 0}) + since); }, false},
};

class ClockTrip : public ShopTest, public ::testing::WithParamInterface<Trip> {
 protected:
  struct Offer {
    std::string key;
    std::int64_t period;
    std::string last;
    std::vector<std::int64_t> rewards;  // real times, from the first trip on
  };

  std::int64_t real_ = 0;  // real time, on the same civil scale as the clock
  std::int64_t firstTrip_ = 0;
  Offer chest_{keys::offerTime(keys::kChestFree), kFourHours, {}, {}};
  Offer cards_{keys::offerTime(keys::kCardFree), kFourHours, {}, {}};
  Offer special_{keys::offerTime(keys::kSpecialFree), kWeek, {}, {}};

  void begin() {
    load();
    real_ = Ms(game.services().clock.now());
    collect(false);  // the chest taken, the offers drawn: what the trips start from
    StartBoostVideo(game);
    game.services().ads.finishShow(true);
    real_ = firstTrip_ = Ms(game.services().clock.now());
  }

  // `step` of real time passes with the game paused (or closed), and it
  // comes back with the device clock reading `device` of the real time.
  template <typename Device>
  void comeBack(std::int64_t step, Device device, bool restart) {
    real_ += step;
    const LocalDateTime reading = device(real_);
    const double delta = static_cast<double>(Ms(reading) - Ms(game.services().clock.now())) / 1000;
    if (restart) {
      game.restartAfter(delta);
    } else {
      game.away(delta);
    }
    game.frames(2);
  }

  // The player opens the shop and takes whatever is free.
  void collect(bool counted = true) {
    manager().shopOwner.OpenShop();
    game.frames(2);
    if (store().getString(keys::kChestFree) != "yes") {
      ASSERT_TRUE(game.tap("Chest_free_button"));
      game.frames(2);
      if (counted && open("LootBox")) chest_.rewards.push_back(real_);
      manager().chestClaim.CloseLootBox();
    }
    // The offers' starts are written only when they are drawn anew.
    for (Offer* offer : {&cards_, &special_}) {
      const std::string now = store().getString(offer->key);
      if (now != offer->last && counted) offer->rewards.push_back(real_);
      offer->last = now;
    }
    manager().shopOwner.CloseShop();
    game.seconds(0.5);
  }

  static std::string Listed(const Offer& offer, std::int64_t from) {
    std::string list;
    for (std::int64_t at : offer.rewards) list += " +" + std::to_string((at - from) / kMinute) + "min";
    return offer.key + ":" + list;
  }

  void expectAtMostOneAPeriod(const Offer& offer) {
    std::map<std::int64_t, int> perPeriod;
    for (std::int64_t at : offer.rewards) ++perPeriod[(at - firstTrip_) / offer.period];
    for (const auto& [period, count] : perPeriod)
      EXPECT_LE(count, 1) << "period " << period << " of " << Listed(offer, firstTrip_);
  }
};

TEST_P(ClockTrip, GivesNoMoreThanOneFreeRewardAPeriod) {
  begin();
  const auto away = [this](std::int64_t real) { return GetParam().away(real, real - firstTrip_); };
  const auto right = [](std::int64_t real) { return Civil(real); };
  for (int trip = 0; trip < 3; ++trip) {
    comeBack(30 * kMinute, away, trip % 2 == 0);
    collect();
    comeBack(30 * kMinute, right, trip % 2 != 0);
    collect();
  }
  // One period and a minute after the trips began, with the clock right.
  comeBack(firstTrip_ + kFourHours + kMinute - real_, right, false);
  collect();
  SCOPED_TRACE(::testing::Message() << Listed(chest_, firstTrip_) << "; " << Listed(cards_, firstTrip_) << "; "
                                    << Listed(special_, firstTrip_));
  expectAtMostOneAPeriod(chest_);
  expectAtMostOneAPeriod(cards_);
  expectAtMostOneAPeriod(special_);
  // What was had at the start comes again when its period ends, not later.
  const std::int64_t lastPeriod = (real_ - firstTrip_) / kFourHours;
  auto hadInLastPeriod = [&](const Offer& offer) {
    return !offer.rewards.empty() && (offer.rewards.back() - firstTrip_) / kFourHours == lastPeriod;
  };
  EXPECT_EQ(hadInLastPeriod(chest_), GetParam().offeredAgainOnTime);
  EXPECT_EQ(hadInLastPeriod(cards_), GetParam().offeredAgainOnTime);
  // The boost watched before the trips is over with its four hours.
  EXPECT_EQ(store().getInt(keys::kPowerAds), 0);
  EXPECT_EQ(store().getString(keys::kCommercial), "no");
}

INSTANTIATE_TEST_SUITE_P(ClockTrips, ClockTrip, ::testing::ValuesIn(kTrips),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tt::testing
