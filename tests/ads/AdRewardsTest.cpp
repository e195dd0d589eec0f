// The rewarded videos without the game: each entry point names its reward
// and the service's rewarded event pays that one once, a video closed or
// left before its reward pays nothing, the boost adds its hours, and the ad
// buttons follow the loaded video. The owner works on a memory store and the
// headless advertising service; its host records what it asks of the game,
// and a bare scene runs the boost's wait.

#include "ads/AdRewards.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "comrades/Comrades.h"
#include "economy/Wallet.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessServices.h"
#include "state/Keys.h"

namespace tt::ads {
namespace {

namespace keys = state::keys;

class Runner : public Component {};

class RecordingHost : public AdsHost {
 public:
  explicit RecordingHost(Runner*& runner) : runner_(runner) {}

  std::vector<Node*> opened, closed;
  std::vector<std::pair<FlyingReward, std::string>> flights;
  std::vector<std::pair<std::string, std::string>> missions;
  std::vector<Node*> freeCards;
  int achievements = 0, bonusRecomputes = 0;

  void OpenWindow(Node* window) override { opened.push_back(window); }
  void CloseWindow(Node* window) override { closed.push_back(window); }
  void CloseAllTabs() override {}
  void RunSequence(Sequence sequence) override { runner_->StartCoroutine(std::move(sequence)); }
  void FlyReward(FlyingReward reward, std::string amount) override { flights.emplace_back(reward, amount); }
  void isMission(std::string name, std::string count) override { missions.emplace_back(name, count); }
  void ComradesAchievementReached() override { ++achievements; }
  void RecomputeProducerBonuses() override { ++bonusRecomputes; }
  void GiveFreeCard(Node* pressed) override { freeCards.push_back(pressed); }

 private:
  Runner*& runner_;
};

class AdRewardsTest : public ::testing::Test {
 protected:
  platform::HeadlessServices headless;
  Scene scene{headless.services};
  Runner* runner = nullptr;
  RecordingHost host{runner};
  economy::Wallet wallet;
  comrades::Comrades comradesOwner;
  comrades::CallState call;
  AdRewards ads;
  Node* offerWindow = nullptr;
  Node* shopButton = nullptr;

  void SetUp() override {
    scene.load([&](Scene& s) {
      runner = &s.createNode("Manager").addComponent<Runner>();
      offerWindow = &s.createNode("WatchAd");
      shopButton = &s.createNode("Card_free_ad");
    });
    wallet.Load(headless.store);
    comradesOwner.Open(headless.store, &headless.localisation, wallet);
    ads.view.watchAd.window = offerWindow;
    ads.Bind(host, wallet, comradesOwner, headless.services, call);
    ads.StartAdvertising();
  }

  // An answered call's offer of `amount`, watched with a video loaded.
  void WatchCallVideo(comrades::CallingMode mode, const std::string& amount) {
    call.call_mode = mode;
    ads.OfferCallVideo(mode == comrades::CallingMode::time_oi, amount);
    headless.ads.completeLoad();
    ads.WatchAd();
  }
  void WatchBoostVideo() {
    headless.ads.completeLoad();
    ads.WatchPowerAds();
    for (int i = 0; i < 40; ++i) scene.frame(0.1f);  // the 3 s wait
    ASSERT_TRUE(headless.ads.showing());
    headless.ads.finishShow();
  }
  bool nothingPending() const {
    const AdRewards::Pending& p = ads.pending();
    return !p.ads_calling_oi && !p.ads_calling_comrades && !p.ads_power && !p.ads_freeCard;
  }
};

TEST_F(AdRewardsTest, ACallsOIVideoPaysItsAmountOnceIntoTheWalletAndTheMissionCounter) {
  WatchCallVideo(comrades::CallingMode::time_oi, "150");
  EXPECT_EQ(host.opened, std::vector<Node*>{offerWindow});
  EXPECT_EQ(host.closed, std::vector<Node*>{offerWindow});
  EXPECT_TRUE(ads.pending().ads_calling_oi);
  headless.ads.finishShow();
  EXPECT_EQ(wallet.Balance(economy::Currency::OI), 150);
  EXPECT_EQ(headless.store.getString(keys::kAllOI), "150");
  ASSERT_EQ(host.missions.size(), 1u);
  EXPECT_EQ(host.missions[0], std::make_pair(std::string(keys::kAllOIAllCount), std::string("150")));
  ASSERT_EQ(host.flights.size(), 1u);
  EXPECT_EQ(host.flights[0].first, FlyingReward::OI);
  EXPECT_TRUE(nothingPending());

  headless.ads.fireRewarded({});  // the service reports the same reward again
  EXPECT_EQ(wallet.Balance(economy::Currency::OI), 150);
  EXPECT_EQ(headless.ads.loadRequests(), 2) << "the closed video asks for the next";
}

TEST_F(AdRewardsTest, ACallsComradeVideoAddsToTheComradesAndTheirLifetimeCount) {
  WatchCallVideo(comrades::CallingMode::time_comrades, "2400");
  headless.ads.finishShow();
  EXPECT_EQ(wallet.Comrades(), "2.4K");
  EXPECT_EQ(headless.store.getString(keys::kAchivComrades), "2.4K");
  ASSERT_EQ(host.flights.size(), 1u);
  EXPECT_EQ(host.flights[0], std::make_pair(FlyingReward::Comrades, std::string("2400")));
  EXPECT_EQ(host.achievements, 0);

  WatchCallVideo(comrades::CallingMode::time_comrades, "10QQ");  // the lifetime count reaches its mark
  headless.ads.finishShow();
  EXPECT_EQ(host.achievements, 1);
  EXPECT_TRUE(host.missions.empty()) << "comrades count toward no mission";
}

// Without a video, or for a call whose gift needs none, nothing is shown
// and nothing is owed; the offer is closed either way, once.
TEST_F(AdRewardsTest, NothingIsShownWithoutAVideoOrForAGiftCall) {
  call.call_mode = comrades::CallingMode::time_oi;
  ads.OfferCallVideo(true, "150");
  ads.WatchAd();
  call.call_mode = comrades::CallingMode::time_potato;
  ads.OfferCallVideo(true, "150");
  headless.ads.completeLoad();
  ads.WatchAd();
  ads.WatchAd();  // the offer was answered: a second watch shows nothing either
  headless.ads.unload();
  ads.WatchPowerAds();
  ads.CardBuyAd(shopButton);
  for (int i = 0; i < 40; ++i) scene.frame(0.1f);
  EXPECT_EQ(headless.ads.shows(), 0);
  EXPECT_TRUE(nothingPending());
  EXPECT_EQ(host.closed.size(), 3u);
  EXPECT_EQ(wallet.Balance(economy::Currency::OI), 0);
}

TEST_F(AdRewardsTest, LeavingTheGameDropsACallsRewardButTheFreeCardIsStillPaid) {
  WatchCallVideo(comrades::CallingMode::time_oi, "150");
  headless.ads.fireLeftApplication();
  headless.ads.finishShow();
  EXPECT_EQ(wallet.Balance(economy::Currency::OI), 0);
  EXPECT_TRUE(host.missions.empty());

  headless.ads.completeLoad();
  ads.CardBuyAd(shopButton);
  EXPECT_EQ(ads.freeButtonCard(), shopButton);
  headless.ads.fireLeftApplication();
  headless.ads.finishShow();
  EXPECT_EQ(host.freeCards, std::vector<Node*>{shopButton});
}

TEST_F(AdRewardsTest, AVideoClosedBeforeItsRewardOwesNothingLater) {
  WatchCallVideo(comrades::CallingMode::time_oi, "150");
  headless.ads.finishShow(/*reward=*/false);
  EXPECT_TRUE(nothingPending());
  headless.ads.fireRewarded({});
  EXPECT_EQ(wallet.Balance(economy::Currency::OI), 0);
}

// Two boost videos: the first starts four hours and the bonuses change; the
// second adds four more counted from the first start.
TEST_F(AdRewardsTest, EachBoostVideoAddsFourHoursToTheBoostThatRuns) {
  WatchBoostVideo();
  EXPECT_EQ(headless.store.getInt(keys::kPowerAds), 1);
  EXPECT_EQ(headless.store.getInt(keys::offerTimer(keys::kCommercial)), 240);
  EXPECT_EQ(headless.store.getString(keys::kCommercial), "yes");
  const std::string started = headless.store.getString(keys::offerTime(keys::kCommercial));
  EXPECT_NE(started, "");
  EXPECT_EQ(host.bonusRecomputes, 1);

  WatchBoostVideo();
  EXPECT_EQ(headless.store.getInt(keys::offerTimer(keys::kCommercial)), 480);
  EXPECT_EQ(headless.store.getString(keys::offerTime(keys::kCommercial)), started);
  EXPECT_EQ(host.bonusRecomputes, 1);
  EXPECT_TRUE(nothingPending());
}

TEST_F(AdRewardsTest, TheAdButtonsLookAvailableOnlyWhileAVideoIsLoaded) {
  Node* watch = &scene.createNode("Commercial_watch");
  watch->addImage().setPicture("Buy_on");
  Node* plain = &scene.createNode("Tagged_without_picture");
  ads.CollectAdButtons({watch, plain});
  ASSERT_EQ(ads.view.buttons.size(), 1u);
  ads.RefreshAdButtons();
  EXPECT_EQ(watch->image()->picture(), "Buy_off");
  EXPECT_FALSE(watch->image()->acceptsTaps());
  headless.ads.completeLoad();
  ads.RefreshAdButtons();
  EXPECT_EQ(watch->image()->picture(), "Buy_on");
  EXPECT_TRUE(watch->image()->acceptsTaps());
}

}  // namespace
}  // namespace tt::ads
