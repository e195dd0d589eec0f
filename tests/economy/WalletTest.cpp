// The wallet without a scene: what it reads from the saved totals, what it
// writes back, and the one check-and-charge every purchase makes.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "economy/Wallet.h"
#include "numbers/SuffixValue.h"
#include "platform/Parts.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessServices.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt::testing {
namespace {

using economy::Currency;
namespace keys = state::keys;

TEST(Wallet, OpensWithTheSavedTotalsAndWritesThemBackByteForByte) {
  struct Case {
    const char* saved;  // nullptr: unset
    std::int64_t balance;
    const char* written;  // what pause writes without a change
  };
  // A saved text the repair leaves alone goes back as it came ("007", "").
  for (const Case& c : {Case{nullptr, 0, "0"}, Case{"120", 120, "120"}, Case{"007", 7, "007"}, Case{"", 0, ""}}) {
    SCOPED_TRACE(c.saved ? c.saved : "unset");
    state::Store store;
    if (c.saved) store.setString(keys::kAllGold, c.saved);
    economy::Wallet wallet;
    wallet.Load(store);
    EXPECT_EQ(wallet.Balance(Currency::Gold), c.balance);
    store.setString(keys::kAllGold, "scratch");
    wallet.Save();
    EXPECT_EQ(store.getString(keys::kAllGold), c.written);
  }
}

TEST(Wallet, EveryChangeReachesTheStoreAndTheBoundLabelAtOnce) {
  platform::HeadlessServices headless;
  Scene scene{headless.services};
  Label& shown = scene.createNode("All_OI").addLabel();
  state::Store store;
  store.setString(keys::kAllOI, "40");
  store.setString(keys::kAllGold, "3");
  economy::Wallet wallet;
  wallet.Bind(Currency::OI, &shown);
  wallet.Load(store);
  EXPECT_EQ(shown.text(), "40");

  wallet.Add(Currency::OI, 12);
  EXPECT_EQ(shown.text(), "52");
  EXPECT_EQ(store.getString(keys::kAllOI), "52");
  EXPECT_EQ(store.getString(keys::kAllGold), "3") << "the other total is untouched";

  // The label only shows: writing it changes no balance.
  shown.setText("9999");
  EXPECT_EQ(wallet.Balance(Currency::OI), 52);
  wallet.Add(Currency::OI, -60);  // a charge without a test may go below zero
  EXPECT_EQ(shown.text(), "-8");
  EXPECT_EQ(store.getString(keys::kAllOI), "-8");
}

TEST(Wallet, TrySpendChargesOnlyWhatTheBalanceCovers) {
  struct Case {
    std::int64_t balance, price;
    bool paid;
    std::int64_t after, shortfall;
  };
  const Case cases[] = {
      {10, 10, true, 0, 0},    // exactly the price
      {9, 10, false, 9, 1},    // one short
      {10, 0, true, 10, 0},    // a free purchase
      {10, -1, false, 10, 0},  // a price label that holds none sells nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.balance) + " for " + std::to_string(c.price));
    state::Store store;
    store.setString(keys::kAllGold, std::to_string(c.balance));
    economy::Wallet wallet;
    wallet.Load(store);
    EXPECT_EQ(wallet.Shortfall(Currency::Gold, c.price), c.shortfall);
    EXPECT_EQ(wallet.TrySpend(Currency::Gold, c.price), c.paid);
    EXPECT_EQ(wallet.Balance(Currency::Gold), c.after);
    EXPECT_EQ(store.getString(keys::kAllGold), std::to_string(c.after));
  }
}

TEST(Wallet, ACreditNearTheLimitStopsThere) {
  constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();
  state::Store store;
  store.setString(keys::kAllOI, std::to_string(kHighest - 3));
  economy::Wallet wallet;
  wallet.Load(store);
  wallet.Add(Currency::OI, 10);
  EXPECT_EQ(wallet.Balance(Currency::OI), kHighest);
  EXPECT_EQ(store.getString(keys::kAllOI), std::to_string(kHighest));
}

TEST(Wallet, ComradesOpenFromTheSavedTotalOrAtZero) {
  for (const char* saved : {"", " "}) {
    state::Store store;
    store.setString(keys::kCurrentComrades, saved);
    economy::Wallet wallet;
    wallet.Load(store);
    EXPECT_EQ(wallet.Comrades(), "0") << "saved [" << saved << "]";
  }
  state::Store store;
  store.setString(keys::kCurrentComrades, "4.5K");
  economy::Wallet wallet;
  wallet.Load(store);
  store.setString(keys::kCurrentComrades, "scratch");
  wallet.Save();
  EXPECT_EQ(store.getString(keys::kCurrentComrades), "4.5K");
}

TEST(Wallet, ComradesAddInTheOrderTheirSourceAddsInAndNeverGoBelowZero) {
  platform::HeadlessServices headless;
  Scene scene{headless.services};
  Label& shown = scene.createNode("All_comrades").addLabel();
  state::Store store;
  store.setString(keys::kCurrentComrades, "1K");
  economy::Wallet wallet;
  wallet.Load(store);
  wallet.BindComrades(&shown);
  EXPECT_EQ(shown.text(), "1K");

  // The second operand of a suffix sum counts only when it starts with a
  // digit: which one leads shows with an amount such as ".5K".
  wallet.AddComrades(".5K");
  EXPECT_EQ(wallet.Comrades(), "1K");
  wallet.AddComrades(".5K", economy::Lead::Amount);
  EXPECT_EQ(wallet.Comrades(), "1.5K");
  EXPECT_EQ(shown.text(), "1.5K");
  EXPECT_EQ(store.getString(keys::kCurrentComrades), "1.5K");

  struct Case {
    const char* total;
    const char* spent;
    const char* left;
  };
  for (const Case& c : {Case{"1K", "6", "994"}, Case{"12", "2.4", "10"}, Case{"5", "7", "0"}, Case{"2.5K", "2.5K", "0"}}) {
    store.setString(keys::kCurrentComrades, c.total);
    wallet.Load(store);
    wallet.SpendComrades(c.spent);
    EXPECT_EQ(wallet.Comrades(), c.left) << c.total << " - " << c.spent;
    EXPECT_EQ(store.getString(keys::kCurrentComrades), c.left);
  }

  wallet.AddComrades("7");
  wallet.ResetComrades();
  EXPECT_EQ(shown.text(), "0");
  EXPECT_EQ(store.getString(keys::kCurrentComrades), "0") << "a rank-up's reset is stored at once";
}

TEST(Wallet, EachBiomesPotatoIsHeldApartAndShownByItsLabel) {
  platform::HeadlessServices headless;
  Scene scene{headless.services};
  Label& first = scene.createNode("All_potato_1").addLabel();
  Label& fifth = scene.createNode("All_potato_5").addLabel();
  economy::Wallet wallet;
  wallet.BindPotato(1, &first);
  wallet.BindPotato(5, &fifth);
  EXPECT_EQ(first.text(), "0");

  wallet.SetPotato(1, "1K");
  wallet.AddPotato(1, ".5K", economy::Lead::Total);  // not an amount in the second place
  EXPECT_EQ(wallet.Potato(1), "1K");
  wallet.AddPotato(1, ".5K", economy::Lead::Amount);
  EXPECT_EQ(first.text(), "1.5K");
  EXPECT_EQ(wallet.Potato(5), "0") << "a biome's credit stays in its biome";

  wallet.SetPotato(5, "2M");
  EXPECT_TRUE(wallet.CanPayPotato(5, "2M"));
  EXPECT_FALSE(wallet.CanPayPotato(5, "2.1M"));
  wallet.SpendPotato(5, "3M");
  EXPECT_EQ(fifth.text(), "0") << "a charge never leaves it below zero";

  // No sixth biome: nothing is held or shown for it.
  wallet.AddPotato(6, "9", economy::Lead::Amount);
  EXPECT_EQ(wallet.Potato(6), "0");
  EXPECT_FALSE(wallet.CanPayPotato(0, "0"));
}

// A producer hands its delivery over as a number. The number keeps whether
// its text counts as money in a sum: ".5K" (1M - 999.5K) does not, so in the
// second place it adds nothing, as its text would not.
TEST(Wallet, APotatoDeliveryHeldAsANumberAddsWhatItsTextAdds) {
  using numbers::SuffixValue;
  const SuffixValue halfK = SuffixValue::Parse("1M").Minus(SuffixValue::Parse("999.5K"));
  ASSERT_EQ(halfK.Text(), ".5K");
  struct Case {
    SuffixValue amount;
    economy::Lead lead;
    const char* total;
  } cases[] = {
      {halfK, economy::Lead::Total, "1K"},
      {halfK, economy::Lead::Amount, "1.5K"},
      {SuffixValue::Parse("2K").Minus(SuffixValue::Parse("1999.5 ")), economy::Lead::Total, "1.001K"},
      {SuffixValue::Parse("3 ").Times(SuffixValue::Parse("250 ")), economy::Lead::Total, "1.75K"},
      {SuffixValue::Parse("7.25M"), economy::Lead::Amount, "7.251M"},
  };
  for (const Case& c : cases) {
    economy::Wallet byValue, byText;
    byValue.SetPotato(2, "1K");
    byText.SetPotato(2, "1K");
    byValue.AddPotato(2, c.amount, c.lead);
    byText.AddPotato(2, c.amount.Text(), c.lead);
    EXPECT_EQ(byValue.Potato(2), c.total) << c.amount.Text();
    EXPECT_EQ(byValue.Potato(2), byText.Potato(2)) << c.amount.Text();
    EXPECT_EQ(byValue.PotatoValue(2).mantissa(), SuffixValue::Parse(c.total).mantissa()) << c.amount.Text();
    EXPECT_EQ(byValue.PotatoValue(2).rank(), SuffixValue::Parse(c.total).rank()) << c.amount.Text();
  }
}

}  // namespace
}  // namespace tt::testing
