// The calls' owner without a game: what answering each kind of call gives,
// what it stamps in the store, and what it asks of the rest of the game.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "comrades/Calls.h"
#include "comrades/Comrades.h"
#include "economy/Wallet.h"
#include "platform/Random.h"
#include "platform/headless/HeadlessClock.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;
using comrades::CallingMode;

// Answers calls against a host that writes down what it is asked for instead of doing it. A test
// builds a fresh fixture, sets the player's level in the store, calls Give with a mode, then reads
// the host's lists, the wallet and the two stamp keys. Offer modes record a video with its amount;
// gift modes hand something over at once. The wallet, the comrades and the calls share one store,
// so it must be filled before Give runs.
struct RecordingHost : comrades::CallsHost {
  struct Offer {
    bool oi;
    std::string amount;
  };
  std::vector<Offer> offers;
  std::map<int, std::string> outputs;  // biome index -> its first producer's shown output
  std::vector<std::pair<int, std::string>> resources;
  int achievements = 0;

  void OfferCallVideo(bool oi, const std::string& amount) override { offers.push_back({oi, amount}); }
  // An index missing from the map stands for a biome whose producer is not there; the resource
  // gift must then give nothing.
  std::optional<std::string> FirstProducerOutput(int biomeIndex) const override {
    const auto found = outputs.find(biomeIndex);
    if (found == outputs.end()) return std::nullopt;
    return found->second;
  }
  void GiveResource(int biomeIndex, const std::string& amount, Node*) override {
    resources.emplace_back(biomeIndex, amount);
  }
  void FlyComradesToTotal(Node&, std::string) override { ADD_FAILURE() << "no call on the screen, nothing flies"; }
  void ComradesAchievementReached() override { ++achievements; }
};

struct CallsFixture {
  RecordingHost host;
  state::Store store;
  economy::Wallet wallet;
  comrades::Comrades comrades;
  platform::HeadlessClock clock;
  std::uint32_t draw = 0;
  // The lambda reads draw at each call, so a test can set it after the fixture is built. It
  // captures this, so a fixture must not be copied or moved.
  platform::Random random{[this] { return draw; }};
  comrades::Calls calls;

  CallsFixture() {
    wallet.Load(store);
    comrades.Open(store, nullptr, wallet);
    calls.Bind(host, comrades, store, clock, random);
    calls.dropOI = {"25", "50", "75"};
  }
};

TEST(CallsOwner, AnOIOfferIsTheLevelsEntryAndTheLastOnePastTheEnd) {
  struct Case {
    int level;
    const char* amount;
  };
  // Level n takes entry n - 1: level 3 reads index 2, "75". Level 0 is held at the first entry and
  // level 40 at the last, so neither reads outside the list of three.
  for (const Case c : {Case{0, "25"}, Case{1, "25"}, Case{3, "75"}, Case{40, "75"}}) {
    CallsFixture f;
    f.store.setInt(keys::kLevelPlayer, c.level);
    f.calls.Give(CallingMode::time_oi);
    ASSERT_EQ(f.host.offers.size(), 1u) << c.level;
    EXPECT_TRUE(f.host.offers[0].oi);
    EXPECT_EQ(f.host.offers[0].amount, c.amount) << c.level;
    // An offer stamps the ads key and leaves the other empty; the gifts below do the reverse.
    EXPECT_FALSE(f.store.getString(keys::kLastCallAds).empty()) << "an answered offer is stamped";
    EXPECT_TRUE(f.store.getString(keys::kLastCallNoAds).empty());
  }
}

TEST(CallsOwner, AComradesOfferIsTheRateTimesTheLevelTimesTwoHundredAndPaysNothingYet) {
  CallsFixture f;
  f.store.setInt(keys::kLevelPlayer, 3);
  f.calls.Give(CallingMode::time_comrades);
  ASSERT_EQ(f.host.offers.size(), 1u);
  EXPECT_FALSE(f.host.offers[0].oi);
  EXPECT_EQ(f.host.offers[0].amount, f.comrades.CallOffer());
  // The fixture's rate is the base 1, so level 3 gives 1 × 3 × 200 = 600.
  EXPECT_EQ(f.host.offers[0].amount, "600 ") << "a suffix number below a thousand ends in a blank";
  EXPECT_EQ(f.wallet.Comrades(), "0") << "the video pays, not the answer";
}

TEST(CallsOwner, AResourceGiftIsADrawnOpenBiomesOutputTimesThirtyPerLevel) {
  CallsFixture f;
  f.store.setInt(keys::kLevelPlayer, 2);
  f.store.setString(keys::openBiom(2), "yes");
  f.store.setString(keys::openBiom(3), "yes");
  // Indexes start at 0, so index 2 is biome 3, and 5 × 30 × level 2 = 300. Index 1 has no output,
  // so a draw landing one too low would leave the list empty.
  f.host.outputs = {{0, "1"}, {2, "5"}};
  f.draw = 2;  // the top end: biome 1 and both bought biomes can be drawn
  f.calls.Give(CallingMode::time_potato);
  ASSERT_EQ(f.host.resources.size(), 1u);
  EXPECT_EQ(f.host.resources[0].first, 2);
  EXPECT_EQ(f.host.resources[0].second, "300 ");
  EXPECT_FALSE(f.store.getString(keys::kLastCallNoAds).empty());
  EXPECT_TRUE(f.store.getString(keys::kLastCallAds).empty());
  EXPECT_TRUE(f.host.offers.empty());
}

TEST(CallsOwner, AResourceGiftOfABiomeWithoutItsProducerGivesNothing) {
  CallsFixture f;
  f.host.outputs = {{1, "5"}};
  f.draw = 0;  // biome 1; no bought biome, so nothing else can be drawn
  f.calls.Give(CallingMode::time_potato);
  EXPECT_TRUE(f.host.resources.empty());
  // The call counts as answered although nothing was given, so the stamp is still written.
  EXPECT_FALSE(f.store.getString(keys::kLastCallNoAds).empty());
}

TEST(CallsOwner, AComradesGiftCreditsAndCountsTheComradesAndReportsTheAchievementOnceReached) {
  CallsFixture f;
  f.store.setInt(keys::kLevelPlayer, 4);
  f.calls.Give(CallingMode::time_comrades_2);
  EXPECT_EQ(f.wallet.Comrades(), f.comrades.CallGift());
  EXPECT_EQ(f.store.getString(keys::kAchivComrades), f.comrades.CallGift());
  EXPECT_EQ(f.host.achievements, 0);
  EXPECT_FALSE(f.store.getString(keys::kLastCallNoAds).empty());

  // The lifetime count is put at the threshold by hand; the small gift on top keeps it reached, so
  // the second answer reports what the first did not.
  f.store.setString(keys::kAchivComrades, "10QQ");
  f.calls.Give(CallingMode::time_comrades_2);
  EXPECT_EQ(f.host.achievements, 1);
}

TEST(CallsOwner, AnsweringWithoutACallOnTheScreenDoesNothing) {
  CallsFixture f;
  f.calls.Answer();
  EXPECT_FALSE(f.calls.state.isCall);
  EXPECT_TRUE(f.host.offers.empty());
  EXPECT_TRUE(f.store.getString(keys::kLastCallAds).empty());
}

}  // namespace
}  // namespace tt::testing
