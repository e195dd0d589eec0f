// Each currency goes by one name in every text of a language: the shop, the
// reward window, the counters and the guide all call gold the same thing.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "content/ContentTestSources.h"
#include "content/LoadContent.h"
#include "shop/CurrencyInfo.h"

namespace tt::content {
namespace {

TEST(CurrencyNames, GoldHasOneNameInEachLanguage) {
  const Content content = LoadContent(testing::ShippedDataDir());
  for (const auto& [code, table] : content.texts) {
    SCOPED_TRACE(code);
    const std::string& gold = table.at("Localization.crystal");
    EXPECT_EQ(table.at("Localization.shop_gold"), gold);
    EXPECT_EQ(table.at("Localization.a11y_counter_gold"), gold);
  }
}

TEST(CurrencyNames, TheCounterPanelsTextsAreInEveryTable) {
  const Content content = LoadContent(testing::ShippedDataDir());
  for (const auto& [code, table] : content.texts)
    for (const shop::CurrencyText& currency : shop::kCurrencyTexts)
      for (std::string_view key : {currency.title, currency.info, currency.shop})
        EXPECT_TRUE(table.contains(std::string(key))) << code << ": " << key;
}

// Gold was once also "crystals", and OI "gems" or "OI crystals".
TEST(CurrencyNames, NoTextUsesAnotherNameForACurrency) {
  const Content content = LoadContent(testing::ShippedDataDir());
  const std::regex english(R"(\b(crystals?|gems?)\b)", std::regex::icase);
  for (const auto& [code, table] : content.texts)
    for (const auto& [key, text] : table) {
      if (code == "en") {
        EXPECT_FALSE(std::regex_search(text, english)) << key << ": " << text;
      }
      if (code == "ru") {
        EXPECT_EQ(text.find("ристалл"), std::string::npos) << key << ": " << text;
      }
    }
}

}  // namespace
}  // namespace tt::content
