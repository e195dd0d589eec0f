// Chests bought in the shop and not claimed yet: they open again at the next
// start until each is claimed, only their own claims take them off what is
// owed, and saves of older builds keep what they owed.

#include <string>
#include <vector>

#include "missions/MissionBehaviour.h"
#include "shop/ShopFixture.h"
#include "shop/SuperItemWindow.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;
using Kinds = std::vector<std::string>;

constexpr const char* kFreeClaim = "LootBox_claim_3";

// What a game shows and credits of its owed chests.
struct Owed {
  GameHarness& game;

  GamesManager& manager() { return game.manager(); }
  int count() { return game.store().getInt(keys::kSuperChest); }
  bool chestShown() { return game.node("LootBox").scale().x == 1 && game.shown("LootBox_variant_3"); }
  std::string shownKind() { return manager().missionBoard.lootBox.chest->picture(); }
  int cardsCredited() { return std::stoi(game.store().getString(keys::kCardsAllCount, "0")); }

  // Claims the chest on show, opens it and closes the reward.
  void claimAndClose(const char* claim = kFreeClaim) {
    const CommandResult claimed = game.tap(claim);
    ASSERT_TRUE(claimed.ok) << claimed.error;
    manager().chestOpening.OpenChestAnimation();
    game.seconds(1.1);
    manager().chestClaim.CloseChestAnimation();
    game.seconds(0.5);
  }
  // Claims every chest that shows in turn: their kinds, and the cards the
  // chests on show said they hold, in `cards`.
  Kinds claimAll(int* cards = nullptr) {
    Kinds claimed;
    while (chestShown() && claimed.size() < 20) {
      claimed.push_back(shownKind());
      if (cards) *cards += manager().missionBoard.slots.front()->Opening().Shown().cards;
      claimAndClose();
    }
    return claimed;
  }
};

class OwedChestsTest : public ShopTest {
 protected:
  Owed owed{game};

  // Buys the weekly special of cell `cell` for OI, the shop left open.
  void buyWeekly(int cell) {
    store().setInt(keys::kSpecial, cell);
    manager().shopOwner.CloseShop();
    game.seconds(0.5);
    manager().shopOwner.OpenShop();
    game.frames(2);
    const std::string buy = "Special_" + std::to_string(cell) + "_buy";
    wallet(std::stoll(game.text("Special_" + std::to_string(cell) + "_price")), 0);
    ASSERT_TRUE(game.tap(buy).ok);
    manager().shopOwner.CloseShop();
    game.seconds(0.5);
  }
};

TEST_F(OwedChestsTest, AWeeklySpecialKilledBeforeItsFirstClaimOpensAgainAndGivesItsThreeChests) {
  load();
  buyWeekly(3);  // "x3"
  ASSERT_EQ(owed.count(), 3);
  ASSERT_TRUE(owed.chestShown());
  ASSERT_TRUE(store().save().ok());  // an autosave, then the tab is killed
  game.crashAndReopen();
  game.frames(2);

  EXPECT_TRUE(owed.chestShown());
  EXPECT_EQ(owed.shownKind(), "chest_7");
  EXPECT_EQ(owed.count(), 3);
  EXPECT_EQ(oi(), "0");  // paid once
  const int before = owed.cardsCredited();
  int cards = 0;
  // The first claim lowers the count at once, before the reward is closed.
  ASSERT_TRUE(game.tap(kFreeClaim).ok);
  EXPECT_EQ(owed.count(), 2);
  cards += manager().missionBoard.slots.front()->Opening().Shown().cards;
  manager().chestClaim.CloseChestAnimation();
  game.seconds(0.5);
  EXPECT_EQ(owed.claimAll(&cards), Kinds(2, "chest_7"));
  EXPECT_EQ(owed.count(), 0);
  EXPECT_EQ(owed.cardsCredited() - before, cards);
  EXPECT_FALSE(owed.chestShown());

  game.restart();
  game.frames(2);
  EXPECT_FALSE(owed.chestShown());
}

TEST_F(OwedChestsTest, MissionAndFreeChestsLeaveWhatIsOwedAndTheOwedChestComesBack) {
  load();
  buyWeekly(3);
  owed.claimAndClose();
  ASSERT_EQ(owed.count(), 2);
  ASSERT_TRUE(owed.chestShown());

  // A mission's chest claimed and closed while two are owed.
  MissionBehaviour& first = *manager().missionBoard.slots.front();
  store().setString(first.saveNameMission, first.priceMission);
  game.seconds(0.2);
  ASSERT_TRUE(game.tap("Mission_1/Mission_reward").ok);
  ASSERT_NE(owed.shownKind(), "chest_7");
  owed.claimAndClose("LootBox_claim_0");
  EXPECT_EQ(owed.count(), 2);
  EXPECT_TRUE(owed.chestShown());
  EXPECT_EQ(owed.shownKind(), "chest_7");

  EXPECT_EQ(owed.claimAll(), Kinds(2, "chest_7"));
  EXPECT_EQ(owed.count(), 0);

  // The shop's free chest once nothing is owed.
  manager().shopOwner.ShopGetFreeChest();
  ASSERT_EQ(owed.shownKind(), "chest_1");
  owed.claimAndClose();
  EXPECT_EQ(owed.count(), 0);
  EXPECT_FALSE(owed.chestShown());
}

TEST(OwedChestsSaved, ACountOfAnOlderBuildOwesItsChestsAndANegativeOneOwesNothing) {
  struct Case {
    int count;
    const char* name;  // "SuperChestName"; no kinds of their own
    Kinds opened;
  };
  for (const Case& c : {Case{2, "chest_6", Kinds(2, "chest_6")}, Case{-1220, "chest_7", {}}, Case{-1, "", {}}}) {
    SCOPED_TRACE(c.count);
    GameHarness game{GameHarness::Options{.start = false}};
    game.store().setString(keys::kLearnEnd, "yes");
    game.store().setInt(keys::kSuperChest, c.count);
    game.store().setString(keys::kSuperChestName, c.name);
    game.start();
    game.frames(2);
    Owed owed{game};
    EXPECT_EQ(owed.count(), static_cast<int>(c.opened.size()));
    // A super item on show names its own kind; chests bought earlier keep theirs.
    game.store().setString(keys::kSuperChestName, "chest_5");
    EXPECT_EQ(owed.claimAll(), c.opened);
    EXPECT_EQ(owed.count(), 0);
    game.manager().shopOwner.ShopGetFreeChest();
    owed.claimAndClose();
    EXPECT_EQ(owed.count(), 0);
    EXPECT_FALSE(owed.chestShown());
  }
}

TEST_F(OwedChestsTest, ASuperItemBoughtWhileChestsAreOwedComesAfterThem) {
  store().setInt(keys::kLevelPlayer, 20);
  load();
  buyWeekly(2);  // "x2"
  ASSERT_EQ(owed.count(), 2);
  manager().shopOwner.view.superItem->OpenItem();
  game.seconds(0.6);
  ASSERT_TRUE(open("SuperItem"));
  const content::SuperItem item = *manager().content->shop.SuperItemAt(20);
  ASSERT_EQ(item.currency, content::Currency::OI);
  wallet(item.price, 0);
  ASSERT_TRUE(game.tap("SuperItem_buy_2").ok);
  EXPECT_EQ(owed.count(), 2 + item.chests);
  EXPECT_EQ(owed.shownKind(), "chest_7");

  game.restart();
  game.frames(2);
  Kinds expected(3, "chest_7");  // the special's two, then the item's first, of its currency
  expected.insert(expected.end(), static_cast<std::size_t>(item.chests - 1), item.chest);
  EXPECT_EQ(owed.claimAll(), expected);
  EXPECT_EQ(owed.count(), 0);
}

}  // namespace
}  // namespace tt::testing
