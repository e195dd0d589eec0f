// Start-up of the game scene: first-run defaults, restoring a saved game,
// play-day markers, the ad-button check, and the views found by name.

#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "content/LoadContent.h"
#include "lifecycle/GameApp.h"
#include "platform/headless/HeadlessServices.h"
#include "production/ObjectBehaviour.h"
#include "state/Keys.h"
#include "state/TimeStamp.h"
#include "support/GameHarness.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;

// The texts come from the content as it was loaded and checked, never from
// a second read of the files.
TEST(Startup, TheGameShowsTheTextsOfItsCheckedContent) {
  // The sources are read into memory as text, so the edit below changes only this copy and the
  // shipped files stay as they are. A game that read the files a second time would show "Buy" here
  // and not "Purchase".
  content::ContentSources sources = content::ReadContentSources(std::filesystem::path(TUBER_SOURCE_DIR) / "data");
  const std::string shipped = "\"Localization.buy\": \"Buy\"";
  // The search takes the key together with its value, so no other text that happens to say "Buy"
  // is hit. The assertion has to come before the replace, because std::string::replace throws when
  // it is given npos as a position.
  const std::size_t at = sources.localisation.at("en").find(shipped);
  ASSERT_NE(at, std::string::npos);
  sources.localisation.at("en").replace(at, shipped.size(), "\"Localization.buy\": \"Purchase\"");
  platform::HeadlessServices services;
  GameApp app(services.services, content::LoadContentFromStrings(sources));
  EXPECT_EQ(services.localisation.language(), "English");
  EXPECT_EQ(services.localisation.text("Localization.buy"), "Purchase");
  // Only the English source was edited, so Russian must still give its own shipped text after the
  // switch.
  ASSERT_TRUE(services.localisation.setLanguage("Russian"));
  EXPECT_EQ(services.localisation.text("Localization.buy"), "Купить");
}

TEST(Startup, VeryFirstStartWritesTheDefaults) {
  // With no options the harness starts the game at once, so the store already holds the defaults
  // when it is read below.
  GameHarness game;
  state::Store& store = game.store();
  const content::Content& content = game.app().content();

  EXPECT_EQ(store.getString(keys::kFirstGame), "yes");
  EXPECT_EQ(store.getString(keys::isOpen("Card_1")), "yes");
  EXPECT_EQ(store.getInt(keys::kLevelPlayer), 1);
  // Yields and cycle times are compared with the loaded content and not with literals, so a change
  // of balance in the data needs no change here.
  for (const content::ProducerConfig& p : content.producers) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(store.getString(keys::previosly(p.name)), p.countPrevioslyForOne);
    EXPECT_FLOAT_EQ(store.getFloat(keys::time(p.name)), p.timeForNewObject);
  }
  // Three of the values are the same in each group, but the starting comrades grow with the group
  // number: Cards_3 gets bonus 2, discount 1, comrades 1 and a start value of 3.
  for (int n = 1; n <= 5; ++n) {
    const std::string group = "Cards_" + std::to_string(n);
    EXPECT_EQ(store.getInt(keys::groupBonus(group)), 2);
    EXPECT_EQ(store.getInt(keys::groupDiscount(group)), 1);
    EXPECT_EQ(store.getInt(keys::groupComrades(group)), 1);
    EXPECT_EQ(store.getInt(keys::startComrades(n)), n);
  }
  for (std::string_view factor : {keys::kCardsAllComrades, keys::kCardsAllBonus, keys::kCardsAllDiscount,
                                  keys::kCardsAllStrange}) {
    EXPECT_EQ(store.getInt(factor), 1) << factor;
  }
  // The first start also counts as start number 1, and both stamps must be the same string, not
  // two readings of the clock.
  EXPECT_EQ(store.getInt(keys::kStartTimeCount), 1);
  EXPECT_EQ(store.getString(keys::startTime(1)), store.getString(keys::kFirstGameStart));
  EXPECT_EQ(store.getInt(keys::kCurrentTab), 1);

  game.frames(1);
  EXPECT_TRUE(game.shown("Card_1"));
  EXPECT_FALSE(game.shown("Card_2"));
  // Locked producers carry a count of "1" as well, although their cards are not shown.
  for (int n = 2; n <= 50; ++n) {
    EXPECT_EQ(game.text("Card_" + std::to_string(n) + "/All_count_object"), "1") << n;
  }
}

TEST(Startup, LaterStartKeepsStoredYieldsAndCycles) {
  // Holding back the start lets the test fill the store first, so that start() meets it as a saved
  // game.
  GameHarness game({.start = false});
  game.store().setString(keys::kFirstGame, "yes");
  game.store().setString(keys::isOpen("Card_1"), "yes");
  game.store().setString(keys::previosly("Card_3"), "7");
  game.store().setFloat(keys::time("Card_3"), 9.5f);
  game.start();

  const content::ProducerConfig& configured = game.app().content().Producer(3);
  // If the content were ever set to "7" too, the check below would pass even when the start had
  // overwritten the stored yield, so the test stops here in that case.
  ASSERT_NE(configured.countPrevioslyForOne, "7");
  EXPECT_EQ(game.store().getString(keys::previosly("Card_3")), "7");
  EXPECT_FLOAT_EQ(game.store().getFloat(keys::time("Card_3")), 9.5f);
  const ObjectBehaviour* producer = game.node("Card_3").getComponent<ObjectBehaviour>();
  ASSERT_NE(producer, nullptr);
  // The producer may hold its yield with a trailing space; both spellings stand for the same
  // number.
  EXPECT_TRUE(producer->countPrevioslyForOne == "7" || producer->countPrevioslyForOne == "7 ") << producer->countPrevioslyForOne;
}

TEST(Startup, BuyQuantityModeIsOneUnitAfterEveryStart) {
  GameHarness game;
  game.frames(1);
  // Two taps step the mode on from "x1" to "50%". Label and store are both checked, as they have
  // to change together.
  ASSERT_TRUE(game.tap("Speed_button"));
  ASSERT_TRUE(game.tap("Speed_button"));
  EXPECT_EQ(game.text("Speed_text"), "50%");
  EXPECT_EQ(game.store().getString(keys::kSpeedObject), "50%");

  // The restart finds "50%" in the store and must put "x1" back in both places, unlike the yields
  // and cycles, which are kept.
  game.restart();
  EXPECT_EQ(game.store().getString(keys::kSpeedObject), "x1");
  EXPECT_EQ(game.text("Speed_text"), "x1");
}

TEST(Startup, SavedPotatoAndCurrenciesAreShown) {
  GameHarness game({.start = false});
  game.store().setString(keys::currentPotato("All_potato_2"), "5K");
  // A lone space is a stored value without a number in it, and it has to show as "0", just as gold
  // does below with nothing stored by the test.
  game.store().setString(keys::currentPotato("All_potato_3"), " ");
  game.store().setString(keys::kAllOI, "42");
  game.start();
  // No frame has run yet, so these labels must be filled by the start itself.
  EXPECT_EQ(game.text("All_potato_2"), "5K");
  EXPECT_EQ(game.text("All_potato_3"), "0");
  EXPECT_EQ(game.text("All_OI"), "42");
  EXPECT_EQ(game.text("All_gold"), "0");
  EXPECT_EQ(game.text("Level_number"), "1");
  EXPECT_EQ(game.text("Level_rank"), "Rank 1");
}

struct PlayDayCase {
  double days;
  const char* marked;  // the one marker set, or "" for none
};

class PlayDays : public ::testing::TestWithParam<PlayDayCase> {};

TEST_P(PlayDays, StartSetsOnlyTheMarkerOfItsRange) {
  const PlayDayCase& c = GetParam();
  // A fixed clock keeps the cases independent of the day on which the tests run.
  const state::LocalDateTime now{2024, 6, 30, 12, 0, 0, 0};
  GameHarness game({.now = now, .start = false});
  // The subtraction is done in milliseconds so that part days survive: 7.5 days are 648000000 ms,
  // which puts the first start at midnight on 23 June 2024.
  const auto first = state::fromCivilMilliseconds(state::toCivilMilliseconds(now) -
                                                  static_cast<std::int64_t>(c.days * 86400000));
  game.store().setString(keys::kFirstGameStart, state::formatTimeStamp(first));
  game.start();
  // Every marker is read, not just the expected one, so a start that sets two neighbouring ranges
  // fails. The comparison is by characters, since marker is a string_view.
  for (std::string_view marker : keys::kPlayDayMarkers) {
    EXPECT_EQ(game.store().getInt(marker), marker == c.marked ? 1 : 0) << marker;
  }
}

// The cases sit on the edges: day 3 still belongs to "1_3" while day 4 is in "3_5", half a day
// already counts for "1_3", and day 30 is the last with a marker.
INSTANTIATE_TEST_SUITE_P(Startup, PlayDays,
                         ::testing::Values(PlayDayCase{0, ""}, PlayDayCase{0.5, "1_3"}, PlayDayCase{3, "1_3"},
                                           PlayDayCase{4, "3_5"}, PlayDayCase{7.5, "7_14"},
                                           PlayDayCase{30, "14_30"}, PlayDayCase{31, ""}));

TEST(Startup, AdButtonsFollowWhetherAVideoIsLoaded) {
  GameHarness game;
  Image& button = *game.node("Button_ads").image();
  // The button does not have to follow the ad state at once, so half a second passes before each
  // reading.
  game.seconds(0.5);
  EXPECT_EQ(button.picture(), "Buy_off");
  EXPECT_FALSE(button.acceptsTaps());
  EXPECT_FALSE(game.tap("Button_ads"));

  // The test finishes the load by hand, then takes the video away again, so the button is checked
  // in both directions.
  game.services().ads.completeLoad();
  game.seconds(0.5);
  EXPECT_EQ(button.picture(), "Video");
  EXPECT_TRUE(button.acceptsTaps());

  game.services().ads.unload();
  game.seconds(0.5);
  EXPECT_EQ(button.picture(), "Buy_off");
}

TEST(Startup, EveryViewTheManagerLooksUpExists) {
  GameHarness game;
  GamesManager& m = game.manager();
  // Pointers of many view types share one table as const void*. The name is used only in the
  // failure message; the loop checks that the field is set, not that it points to the view of that
  // name.
  const std::pair<const char*, const void*> views[] = {
      {"ComeBack_money", m.comeBackOwner.piggyMoney},
      {"ComeBack_time", m.comeBackOwner.piggyMoneyTime},
      {"MainMenu", m.windows.mainMenu},
      {"ComeBack", m.windows.comeBack},           {"CardInfo", m.windows.polaroidInfo},       {"All_comrades", m.allComrades},
      {"UpdateComrades", m.windows.updateComrades}, {"Settings", m.windows.settings},         {"Reward_window", m.windows.reward},
      {"LootBox", m.windows.lootBox},             {"WatchAd", m.windows.watchAd},             {"All_OI", m.all_oi},
      {"All_gold", m.all_gold},           {"Commercial", m.windows.commercial},       {"CardInfoEpic", m.windows.cardInfoEpic},
      {"CardInfoShop", m.windows.cardInfoShop},   {"Cover_Front", m.windows.cover_front},     {"Promote_card", m.windows.promote_card},
      {"AllCards", m.windows.allCardsParent},     {"SuperItem", m.windows.superItem},         {"InfoBack", m.windows.superInfo},
      {"Shop", m.windows.shop},                   {"CardReward", m.windows.cardReward},       {"NewRank", m.windows.newRank_window},
      {"WindowNPC", m.windows.npc_window},        {"Commercial_watch_inactive", m.windows.commercial_watch},
  };
  for (const auto& [name, field] : views) EXPECT_NE(field, nullptr) << name;
  EXPECT_FALSE(m.windows.commercial_watch->activeSelf());
  // The sizes are asserted first because the indexes below rely on them. Indexes count from zero,
  // so 20 is Card_21, the first of the third group of ten.
  ASSERT_EQ(m.allObjects.size(), 50u);
  EXPECT_EQ(m.allObjects[20]->producerName(), "Card_21");
  EXPECT_EQ(m.allObjects[20]->node().parent()->name(), "Cards_3");
  ASSERT_EQ(m.potato.size(), 5u);
  EXPECT_EQ(m.potato[4]->node().name(), "All_potato_5");
}

TEST(Startup, WindowsStartClosedAndTheCoverTurnsAway) {
  GameHarness game;
  // Three seconds leave the cover time to finish its turn, which is checked last.
  game.seconds(3);
  // Panels of these windows wait two screen heights away on the negative side: a height of 1000
  // would give -2000.
  const float rest = -2 * game.manager().windows.ScreenHeight();
  for (const char* name : {"UpdateComrades", "Settings", "CardInfo", "MainMenu", "WatchAd", "Commercial",
                           "CardInfoEpic", "CardInfoShop", "AllCards", "Shop"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(game.node(name).scale().x, 0);
    EXPECT_FLOAT_EQ(game.node(name).child(0)->position().y, rest);
  }
  EXPECT_EQ(game.node("WindowNPC").scale().x, 0);  // holds no panel until the guide's steps exist
  // These windows are closed by their scale alone; their panels stay at 0 and are not moved away.
  for (const char* name : {"NewRank", "SuperItem", "Promote_card", "LootBox", "ComeBack",
                           "Reward_window", "CardReward"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(game.node(name).scale().x, 0);
    EXPECT_FLOAT_EQ(game.node(name).child(0)->position().y, 0);
  }
  EXPECT_FALSE(game.node("InfoBack").activeSelf());
  EXPECT_FLOAT_EQ(game.node("Cover_Front").rotation().y, 180);
}

TEST(Startup, OpenBiomesShowTheirFirstProducerAndHideTheirButton) {
  GameHarness game({.start = false});
  // Biome 3 is opened while biome 2 stays locked, which shows that each biome follows its own key
  // and not the order of purchase.
  game.store().setString(keys::openBiom(3), "yes");
  game.start();
  game.frames(1);
  EXPECT_FALSE(game.node("Buy_biom_3").activeSelf());
  EXPECT_TRUE(game.node("Buy_biom_2").activeSelf());
  EXPECT_TRUE(game.shown("Card_21"));
  EXPECT_FALSE(game.shown("Card_11"));
}

TEST(Startup, ProducersLockedAgainShowTheirCover) {
  GameHarness game({.start = false});
  state::Store& store = game.store();
  store.setString(keys::kFirstGame, "yes");
  store.setString(keys::isOpen("Card_1"), "yes");
  // Card_5 has the first-opening mark but no open mark, which is how a producer that was opened
  // once and then locked again looks in the store.
  store.setString(keys::isOpenFirst("Card_5"), "yes");
  store.setString(keys::isOpenFirst("Card_11"), "yes");
  game.start();
  game.frames(1);

  // The number needed for a producer is kept with the one before it, so Card_5's cover takes its
  // count from producer 4 and its title from producer 5.
  const int needed = game.app().content().Producer(4).forOpenNext;
  EXPECT_TRUE(game.shown("Card_5"));
  EXPECT_TRUE(game.shown("Card_5/Cover"));
  EXPECT_FALSE(game.node("Card_5/Open").activeSelf());
  EXPECT_EQ(game.text("Card_5/Cover_unlock"), "Unlock " + game.app().content().Producer(5).title.en);
  EXPECT_EQ(game.text("Card_5/Cover_get"), "Get " + std::to_string(needed) + " Farmers");
  // A biome's first producer only gets its cover; it shows once its biome is bought.
  EXPECT_FALSE(game.shown("Card_11"));
  // activeSelf reads the node's own flag, so the cover can be checked while its card is hidden.
  EXPECT_TRUE(game.node("Card_11/Cover").activeSelf());
}

}  // namespace
}  // namespace tt::testing
