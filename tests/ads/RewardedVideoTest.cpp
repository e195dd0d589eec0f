// Each video pays the reward its entry point asked for, once, and only when
// the service reports the reward.

#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "numbers/ForConvertNumbers.h"
#include "state/Keys.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;
using comrades::CallingMode;

// Rings a call of the given kind and answers it.
void AnswerCall(GameHarness& game, CallingMode mode) {
  // A call has to be ringing before it can be answered; a little over 90 seconds of game time is
  // enough, which the next line asserts.
  game.seconds(90.1);
  ASSERT_TRUE(game.manager().calls.call->Ringing());
  // The mode is overwritten after the ring starts and before the tap, so the answer builds its
  // offer from the requested kind, whichever kind the ring had.
  game.manager().calls.state.call_mode = mode;
  ASSERT_TRUE(game.tap("Call"));
}

TEST(RewardedVideo, ACallOfferPaysItsOIWhenTheVideoRewardsAndOnlyThen) {
  GameHarness game;
  LoadVideo(game);
  AnswerCall(game, CallingMode::time_oi);
  game.seconds(0.5);
  EXPECT_EQ(game.node("WatchAd").scale().x, 1);
  EXPECT_EQ(game.text("WatchAd_amount"), "25");
  ASSERT_TRUE(game.tap("WatchAd_watch"));
  EXPECT_TRUE(game.manager().adRewards.pending().ads_calling_oi);
  // Starting the video only marks the reward as pending. The balance stays at 0 until
  // finishShow(true) reports the reward.
  EXPECT_EQ(game.text("All_OI"), "0");
  game.services().ads.finishShow(true);
  EXPECT_EQ(game.text("All_OI"), "25");
  EXPECT_EQ(game.store().getString(keys::kAllOI), "25");
  EXPECT_FALSE(game.manager().adRewards.pending().ads_calling_oi);
  // The next video is asked for at once.
  EXPECT_EQ(game.services().ads.loadRequests(), 2);
}

// The offer of 25 on top of 2147483640 gives 2147483665, which is past the 32-bit maximum of
// 2147483647. A sum held in an int would come out negative, so the total has to be carried in
// something wider.
TEST(RewardedVideo, OIPastTheLargestIntDoesNotWrapAround) {
  GameHarness game({.start = false});
  game.store().setString(keys::kAllOI, "2147483640");
  game.start();
  LoadVideo(game);
  AnswerCall(game, CallingMode::time_oi);
  ASSERT_TRUE(game.tap("WatchAd_watch"));
  game.services().ads.finishShow(true);
  EXPECT_EQ(game.text("All_OI"), "2147483665");
}

// The factors are stored before start() so that the game loads with them. The rate of 3 times 200
// gives the offer of 600, and the text form of that count ends in a space, so the expected string
// must keep it.
TEST(RewardedVideo, ACallOfferOfComradesIsTwoHundredTimesTheRatePerLevel) {
  GameHarness game({.start = false});
  game.store().setInt(keys::groupComrades("Cards_1"), 1);
  game.store().setInt(keys::kCardsAllComrades, 1);
  game.store().setInt(keys::comrades(1), 2);  // rate 1 + 2 = 3
  game.start();
  LoadVideo(game);
  AnswerCall(game, CallingMode::time_comrades);
  EXPECT_EQ(game.text("WatchAd_amount"), "600 ");
  EXPECT_EQ(game.node("WatchAd_reward").image()->picture(), "main_resource_gleen");
  const std::string before = game.text("All_comrades");
  ASSERT_TRUE(game.tap("WatchAd_watch"));
  game.services().ads.finishShow(true);
  // Only a change is asserted for the shown total, not an exact figure; the lifetime count is then
  // compared with the offer through IsMoney because it is stored as formatted text.
  EXPECT_NE(game.text("All_comrades"), before);
  EXPECT_EQ(ForConvertNumbers::IsMoney(game.store().getString(keys::kAchivComrades), "600 "), true);
}

// What a video pays when its events come in an unusual order.
struct EventCase {
  const char* name;
  bool leave;    // the player leaves the game from the video first
  bool reward;   // the service reports the reward
  // These come before finishShow, which reports one more when `reward` is true, and the test
  // always adds a late one. RewardedTwice, with 1 here, therefore sends three events for a single
  // payment.
  int rewards;   // how many rewarded events arrive
  bool paid;
};

class CallVideoEvents : public ::testing::TestWithParam<EventCase> {};

// The pending flag is what limits payment: the first rewarded event consumes it, while leaving the
// game or closing the video without a reward clears it. Events that arrive afterwards find nothing
// owed. A double payment would show as 50 instead of 25.
TEST_P(CallVideoEvents, PayAtMostOnce) {
  const EventCase& c = GetParam();
  GameHarness game;
  LoadVideo(game);
  AnswerCall(game, CallingMode::time_oi);
  ASSERT_TRUE(game.tap("WatchAd_watch"));
  platform::HeadlessAds& ads = game.services().ads;
  if (c.leave) ads.fireLeftApplication();
  // The amount of 1 carried by the event does not set the payment; the offer's own 25 is what gets
  // paid.
  for (int i = 0; i < c.rewards; ++i) ads.fireRewarded({"Reward", 1});
  ads.finishShow(c.reward);
  ads.fireRewarded({"Reward", 1});  // a late report, after the close
  EXPECT_EQ(game.text("All_OI"), c.paid ? "25" : "0");
}

INSTANTIATE_TEST_SUITE_P(
    RewardedVideo, CallVideoEvents,
    ::testing::Values(EventCase{"Rewarded", false, true, 0, true},
                      EventCase{"RewardedTwice", false, true, 1, true},
                      EventCase{"ClosedBeforeItsReward", false, false, 0, false},
                      EventCase{"LeftTheGameThenRewarded", true, true, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The order matters. Leaving the game drops a call's reward but not a free card's, so a free-card
// flag that outlived the first video would be the only one left when the second is rewarded, and
// it would be paid. Closing the first video must clear it.
TEST(RewardedVideo, ALeftoverFreeCardIsNeverPaidForAnotherVideo) {
  GameHarness game;
  LoadVideo(game);
  game.manager().adRewards.CardBuyAd(nullptr);
  game.services().ads.finishShow(false);  // closed before its reward
  LoadVideo(game);
  AnswerCall(game, CallingMode::time_oi);
  ASSERT_TRUE(game.tap("WatchAd_watch"));
  game.services().ads.fireLeftApplication();
  game.services().ads.finishShow(true);
  int copies = 0;
  // The drawn card is not known in advance, so the copies of all 85 cards are summed; one stray
  // grant anywhere makes the total non-zero.
  for (int n = 1; n <= 85; ++n) copies += game.store().getInt(keys::cardCount("Card_" + std::to_string(n)));
  EXPECT_EQ(copies, 0);
  EXPECT_EQ(game.text("All_OI"), "0");
}

// Here the reward arrives while the call to show the video is still running. The pending flag must
// therefore be set before the show, or the event would find nothing to pay and the boost would not
// start.
TEST(RewardedVideo, AServiceThatRewardsInsideShowPaysTheRightReward) {
  GameHarness game;
  game.services().ads.setAutomatic(true);
  game.services().ads.load();
  game.seconds(0.6);
  ASSERT_TRUE(game.tap("Button_ads"));
  ASSERT_TRUE(game.tap("Commercial_watch"));
  game.seconds(3.1);
  EXPECT_EQ(game.store().getInt(keys::kPowerAds), 1);
  EXPECT_EQ(game.store().getInt(keys::offerTimer(keys::kCommercial)), 240);
}

TEST(RewardedVideo, WatchAfterAGiftCallOnlyClosesTheWindow) {
  // Each gift kind gets a fresh game, so neither an earlier call nor an earlier video can affect
  // the second pass.
  for (CallingMode gift : {CallingMode::time_potato, CallingMode::time_comrades_2}) {
    GameHarness game;
    LoadVideo(game);
    AnswerCall(game, gift);
    game.manager().adRewards.WatchAd();
    EXPECT_EQ(game.services().ads.shows(), 0);
    EXPECT_FALSE(game.manager().adRewards.pending().ads_calling_oi || game.manager().adRewards.pending().ads_calling_comrades);
  }
}

// The automatic service can have the next video ready as soon as the first closes, so a lack of
// videos is not what stops the second WatchAd. The offer itself must be used up by the first
// watch; otherwise the balance would reach 50.
TEST(RewardedVideo, OneAnsweredOfferShowsOneVideo) {
  GameHarness game;
  game.services().ads.setAutomatic(true);
  game.services().ads.load();
  AnswerCall(game, CallingMode::time_oi);
  ASSERT_TRUE(game.tap("WatchAd_watch"));
  game.manager().adRewards.WatchAd();  // again, with the window closed
  EXPECT_EQ(game.services().ads.shows(), 1);
  EXPECT_EQ(game.text("All_OI"), "25");
}

TEST(RewardedVideo, NothingLoadedNothingShown) {
  GameHarness game;
  game.seconds(0.6);
  game.manager().adRewards.WatchPowerAds();
  game.manager().adRewards.CardBuyAd(nullptr);
  // This outlasts the boost's three-second wait, so a video that was wrongly scheduled would have
  // been shown before the count is checked.
  game.seconds(3.1);
  EXPECT_EQ(game.services().ads.shows(), 0);
  EXPECT_FALSE(game.tap("Button_ads"));  // the ad button takes no taps
}

struct FreeCardCase {
  int level;
  int copies;
};

class FreeCard : public ::testing::TestWithParam<FreeCardCase> {};

// Follows a free card from the shop button through the video to the grant, the saved flags, the
// shop's bought state and the reward window. The level is stored before start() so that the game
// loads with it.
TEST_P(FreeCard, GrantsCopiesByLevelAndOpensTheProducer) {
  GameHarness game({.start = false});
  game.store().setInt(keys::kLevelPlayer, GetParam().level);
  game.start();
  LoadVideo(game);
  ASSERT_TRUE(game.tap("Button_shop"));
  game.seconds(0.5);
  ASSERT_TRUE(game.tap("Shop_card_free_buy"));
  EXPECT_TRUE(game.manager().adRewards.pending().ads_freeCard);
  game.services().ads.finishShow(true);
  int copies = 0;
  std::string card;
  for (int n = 1; n <= 85; ++n) {
    const std::string name = "Card_" + std::to_string(n);
    // Cards with no copies are skipped, so `card` ends as the drawn one. The window's count is
    // later compared with the whole sum, which holds only if every copy went to that card.
    if (const int c = game.store().getInt(keys::cardCount(name))) {
      copies += c;
      card = name;
    }
  }
  EXPECT_EQ(copies, GetParam().copies);
  EXPECT_EQ(game.store().getString(keys::isOpen(card)), "yes");
  EXPECT_EQ(game.store().getString(keys::isAuto(card)), "yes");
  EXPECT_GE(game.store().getInt(keys::level(card)), 1);
  EXPECT_EQ(game.store().getString(keys::isBuy("Shop_card_free")), "yes");
  EXPECT_FALSE(game.node("Shop_card_free_buy").activeSelf());
  EXPECT_TRUE(game.node("Shop_card_free_bought").activeSelf());

  // The bought-card window shows the card and its copies, and closes by
  // its own control a second later (a fresh game's window had neither).
  EXPECT_EQ(game.node("CardReward").scale().x, 1);
  EXPECT_TRUE(game.shown("CardReward_card"));
  EXPECT_EQ(game.node("CardReward_picture").image()->picture(), card);
  EXPECT_EQ(game.text("CardReward_count"), "x" + std::to_string(GetParam().copies));
  EXPECT_FALSE(game.shown("CardReward_close"));
  game.seconds(1.1);
  ASSERT_TRUE(game.tap("CardReward_close"));
  // Gives the closing animation time to bring the scale down to 0.
  game.seconds(0.5);
  EXPECT_EQ(game.node("CardReward").scale().x, 0);
}

// Levels 9 and 10 sit on either side of the step from 2 copies to 4, so a boundary that is off by
// one fails one of the two cases.
INSTANTIATE_TEST_SUITE_P(RewardedVideo, FreeCard,
                         ::testing::Values(FreeCardCase{1, 2}, FreeCardCase{9, 2}, FreeCardCase{10, 4},
                                           FreeCardCase{25, 6}));

}  // namespace
}  // namespace tt::testing
