#include "shop/ShopBuilder.h"

#include <string>

#include "chests/ChestsView.h"
#include "chests/StackTime.h"
#include "content/Content.h"
#include "lifecycle/GamesManager.h"
#include "missions/MissionsView.h"
#include "presentation/SceneBuilding.h"
#include "shop/CurrencyInfo.h"
#include "shop/ShopView.h"
#include "shop/SuperItemWindow.h"
#include "state/Keys.h"

namespace tt::shop {

using namespace scenebuild;
namespace keys = state::keys;

namespace {

Node& Section(Scene& scene, Node& list, const std::string& name, const std::string& titleKey) {
  Node& section = Make(scene, list, name, "shop-section");
  MakeTranslated(scene, section, name + "_title", "title", titleKey);
  return section;
}

// A buy control with its currency icon and price label.
PricedCell Priced(Scene& scene, Node& cell, GamesManager& manager, const std::string& command, Node& argument,
                  const std::string& currency, const std::string& price) {
  PricedCell priced;
  priced.cell = &cell;
  Node& buy = MakeButton(scene, cell, cell.name() + "_buy", "shop-buy", "Buy_on");
  buy.button()->bind(*manager.cam, command, {&argument});
  MakePicture(scene, buy, cell.name() + "_price_icon", "shop-price-icon", currency);
  priced.price = &MakeLabel(scene, buy, cell.name() + "_price", "shop-price", price);
  priced.buy = &buy;
  return priced;
}

const char* Icon(content::Currency currency) {
  return currency == content::Currency::Gold ? "main_resource_yellow" : "main_resource_blue";
}

void BuildChests(Scene& scene, Node& list, GamesManager& manager) {
  ShopView& v = manager.shopParts;
  Node& section = Section(scene, list, "Shop_chests", "Localization.shop_chests");
  v.chests = &section;

  Node& free = Make(scene, section, "Chest_1", "shop-chest");
  MakePicture(scene, free, "Chest_1_picture", "shop-chest-picture", "chest_1");
  Node& name = Make(scene, free, "Chest_free_name", "shop-chest-name");
  MakeTranslated(scene, name, "Chest_free_name_text", "shop-chest-title", "Localization.FreeCapsule");
  v.chestFreeName = &name;
  Label& countdown = MakeLabel(scene, free, std::string(keys::kChestFree), "shop-countdown", "");
  countdown.node().setActive(false);
  v.chestFree = &countdown;
  Node& button = MakeButton(scene, free, "Chest_free_button", "shop-buy", "Buy_on");
  button.button()->bind(*manager.cam, "GamesManager.ShopGetFreeChest");
  MakeTranslated(scene, button, "Chest_free_button_text", "shop-price", "Localization.claim");
  v.chestFreeButton = button.image();
  chests::StackTime& timer = countdown.node().addComponent<chests::StackTime>(manager, std::string(keys::kChestFree));
  timer.timeText = &countdown;
  timer._name = &name;
  timer.btn = button.image();
  manager.chest_free = &timer;

  for (const content::GoldChestOffer& offer : manager.content->shop.goldChests) {
    Node& cell = Make(scene, section, offer.view, "shop-chest");
    MakePicture(scene, cell, offer.view + "_picture", "shop-chest-picture", offer.chest);
    MakeTranslated(scene, cell, offer.view + "_title", "shop-chest-title", "Localization." + offer.chest);
    v.goldChests.push_back(
        Priced(scene, cell, manager, "GamesManager.ShopBuyChest", cell, "main_resource_yellow", std::to_string(offer.price)));
  }
}

void BuildSpecials(Scene& scene, Node& list, GamesManager& manager) {
  ShopView& v = manager.shopParts;
  Node& section = Section(scene, list, "Special_parent", "Localization.shop_special");
  v.special_parent = &section;
  Label& countdown = MakeLabel(scene, section, std::string(keys::kSpecialFree), "shop-countdown", "");
  chests::StackTime& timer = countdown.node().addComponent<chests::StackTime>(manager, std::string(keys::kSpecialFree));
  timer.timeText = &countdown;
  v.specialFree = &countdown;
  manager.special_free = &timer;
  Node& info = MakeButton(scene, section, "Special_info", "shop-info", "Info");
  info.button()->bind(*manager.cam, "GamesManager.OpenSuperInfoWeekly");
  for (const content::SpecialCell& special : manager.content->shop.specials) {
    SpecialCellView cell;
    Node& node = Make(scene, section, special.name, "shop-special");
    node.setActive(false);
    cell.cell = &node;
    cell.chest = &MakePicture(scene, node, special.name + "_chest", "shop-chest-picture", special.chest);
    cell.count = &MakeLabel(scene, node, special.name + "_count", "shop-special-count", "x" + std::to_string(special.count));
    const char* command = special.currency == content::Currency::Gold ? "GamesManager.BuySuperForGoldWeekly"
                                                                       : "GamesManager.BuySuperForOIWeekly";
    Node& buy = MakeButton(scene, node, special.name + "_buy", "shop-buy", "Buy_on");
    buy.button()->bind(*manager.cam, command, {&buy});
    MakePicture(scene, buy, special.name + "_price_icon", "shop-price-icon", Icon(special.currency));
    cell.price = &MakeLabel(scene, buy, special.name + "_price", "shop-price", "");
    cell.buy = &buy;
    v.special_child.push_back(cell);
  }
  // It opens under the list's fold; the page brings it into view.
  Node& weekly = Make(scene, section, "InfoBackWeekly", "super-info reveal-when-shown");
  missions::BuildSuperInfoPanel(scene, weekly, manager.missionBoard.superInfoWeekly);
  CloseButtonOf(scene, weekly, manager, "InfoBackWeekly_close", "GamesManager.CloseSuperInfoWeekly");
}

void BuildThieves(Scene& scene, Node& list, GamesManager& manager) {
  ShopView& v = manager.shopParts;
  Node& section = Section(scene, list, "Shop_thieves", "Localization.shop_thieves");
  v.thieves = &section;
  for (const content::ThiefOffer& thief : manager.content->shop.thieves) {
    Node& cell = Make(scene, section, thief.name, "shop-thief");
    MakePicture(scene, cell, thief.name + "_icon", "shop-thief-icon", "Thief");
    MakeTranslated(scene, cell, thief.name + "_text", "shop-thief-text", "Localization." + thief.name);
    v.thiefs.push_back(Priced(scene, cell, manager, "GamesManager.ShopBuyThiefs", cell, "main_resource_yellow",
                              std::to_string(thief.price)));
  }
}

void BuildGoldAndOI(Scene& scene, Node& list, GamesManager& manager) {
  ShopView& v = manager.shopParts;
  Node& gold = Section(scene, list, "Shop_gold", "Localization.shop_gold");
  MakeTranslated(scene, gold, "Shop_gold_text", "shop-gold-text", "Localization.shop_gold_earned");
  v.gold = &gold;
  Node& oi = Section(scene, list, "Shop_oi", "Localization.shop_oi");
  v.oi = &oi;
  for (const content::OIOffer& offer : manager.content->shop.oiForGold) {
    Node& cell = Make(scene, oi, offer.name, "shop-oi");
    MakePicture(scene, cell, offer.name + "_icon", "shop-oi-icon", "main_resource_blue");
    v.oiAmounts.push_back(&MakeLabel(scene, cell, offer.name + "_amount", "shop-oi-amount", std::to_string(offer.oi)));
    v.oiOffers.push_back(Priced(scene, cell, manager, "GamesManager.ShopBuyOI", cell, "main_resource_yellow",
                                std::to_string(offer.price)));
  }
}

}  // namespace

void CloseButtonOf(Scene& scene, Node& parent, GamesManager& manager, const std::string& name, const std::string& command) {
  Node& close = MakeButton(scene, parent, name, "close-button", "Close");
  close.button()->bind(*manager.cam, command);
}

void BuildShopWindow(Scene& scene, Node& windows, GamesManager& manager) {
  Node& shop = Make(scene, windows, "Shop", "window-sliding");
  Node& panel = Make(scene, shop, "Shop_panel", "window-panel");
  panel.addImage().setPicture("Window");
  MakeTranslated(scene, panel, "Shop_title", "title", "Localization.shop");
  Node& list = Make(scene, panel, "Shop_list", "shop-list");
  list.addScroll().setContentHeight(kShopListHeight);
  manager.shop_list = &list;
  BuildChests(scene, list, manager);
  chests::BuildShopCards(scene, manager);
  BuildSpecials(scene, list, manager);
  BuildThieves(scene, list, manager);
  BuildGoldAndOI(scene, list, manager);
  CloseButtonOf(scene, panel, manager, "Shop_close", "GamesManager.CloseShop");

  // The card offers' buy controls take taps now; the gold offer is the last.
  for (std::size_t i = 0; i < manager.shopCards.shop_cards.size(); ++i) {
    chests::ShopOfferView& offer = manager.shopCards.shop_cards[i];
    if (!offer.buy || !offer.buy->button()) continue;
    offer.buy->button()->setInteractable(true);
    if (offer.buy->image()) offer.buy->image()->setPicture("Buy_on");
    const bool gold = i + 1 == manager.shopCards.shop_cards.size();
    offer.buy->button()->bind(*manager.cam, gold ? "GamesManager.CardBuyGold" : "GamesManager.CardBuyOI", {offer.buy});
  }
  if (Label* cardsFree = manager.shopCards.cards_free) {
    chests::StackTime& timer = cardsFree->node().addComponent<chests::StackTime>(manager, std::string(keys::kCardFree));
    timer.timeText = cardsFree;
  }
}

void BuildCardRewardWindow(Scene& scene, Node& windows, GamesManager& manager) {
  CardRewardView& v = manager.cardRewardParts;
  Node& window = Make(scene, windows, "CardReward", "window-plain");
  v.window = &window;
  Node& panel = Make(scene, window, "CardReward_panel", "window-panel");
  panel.addImage().setPicture("Window");
  // The panel's first element is shown a second after a purchase.
  Node& close = MakeButton(scene, panel, "CardReward_close", "card-reward-close", "Buy_on");
  close.button()->bind(*manager.cam, "GamesManager.CloseCardReward");
  MakeTranslated(scene, close, "CardReward_close_text", "shop-price", "Localization.claim");
  close.setActive(false);
  v.panelFirst = &close;
  Node& display = Make(scene, panel, "CardReward_card", "card-reward-card");
  display.setActive(false);
  v.display = &display;
  v.stripe = &MakePicture(scene, display, "CardReward_stripe", "card-reward-stripe", "");
  v.stripe->node().setActive(false);
  v.picture = &MakePicture(scene, display, "CardReward_picture", "card-reward-picture", "");
  v.count = &MakeLabel(scene, display, "CardReward_count", "card-reward-count", "");
  v.fill = &MakePicture(scene, display, "CardReward_progress", "card-reward-progress", "Bar_fill");
  v.fill->setFill(0);
  v.progress = &MakeLabel(scene, v.fill->node(), "CardReward_progress_text", "card-reward-progress-text", "");
}

void BuildSuperItemWindow(Scene& scene, Node& windows, GamesManager& manager) {
  Node& window = Make(scene, windows, "SuperItem", "window-plain");
  Node& panel = Make(scene, window, "SuperItem_panel", "window-panel");
  panel.addImage().setPicture("Window");
  MakeTranslated(scene, panel, "SuperItem_title", "title", "Localization.super_item");
  const std::vector<content::SuperItem>& items = manager.content->shop.superItems;
  SuperItemWindow& w = window.addComponent<SuperItemWindow>(items);
  manager.superItemWindow = &w;

  Node& chest = MakePicture(scene, panel, "SuperItem_chest_back", "super-item-chest-back", "").node();
  w._chest_img.push_back(&MakePicture(scene, chest, "SuperItem_chest", "super-item-chest", ""));
  // The four layouts of what an item lists besides its chests.
  auto layout = [&](const std::string& name, bool oi, bool gold) {
    Node& node = Make(scene, panel, name, "super-item-rewards");
    node.setActive(false);
    if (oi) {
      Node& row = Make(scene, node, name + "_oi", "super-item-row");
      MakePicture(scene, row, name + "_oi_icon", "super-item-icon", "main_resource_blue");
      w._oi_count.push_back(&MakeLabel(scene, row, name + "_oi_count", "super-item-count", ""));
    }
    if (gold) {
      Node& row = Make(scene, node, name + "_gold", "super-item-row");
      MakePicture(scene, row, name + "_gold_icon", "super-item-icon", "main_resource_yellow");
      w._gold_count.push_back(&MakeLabel(scene, row, name + "_gold_count", "super-item-count", ""));
    }
    Node& row = Make(scene, node, name + "_chests", "super-item-row");
    MakePicture(scene, row, name + "_chests_icon", "super-item-icon", "Button_cards");
    w._chest_count.push_back(&MakeLabel(scene, row, name + "_chests_count", "super-item-count", ""));
    return &node;
  };
  w.reward_all = layout("SuperItem_all", true, true);
  w.reward_oi = layout("SuperItem_oi", true, false);
  w.reward_gold = layout("SuperItem_gold", false, true);
  w.reward_nothing = layout("SuperItem_nothing", false, false);

  for (std::size_t i = 0; i < items.size(); ++i) {
    const content::SuperItem& item = items[i];
    const std::string name = "SuperItem_buy_" + std::to_string(i);
    Node& buy = MakeButton(scene, panel, name, "shop-buy", "Buy_on");
    buy.setActive(false);
    buy.button()->bind(*manager.cam, item.currency == content::Currency::Gold ? "GamesManager.BuySuperForGold"
                                                                               : "GamesManager.BuySuperForOI");
    MakePicture(scene, buy, name + "_icon", "shop-price-icon", Icon(item.currency));
    w.btnPrices.push_back(&MakeLabel(scene, buy, name + "_price", "shop-price", std::to_string(item.price)));
    w.all_btns.push_back(&buy);
  }
  Node& info = MakeButton(scene, panel, "SuperItem_info", "shop-info", "Info");
  info.button()->bind(*manager.cam, "GamesManager.OpenSuperInfo");
  CloseButtonOf(scene, panel, manager, "SuperItem_close", "GamesManager.CloseSuperItem");
  Node& infoBack = Make(scene, panel, "InfoBack", "super-info");
  missions::BuildSuperInfoPanel(scene, infoBack, manager.missionBoard.superInfo);
  CloseButtonOf(scene, infoBack, manager, "InfoBack_close", "GamesManager.CloseSuperInfo");
}

void BuildCurrencyInfoWindow(Scene& scene, Node& windows, GamesManager& manager) {
  Node& window = Make(scene, windows, "Currency_info", "window-plain");
  window.setScale({0, 0, 0});
  // A tap beside the panel closes it, as its close control does.
  Node& outside = Make(scene, window, "Currency_info_outside", "window-outside");
  outside.addButton();
  Node& panel = Make(scene, window, "Currency_info_panel", "window-panel currency-info-panel");
  panel.addImage().setPicture("Window");
  CurrencyInfo::Parts parts;
  parts.title = &MakeLabel(scene, panel, "Currency_info_title", "title", "");
  parts.picture = &MakePicture(scene, panel, "Currency_info_picture", "currency-info-picture", "");
  parts.text = &MakeLabel(scene, panel, "Currency_info_text", "currency-info-text", "");
  Node& shop = MakeButton(scene, panel, "Currency_info_shop", "currency-info-shop", "Buy_on");
  parts.shopText = &MakeLabel(scene, shop, "Currency_info_shop_text", "shop-price", "");
  Node& close = MakeButton(scene, panel, "Currency_info_close", "close-button", "Close");
  window.addComponent<CurrencyInfo>(parts, [&manager](ShopSection section) {
    switch (section) {
      case ShopSection::OI: manager.OpenShopFromTop_OI(); break;
      case ShopSection::Gold: manager.OpenShopFromTop_Gold(); break;
      case ShopSection::Comrades: manager.OpenShopFromTop_Comrades(); break;
      case ShopSection::Top: manager.OpenShop(); break;
    }
  });
  outside.button()->bind(window, "CurrencyInfo.Close");
  close.button()->bind(window, "CurrencyInfo.Close");
  shop.button()->bind(window, "CurrencyInfo.OpenShop");
}

void BuildCounterShopButtons(Scene& scene, GamesManager& manager) {
  struct Entry {
    const char* counter;
    const char* currency;
    const char* command;
  };
  Node* info = scene.find("Currency_info");
  for (const Entry& entry : {Entry{"Gold_counter", "Gold", "GamesManager.OpenShopFromTop_Gold"},
                             Entry{"Comrades_counter", "Comrades", "GamesManager.OpenShopFromTop_Comrades"},
                             Entry{"OI_counter", "OI", "GamesManager.OpenShopFromTop_OI"}}) {
    Node* counter = scene.find(entry.counter);
    if (!counter) continue;
    // The counter says what its currency is for; its "+" at the right end,
    // drawn over it, opens the shop there.
    if (info) {
      Node& about = Make(scene, *counter, std::string(entry.counter) + "_about", "counter-about");
      about.addButton().bind(*info, "CurrencyInfo.Show", {std::string(entry.currency)});
    }
    Node& button = MakeButton(scene, *counter, std::string(entry.counter) + "_shop", "counter-shop", "Plus");
    button.button()->bind(*manager.cam, entry.command);
  }
}

}  // namespace tt::shop
