// The comrades' owner without a game: the rate it holds for the time away
// and the thieves, what it saves, and what a rank-up leaves.

#include <gtest/gtest.h>

#include "comrades/Comrades.h"
#include "economy/Wallet.h"
#include "platform/Parts.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessServices.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;

// Drives the comrades' owner with a store, a wallet and two labels in an otherwise empty scene.
// Tests put upgrade counts and card factors in the store, call the owner, then compare its held
// rate, the label texts and the saved keys. The labels are output: the owner's rate must not be
// read back from them.
struct OwnerFixture {
  platform::HeadlessServices headless;
  Scene scene{headless.services};
  state::Store store;
  economy::Wallet wallet;
  comrades::Comrades owner;
  // The label is made from scene, so scene has to be declared, and thereby built, before it.
  Label& rate = scene.createNode("All_comrades_sec").addLabel();
  Label& gain5 = scene.createNode("Comrades_gain_5").addLabel();

  OwnerFixture() {
    wallet.Load(store);
    owner.Open(store, nullptr, wallet);
    owner.view.rate = &rate;
    // Slots count from 0 and four stay null, so a test may refresh index 4, which is biome 5, but
    // not a lower one.
    owner.view.gains.assign(5, nullptr);
    owner.view.gains[4] = &gain5;
  }
};

TEST(ComradesOwner, HoldsTheRateItShowsWhateverTheLabelSaysLater) {
  OwnerFixture f;
  EXPECT_EQ(f.owner.Rate(), "+1") << "what the counter shows before the first refresh";
  f.owner.ShowRate("12.5");
  EXPECT_EQ(f.rate.text(), "+12.5/sec");
  f.rate.setText("+999/sec");
  EXPECT_EQ(f.owner.Rate(), "+12.5");
  f.owner.SaveRate();
  EXPECT_EQ(f.store.getString(keys::kAllComradesSave), "+12.5/sec");
  f.owner.ShowRate("7 ");  // a suffix number below a thousand loses its blank
  EXPECT_EQ(f.owner.Rate(), "+7");
}

TEST(ComradesOwner, TheWholeNumberRefreshShowsAndSavesTheGainAndTheRate) {
  OwnerFixture f;
  // Biome 2 adds 4 × 1 and biome 5 adds 10 × 3; the factor of 2 then doubles the sum of 34, and
  // the base 1 is added undoubled.
  f.store.setInt(keys::comrades(2), 4);
  f.store.setInt(keys::comrades(5), 10);
  f.store.setInt(keys::groupComrades("Cards_2"), 1);
  f.store.setInt(keys::groupComrades("Cards_5"), 3);
  f.store.setInt(keys::startComrades(5), 5);
  f.store.setInt(keys::kCardsAllComrades, 2);
  f.owner.ShowGainAndRate(4);
  EXPECT_EQ(f.gain5.text(), "+30/sec");  // 5 × 3 × 2
  EXPECT_EQ(f.owner.Rate(), "+69");       // 1 + 2 × (4 + 30)
  EXPECT_EQ(f.store.getString(keys::kAllComradesSave), "+69/sec");
  f.owner.ShowGainAndRate(5);  // past the last biome: nothing
  EXPECT_EQ(f.owner.Rate(), "+69");
}

TEST(ComradesOwner, EarningCreditsAndCountsTheLifetimeComradesUpToTheAchievement) {
  OwnerFixture f;
  f.store.setString(keys::kAchivComrades, "9QQ");
  // A thousand PP make one QQ, so 9QQ becomes 9.5QQ here and 10QQ at the next gain. The wallet
  // starts empty and shows just the 500PP.
  EXPECT_FALSE(f.owner.Earn("500PP"));
  EXPECT_EQ(f.wallet.Comrades(), "500PP");
  EXPECT_EQ(f.store.getString(keys::kAchivComrades), "9.5QQ");
  EXPECT_TRUE(f.owner.Earn("500PP")) << "exactly the threshold";
  EXPECT_TRUE(f.owner.Earn("1")) << "reported again on every later gain";
}

TEST(ComradesOwner, ACallGivesTheWholeRateTimesTheLevel) {
  OwnerFixture f;
  f.store.setInt(keys::comrades(5), 10);
  f.store.setInt(keys::groupComrades("Cards_5"), 3);
  f.store.setInt(keys::kCardsAllComrades, 2);  // rate 1 + 2 × 30 = 61
  f.store.setInt(keys::kLevelPlayer, 3);
  // At level 3 the gift multiplies the rate by 10 per level and the offer by 200 per level.
  EXPECT_EQ(f.owner.CallGift(), "1.83K");   // 61 × 30
  EXPECT_EQ(f.owner.CallOffer(), "36.6K");  // 61 × 600
}

TEST(ComradesOwner, ARankUpLeavesNoComrades) {
  OwnerFixture f;
  f.wallet.AddComrades("4.5K");
  f.owner.ResetAfterRankUp();
  EXPECT_EQ(f.wallet.Comrades(), "0");
  EXPECT_EQ(f.store.getString(keys::kCurrentComrades), "0");
}

}  // namespace
}  // namespace tt::testing
