#pragma once
// The small window a tap on a top-bar counter opens: what that currency buys
// and how it is earned, in one line, with a way to the shop's section of it.
// One panel serves the three counters; it is closed by its close control, a
// tap outside it, Escape or Back.

#include <functional>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Node.h"
#include "shop/ShopSections.h"

namespace tt::shop {

// What the panel says about one currency: keys of the tables and the picture.
struct CurrencyText {
  std::string_view currency;  // the command's argument: "OI", "Gold", "Comrades"
  std::string_view picture;
  std::string_view title;
  std::string_view info;
  std::string_view shop;      // the shop button's text
  ShopSection section;
};
inline constexpr CurrencyText kCurrencyTexts[] = {
    {"OI", "main_resource_blue", "Localization.oi", "Localization.oiInfo", "Localization.a11y_more_oi", ShopSection::OI},
    {"Gold", "main_resource_yellow", "Localization.crystal", "Localization.crystalInfo", "Localization.a11y_more_gold",
     ShopSection::Gold},
    {"Comrades", "Comrades", "Localization.comrades", "Localization.comradesInfo", "Localization.a11y_more_comrades",
     ShopSection::Comrades},
};
const CurrencyText* FindCurrencyText(std::string_view currency);

class CurrencyInfo : public Component {
 public:
  struct Parts {
    Image* picture = nullptr;
    Label* title = nullptr;
    Label* text = nullptr;
    Label* shopText = nullptr;
  };
  using OpenShopAt = std::function<void(ShopSection)>;
  CurrencyInfo(Parts parts, OpenShopAt openShopAt) : parts_(parts), openShopAt_(std::move(openShopAt)) {}

  std::string_view typeName() const override { return "CurrencyInfo"; }

  // Opens the panel about "OI", "Gold" or "Comrades"; another name does nothing.
  void Show(std::string currency);
  void Close();
  // Closes the panel and opens the shop at the shown currency's section.
  void OpenShop();
  // The currency on show, "" while closed.
  std::string_view shown() const { return shown_ ? shown_->currency : std::string_view(); }

 private:
  Parts parts_;
  OpenShopAt openShopAt_;
  const CurrencyText* shown_ = nullptr;
};

}  // namespace tt::shop
