/*
 * Builds the node trees of the shop, bought-card, super item and currency windows from the shop's
 * content, and the shop controls on the currency counters. As the parts are made, pointers to them
 * go into the views that Shop holds or into the window's own component, so later code reaches them
 * without searching the scene. Buttons carry a command name and the node that receives it,
 * sometimes with the pressed control as argument. Cells follow the order of the content lists,
 * which keeps view indexes and content indexes equal. The currency window has to be built before
 * the counters' buttons, which look it up by name.
 */
#include "shop/ShopBuilder.h"

#include <string>

#include "chests/StackTime.h"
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

// Makes a titled block in the list and returns it for the caller to fill and record in the view.
// The title's node takes the section's name with "_title" added, so section names have to differ
// from one another.
Node& Section(Scene& scene, Node& list, const std::string& name, const std::string& titleKey) {
  Node& section = Make(scene, list, name, "shop-section");
  MakeTranslated(scene, section, name + "_title", "title", titleKey);
  return section;
}

// A buy control with its currency icon and price label.
PricedCell Priced(Scene& scene, Node& cell, Node& commands, const std::string& command, Node& argument,
                  const std::string& currency, const std::string& price) {
  PricedCell priced;
  priced.cell = &cell;
  Node& buy = MakeButton(scene, cell, cell.name() + "_buy", "shop-buy", "Buy_on");
  // The argument is the node the handler receives as the pressed cell. The callers here pass the
  // cell itself rather than the buy button, so a handler gets the node named after the offer.
  buy.button()->bind(commands, command, {&argument});
  MakePicture(scene, buy, cell.name() + "_price_icon", "shop-price-icon", currency);
  priced.price = &MakeLabel(scene, buy, cell.name() + "_price", "shop-price", price);
  priced.buy = &buy;
  return priced;
}

// Anything that is not gold gets the blue picture, so a third currency would show as OI until it
// had a case here.
const char* Icon(content::Currency currency) {
  return currency == content::Currency::Gold ? "main_resource_yellow" : "main_resource_blue";
}

// Fills the chest section: the free chest first, then one cell for each chest sold for gold.
void BuildChests(const ShopBuild& b, Node& list) {
  Scene& scene = b.scene;
  ShopView& v = b.shop.view;
  Node& section = Section(scene, list, "Shop_chests", "Localization.shop_chests");
  v.chests = &section;

  Node& free = Make(scene, section, "Chest_1", "shop-chest");
  MakePicture(scene, free, "Chest_1_picture", "shop-chest-picture", "chest_1");
  Node& name = Make(scene, free, "Chest_free_name", "shop-chest-name");
  MakeTranslated(scene, name, "Chest_free_name_text", "shop-chest-title", "Localization.FreeCapsule");
  v.chestFreeName = &name;
  Label& countdown = MakeLabel(scene, free, std::string(keys::kChestFree), "shop-countdown", "");
  // The chest is built in its claimable state, with the countdown hidden and the claim button left
  // active.
  countdown.node().setActive(false);
  v.chestFree = &countdown;
  Node& button = MakeButton(scene, free, "Chest_free_button", "shop-buy", "Buy_on");
  button.button()->bind(b.commands, "GamesManager.ShopGetFreeChest");
  MakeTranslated(scene, button, "Chest_free_button_text", "shop-price", "Localization.claim");
  v.chestFreeButton = button.image();
  // The timer sits on the label's own node and takes the same key as that node's name. It is also
  // given the chest's name node and the button's image, while the special's timer gets only its
  // label.
  chests::StackTime& timer = countdown.node().addComponent<chests::StackTime>(b.countdowns, std::string(keys::kChestFree));
  timer.timeText = &countdown;
  timer._name = &name;
  timer.btn = button.image();
  v.chestFreeCountdown = &timer;

  for (const content::GoldChestOffer& offer : b.config.goldChests) {
    // The cell is named after the offer's view, but its picture and title come from the chest, so
    // two offers can sell the same chest under separate node names.
    Node& cell = Make(scene, section, offer.view, "shop-chest");
    MakePicture(scene, cell, offer.view + "_picture", "shop-chest-picture", offer.chest);
    MakeTranslated(scene, cell, offer.view + "_title", "shop-chest-title", "Localization." + offer.chest);
    // Pushed in content order, so goldChests[i] in the view belongs to goldChests[i] in the
    // content; skipping an offer here would shift the later ones.
    v.goldChests.push_back(
        Priced(scene, cell, b.commands, "GamesManager.ShopBuyChest", cell, "main_resource_yellow", std::to_string(offer.price)));
  }
}

// Builds the weekly special: a countdown, an info button, one cell for each special in the content
// and the contents panel, whose parts are written to weeklyInfo.
void BuildSpecials(const ShopBuild& b, Node& list, missions::SuperInfoView& weeklyInfo) {
  Scene& scene = b.scene;
  ShopView& v = b.shop.view;
  Node& section = Section(scene, list, "Special_parent", "Localization.shop_special");
  v.special_parent = &section;
  Label& countdown = MakeLabel(scene, section, std::string(keys::kSpecialFree), "shop-countdown", "");
  chests::StackTime& timer = countdown.node().addComponent<chests::StackTime>(b.countdowns, std::string(keys::kSpecialFree));
  timer.timeText = &countdown;
  v.specialFree = &countdown;
  v.specialCountdown = &timer;
  Node& info = MakeButton(scene, section, "Special_info", "shop-info", "Info");
  info.button()->bind(b.commands, "GamesManager.OpenSuperInfoWeekly");
  for (const content::SpecialCell& special : b.config.specials) {
    SpecialCellView cell;
    Node& node = Make(scene, section, special.name, "shop-special");
    // Cells start hidden and with an empty price, so one has to be given its price before it is
    // shown.
    node.setActive(false);
    cell.cell = &node;
    cell.chest = &MakePicture(scene, node, special.name + "_chest", "shop-chest-picture", special.chest);
    // The count is fixed text made from the content: a count of 3 reads "x3".
    cell.count = &MakeLabel(scene, node, special.name + "_count", "shop-special-count", "x" + std::to_string(special.count));
    // Command and price icon both depend on the same test for gold, so the picture and the
    // currency charged agree.
    const char* command = special.currency == content::Currency::Gold ? "GamesManager.BuySuperForGoldWeekly"
                                                                       : "GamesManager.BuySuperForOIWeekly";
    Node& buy = MakeButton(scene, node, special.name + "_buy", "shop-buy", "Buy_on");
    // Unlike the cells made by Priced, the argument is the buy button itself, because Shop finds a
    // special by comparing this node with the recorded buy pointers.
    buy.button()->bind(b.commands, command, {&buy});
    MakePicture(scene, buy, special.name + "_price_icon", "shop-price-icon", Icon(special.currency));
    cell.price = &MakeLabel(scene, buy, special.name + "_price", "shop-price", "");
    cell.buy = &buy;
    // The struct holds only pointers to scene parts, so copying it into the vector leaves the
    // parts where they are.
    v.special_child.push_back(cell);
  }
  // It opens under the list's fold; the page brings it into view.
  Node& weekly = Make(scene, section, "InfoBackWeekly", "super-info reveal-when-shown");
  missions::BuildSuperInfoPanel(scene, weekly, weeklyInfo);
  CloseButtonOf(scene, weekly, b.commands, "InfoBackWeekly_close", "GamesManager.CloseSuperInfoWeekly");
  v.superInfoWeekly = &weekly;
}

// Builds one cell for each thief. The thief's name serves as node name, as prefix of the child
// names and as the end of the text's localisation key, so renaming a thief in the content also
// needs a new text.
void BuildThieves(const ShopBuild& b, Node& list) {
  Scene& scene = b.scene;
  ShopView& v = b.shop.view;
  Node& section = Section(scene, list, "Shop_thieves", "Localization.shop_thieves");
  v.thieves = &section;
  for (const content::ThiefOffer& thief : b.config.thieves) {
    Node& cell = Make(scene, section, thief.name, "shop-thief");
    MakePicture(scene, cell, thief.name + "_icon", "shop-thief-icon", "Thief");
    MakeTranslated(scene, cell, thief.name + "_text", "shop-thief-text", "Localization." + thief.name);
    v.thiefs.push_back(Priced(scene, cell, b.commands, "GamesManager.ShopBuyThiefs", cell, "main_resource_yellow",
                              std::to_string(thief.price)));
  }
}

// The gold section holds only a text, with nothing to buy; the OI section gets a cell for each
// offer that trades gold for OI.
void BuildGoldAndOI(const ShopBuild& b, Node& list) {
  Scene& scene = b.scene;
  ShopView& v = b.shop.view;
  Node& gold = Section(scene, list, "Shop_gold", "Localization.shop_gold");
  MakeTranslated(scene, gold, "Shop_gold_text", "shop-gold-text", "Localization.shop_gold_earned");
  v.gold = &gold;
  Node& oi = Section(scene, list, "Shop_oi", "Localization.shop_oi");
  v.oi = &oi;
  for (const content::OIOffer& offer : b.config.oiForGold) {
    Node& cell = Make(scene, oi, offer.name, "shop-oi");
    MakePicture(scene, cell, offer.name + "_icon", "shop-oi-icon", "main_resource_blue");
    // The amounts and the offers are filled in the same pass, so oiAmounts[i] and oiOffers[i] are
    // parts of one cell.
    v.oiAmounts.push_back(&MakeLabel(scene, cell, offer.name + "_amount", "shop-oi-amount", std::to_string(offer.oi)));
    v.oiOffers.push_back(Priced(scene, cell, b.commands, "GamesManager.ShopBuyOI", cell, "main_resource_yellow",
                                std::to_string(offer.price)));
  }
}

}  // namespace

// Shared by the windows whose closing goes through a command without arguments; the caller chooses
// the receiving node and the command.
void CloseButtonOf(Scene& scene, Node& parent, Node& commands, const std::string& name, const std::string& command) {
  Node& close = MakeButton(scene, parent, name, "close-button", "Close");
  close.button()->bind(commands, command);
}

// Builds the sliding window with its scrolling list. The order of the calls below is the order of
// the sections: chests, card offers, specials, thieves, gold, OI.
void BuildShopWindow(const ShopBuild& b, Node& windows, missions::SuperInfoView& weeklyInfo,
                     const std::function<void()>& buildCardOffers) {
  Scene& scene = b.scene;
  Node& shop = Make(scene, windows, "Shop", "window-sliding");
  b.shop.view.window = &shop;
  Node& panel = Make(scene, shop, "Shop_panel", "window-panel");
  panel.addImage().setPicture("Window");
  MakeTranslated(scene, panel, "Shop_title", "title", "Localization.shop");
  Node& list = Make(scene, panel, "Shop_list", "shop-list");
  // The height is a constant and not a sum over the cells, so adding offers to the content does
  // not change it.
  list.addScroll().setContentHeight(kShopListHeight);
  // Recorded before the sections are built, so the card offers' callback can already reach the
  // list through the view.
  b.shop.view.list = &list;
  BuildChests(b, list);
  // The callback is optional, and calling an empty std::function would throw. It runs here so that
  // the card offers land between the chests and the specials.
  if (buildCardOffers) buildCardOffers();
  BuildSpecials(b, list, weeklyInfo);
  BuildThieves(b, list);
  BuildGoldAndOI(b, list);
  // The close button belongs to the panel and not to the list, so it does not scroll away with the
  // sections.
  CloseButtonOf(scene, panel, b.commands, "Shop_close", "GamesManager.CloseShop");
}

// Builds the window for a bought card with its close button and card hidden and its texts empty;
// the parts are recorded in the card view for the shop to fill.
void BuildCardRewardWindow(const ShopBuild& b, Node& windows) {
  Scene& scene = b.scene;
  CardRewardView& v = b.shop.cardReward;
  Node& window = Make(scene, windows, "CardReward", "window-plain");
  v.window = &window;
  Node& panel = Make(scene, window, "CardReward_panel", "window-panel");
  panel.addImage().setPicture("Window");
  // The panel's first element is shown a second after a purchase.
  Node& close = MakeButton(scene, panel, "CardReward_close", "card-reward-close", "Buy_on");
  close.button()->bind(b.commands, "GamesManager.CloseCardReward");
  MakeTranslated(scene, close, "CardReward_close_text", "shop-price", "Localization.claim");
  close.setActive(false);
  v.panelFirst = &close;
  Node& display = Make(scene, panel, "CardReward_card", "card-reward-card");
  display.setActive(false);
  v.display = &display;
  v.stripe = &MakePicture(scene, display, "CardReward_stripe", "card-reward-stripe", "");
  // The stripe is hidden separately from the card around it, so showing the card alone leaves the
  // stripe hidden until it is turned on too.
  v.stripe->node().setActive(false);
  v.picture = &MakePicture(scene, display, "CardReward_picture", "card-reward-picture", "");
  v.count = &MakeLabel(scene, display, "CardReward_count", "card-reward-count", "");
  v.fill = &MakePicture(scene, display, "CardReward_progress", "card-reward-progress", "Bar_fill");
  v.fill->setFill(0);
  // The progress text is a child of the bar's node, so it moves and hides together with the bar.
  v.progress = &MakeLabel(scene, v.fill->node(), "CardReward_progress_text", "card-reward-progress-text", "");
}

// Builds the super item window for all items at once: one chest picture, four alternative reward
// layouts and a buy button for each item. The layouts and buttons start hidden, so that only those
// of the current item need to be shown.
void BuildSuperItemWindow(const ShopBuild& b, Node& windows, missions::SuperInfoView& infoParts) {
  Scene& scene = b.scene;
  Node& window = Make(scene, windows, "SuperItem", "window-plain");
  Node& panel = Make(scene, window, "SuperItem_panel", "window-panel");
  panel.addImage().setPicture("Window");
  MakeTranslated(scene, panel, "SuperItem_title", "title", "Localization.super_item");
  const std::vector<content::SuperItem>& items = b.config.superItems;
  // The component is added before its parts exist; the lines below fill its lists as they make the
  // nodes.
  SuperItemWindow& w = window.addComponent<SuperItemWindow>(items);
  b.shop.view.superItem = &w;

  Node& chest = MakePicture(scene, panel, "SuperItem_chest_back", "super-item-chest-back", "").node();
  w._chest_img.push_back(&MakePicture(scene, chest, "SuperItem_chest", "super-item-chest", ""));
  // The four layouts of what an item lists besides its chests.
  auto layout = [&](const std::string& name, bool oi, bool gold) {
    Node& node = Make(scene, panel, name, "super-item-rewards");
    node.setActive(false);
    // A row that the layout lacks adds nothing to its list, so the OI and gold lists are shorter
    // than the chest list and their indexes differ from it.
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
  // The order of these calls fixes the label indexes. The OI counts are 0 for "all" and 1 for
  // "oi"; the gold counts are 0 for "all" and 1 for "gold"; the chest counts run from 0 to 3 in
  // call order. Reordering the calls changes which label an index means.
  w.reward_all = layout("SuperItem_all", true, true);
  w.reward_oi = layout("SuperItem_oi", true, false);
  w.reward_gold = layout("SuperItem_gold", false, true);
  w.reward_nothing = layout("SuperItem_nothing", false, false);

  // Button and price label i belong to item i, so the third item has the button "SuperItem_buy_2",
  // all_btns[2] and btnPrices[2].
  for (std::size_t i = 0; i < items.size(); ++i) {
    const content::SuperItem& item = items[i];
    const std::string name = "SuperItem_buy_" + std::to_string(i);
    Node& buy = MakeButton(scene, panel, name, "shop-buy", "Buy_on");
    buy.setActive(false);
    // No argument goes with the command: the handler learns the currency from which command was
    // sent, but not which item's button was pressed.
    buy.button()->bind(b.commands, item.currency == content::Currency::Gold ? "GamesManager.BuySuperForGold"
                                                                               : "GamesManager.BuySuperForOI");
    MakePicture(scene, buy, name + "_icon", "shop-price-icon", Icon(item.currency));
    w.btnPrices.push_back(&MakeLabel(scene, buy, name + "_price", "shop-price", std::to_string(item.price)));
    w.all_btns.push_back(&buy);
  }
  Node& info = MakeButton(scene, panel, "SuperItem_info", "shop-info", "Info");
  info.button()->bind(b.commands, "GamesManager.OpenSuperInfo");
  CloseButtonOf(scene, panel, b.commands, "SuperItem_close", "GamesManager.CloseSuperItem");
  Node& infoBack = Make(scene, panel, "InfoBack", "super-info");
  missions::BuildSuperInfoPanel(scene, infoBack, infoParts);
  CloseButtonOf(scene, infoBack, b.commands, "InfoBack_close", "GamesManager.CloseSuperInfo");
  b.shop.view.superInfo = &infoBack;
}

// Builds the window that explains a currency and leads to its section of the shop. Its title,
// picture and texts are left empty here and handed to the CurrencyInfo component.
void BuildCurrencyInfoWindow(const ShopBuild& b, Node& windows) {
  Scene& scene = b.scene;
  Node& window = Make(scene, windows, "Currency_info", "window-plain");
  // The window starts scaled to nothing instead of being deactivated, so its node stays active
  // while nothing of it can be seen.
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
  // The callback outlives this call, so it captures the shop through this reference and not the
  // build parameters, which may be gone by then. The shop itself has to outlive the window.
  Shop& owner = b.shop;
  window.addComponent<CurrencyInfo>(parts, [&owner](ShopSection section) {
    // Each currency opens the shop at its own section, while Top opens it without choosing one.
    switch (section) {
      case ShopSection::OI: owner.OpenShopFromTop_OI(); break;
      case ShopSection::Gold: owner.OpenShopFromTop_Gold(); break;
      case ShopSection::Comrades: owner.OpenShopFromTop_Comrades(); break;
      case ShopSection::Top: owner.OpenShop(); break;
    }
  });
  // These commands go to the window's own node, which carries the CurrencyInfo component, and not
  // to the node that receives the shop's commands.
  outside.button()->bind(window, "CurrencyInfo.Close");
  close.button()->bind(window, "CurrencyInfo.Close");
  shop.button()->bind(window, "CurrencyInfo.OpenShop");
}

// Adds the shop controls to counters that already exist in the scene. A counter that is not found
// is skipped, and the others still get theirs.
void BuildCounterShopButtons(const ShopBuild& b) {
  Scene& scene = b.scene;
  struct Entry {
    const char* counter;
    const char* currency;
    const char* command;
  };
  // Null when the currency window has not been built; the counters then get their "+" but no area
  // that explains the currency.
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
      // The currency travels as text: a tap on the gold counter sends "Gold" to CurrencyInfo.Show,
      // so these words have to match what that command accepts.
      about.addButton().bind(*info, "CurrencyInfo.Show", {std::string(entry.currency)});
    }
    Node& button = MakeButton(scene, *counter, std::string(entry.counter) + "_shop", "counter-shop", "Plus");
    button.button()->bind(b.commands, entry.command);
  }
}

}  // namespace tt::shop
