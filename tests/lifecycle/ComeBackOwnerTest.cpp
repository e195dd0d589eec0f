// The come-back reward without the game: what an offer shows for a time
// away, that its claim pays once, and the summary of what each biome made.
// The window's parts are bare nodes on a bare scene.

#include "lifecycle/ComeBack.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/Localisation.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessServices.h"

namespace tt {
namespace {

// SetUp hangs bare nodes on the public fields of one ComeBack, and the tests then call Offer,
// Claim or ShowOfflineSummary directly and read the result back from those nodes. No game runs, so
// nothing but these calls changes the window.
class ComeBackOwner : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes gtest skip the test body, so no test compares against texts that
    // were not read.
    ASSERT_TRUE(texts.readTables());
    scene.load([&](Scene& s) {
      owner.piggyMoney = &s.createNode("ComeBack_money").addLabel();
      owner.piggyMoney->setText("0");
      owner.piggyMoneyTime = &s.createNode("ComeBack_time").addLabel();
      claim = &s.createNode("ComeBack_claim");
      claim->addImage();
      // Creation order matters: this text becomes child 0 of the claim node and the claimed mark
      // child 1, the index ClaimedShown reads.
      s.createNode("ComeBack_claim_text", claim);
      s.createNode("ComeBack_claimed", claim).setActive(false);
      owner.button_claim = claim;
      owner.closeComeBackButton = &s.createNode("ComeBack_close");
      for (std::size_t i = 0; i < owner.offlineSummary.rows.size(); ++i) {
        Node& row = s.createNode("Row_" + std::to_string(i));
        owner.offlineSummary.rows[i] = &row;
        owner.offlineSummary.names[i] = &s.createNode("Name", &row).addLabel();
        owner.offlineSummary.amounts[i] = &s.createNode("Amount", &row).addLabel();
      }
      owner.offlineSummary.none = &s.createNode("None");
    });
  }

  bool ClaimedShown() const { return claim->child(1)->activeSelf(); }

  // Must stay declared before the scene, which is constructed from its services.
  platform::HeadlessServices headless;
  Scene scene{headless.services};
  Localisation texts{TUBER_SOURCE_DIR "/data/i18n"};
  ComeBack owner;
  Node* claim = nullptr;
};

TEST_F(ComeBackOwner, AnOfferIsTheRateTimesTheWholeSecondsAwayPastAMinute) {
  struct Case {
    double seconds;
    bool offered;
    int workTime;
    const char* amount;  // at 12.5 comrades a second
  };
  // The limit is above 60 s, and fractions of a second are dropped: 61.9 s counts as 61, and 61 ×
  // 12.5 = 762.5 shows as "762 ". A time too long for an int stops at INT_MAX, which gives about
  // 26.844 billion.
  for (const Case& c : {Case{-3600, false, 0, "0"}, Case{59, false, 0, "0"}, Case{60, false, 0, "0"},
                        Case{61.9, true, 61, "762 "}, Case{3661, true, 3661, "45.763K"},
                        Case{1e12, true, INT_MAX, "26.844B"}}) {
    // A new owner for each row keeps one row's offer from making the next claimable. Only its
    // money label is bound.
    ComeBack fresh;
    Label& money = scene.createNode("Money").addLabel();
    money.setText("0");
    fresh.piggyMoney = &money;
    EXPECT_EQ(fresh.Offer(c.seconds, "12.5", texts), c.offered) << c.seconds;
    EXPECT_EQ(fresh.Claimable(), c.offered) << c.seconds;
    EXPECT_EQ(fresh.workTime, c.workTime) << c.seconds;
    EXPECT_EQ(money.text(), c.amount) << c.seconds;
  }
}

TEST_F(ComeBackOwner, TheClaimPaysTheShownAmountOnceAndShowsItClaimed) {
  ASSERT_TRUE(owner.Offer(3661, "2", texts));
  EXPECT_EQ(owner.piggyMoneyTime->text(), "1h 1m 1s ");
  EXPECT_TRUE(claim->image()->acceptsTaps());
  EXPECT_FALSE(ClaimedShown());
  // The close button stays hidden until the claim, so an open offer has to be claimed first.
  EXPECT_FALSE(owner.closeComeBackButton->activeSelf());

  EXPECT_EQ(owner.Claim(), "7.322K");
  EXPECT_FALSE(claim->image()->acceptsTaps());
  EXPECT_TRUE(ClaimedShown());
  EXPECT_TRUE(owner.closeComeBackButton->activeSelf());
  EXPECT_EQ(owner.Claim(), std::nullopt);  // a second claim pays nothing

  // The next time away offers again, with the claim open.
  ASSERT_TRUE(owner.Offer(120, "2", texts));
  EXPECT_FALSE(ClaimedShown());
  EXPECT_EQ(owner.Claim(), "240 ");
}

TEST_F(ComeBackOwner, NothingIsClaimedWithoutAnOffer) {
  EXPECT_EQ(owner.Claim(), std::nullopt);
  EXPECT_FALSE(ClaimedShown());
}

TEST_F(ComeBackOwner, TheSummaryShowsTheBiomesThatProducedOrSaysNoneDid) {
  // An empty text and "0" both count as no output, so only rows 0 and 3 stay. Names come from the
  // first card of each biome: index 3 gives Card_31.
  owner.awayOutput = {"7.2K", "", "0", "12", ""};
  owner.ShowOfflineSummary(&texts);
  const bool shown[] = {true, false, false, true, false};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(owner.offlineSummary.rows[i]->activeSelf(), shown[i]) << i;
  EXPECT_EQ(owner.offlineSummary.amounts[0]->text(), "+7.2K");
  EXPECT_EQ(owner.offlineSummary.names[0]->text(), texts.text("Card_1_descriptionIndustry"));
  EXPECT_EQ(owner.offlineSummary.names[3]->text(), texts.text("Card_31_descriptionIndustry"));
  EXPECT_FALSE(owner.offlineSummary.none->activeSelf());

  owner.awayOutput = {};
  owner.ShowOfflineSummary(&texts);
  for (Node* row : owner.offlineSummary.rows) EXPECT_FALSE(row->activeSelf());
  EXPECT_TRUE(owner.offlineSummary.none->activeSelf());
}

}  // namespace
}  // namespace tt
