// A tap on a top-bar counter opens the panel that says what its currency
// buys and how it is earned; its shop button opens that currency's section.

#include "shop/ShopFixture.h"

namespace tt::testing {
namespace {

TEST_F(ShopTest, ACounterTellsWhatItsCurrencyIsForAndLeadsToItsSection) {
  struct Case {
    const char* counter;
    const char* title;
    const char* infoKey;
    const char* shopText;
    const char* section;
  };
  load();
  const Localisation& texts = game.services().localisation;
  for (const Case& c : {Case{"OI_counter_about", "OI", "Localization.oiInfo", "Get more OI", "Shop_oi"},
                        Case{"Gold_counter_about", "Gold", "Localization.crystalInfo", "Get more gold", "Shop_gold"},
                        Case{"Comrades_counter_about", "Comrades", "Localization.comradesInfo", "Get more comrades",
                             "Shop_thieves"}}) {
    SCOPED_TRACE(c.counter);
    ASSERT_TRUE(game.tap(c.counter));
    EXPECT_TRUE(open("Currency_info"));
    EXPECT_FALSE(open("Shop"));
    EXPECT_EQ(game.text("Currency_info_title"), c.title);
    EXPECT_EQ(game.text("Currency_info_text"), texts.text(c.infoKey));
    EXPECT_EQ(game.text("Currency_info_shop_text"), c.shopText);
    ASSERT_TRUE(game.tap("Currency_info_shop"));
    EXPECT_FALSE(open("Currency_info"));
    EXPECT_TRUE(open("Shop"));
    EXPECT_EQ(shownSection(), c.section);
    manager().shopOwner.CloseShop();
    game.seconds(0.5);
  }
  // Its close control and a tap beside it close it, and nothing else opens.
  for (const char* closer : {"Currency_info_close", "Currency_info_outside"}) {
    ASSERT_TRUE(game.tap("Gold_counter_about"));
    ASSERT_TRUE(open("Currency_info"));
    ASSERT_TRUE(game.tap(closer));
    EXPECT_FALSE(open("Currency_info")) << closer;
    EXPECT_FALSE(open("Shop")) << closer;
  }
}

TEST_F(ShopTest, TheCounterPanelSpeaksTheCurrentLanguage) {
  store().setString(state::keys::kLanguage, "Russian");
  load();
  ASSERT_TRUE(game.tap("Gold_counter_about"));
  EXPECT_EQ(game.text("Currency_info_title"), "Золото");
  EXPECT_EQ(game.text("Currency_info_shop_text"), "Получить больше золота");
}

}  // namespace
}  // namespace tt::testing
