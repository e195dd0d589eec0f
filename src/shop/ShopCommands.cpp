// The shop's entries in the command registry: what buttons, the console and
// the web bridge may run and read.

#include "shop/ShopCommands.h"

#include "lifecycle/GamesManager.h"
#include "shop/CurrencyInfo.h"
#include "shop/SuperItemWindow.h"

namespace tt::shop {

void RegisterCommands(Commands& commands) {
  using M = GamesManager;
  commands.add("GamesManager.OpenShop", &M::OpenShop);
  commands.add("GamesManager.CloseShop", &M::CloseShop);
  commands.add("GamesManager.OpenShopFromTop_Gold", &M::OpenShopFromTop_Gold);
  commands.add("GamesManager.OpenShopFromTop_Comrades", &M::OpenShopFromTop_Comrades);
  commands.add("GamesManager.OpenShopFromTop_OI", &M::OpenShopFromTop_OI);
  commands.add("GamesManager.ShopBuyOI", &M::ShopBuyOI);
  commands.add("GamesManager.ShopBuyThiefs", &M::ShopBuyThiefs);
  commands.add("GamesManager.ShopGetFreeChest", &M::ShopGetFreeChest);
  commands.add("GamesManager.ShopBuyChest", &M::ShopBuyChest);
  commands.add("GamesManager.CardBuyOI", &M::CardBuyOI);
  commands.add("GamesManager.CardBuyGold", &M::CardBuyGold);
  commands.add("GamesManager.CloseCardReward", &M::CloseCardReward);
  commands.add("GamesManager.OpenSuperInfoWeekly", &M::OpenSuperInfoWeekly);
  commands.add("GamesManager.CloseSuperInfoWeekly", &M::CloseSuperInfoWeekly);
  commands.add("GamesManager.BuySuperForOIWeekly", &M::BuySuperForOIWeekly);
  commands.add("GamesManager.BuySuperForGoldWeekly", &M::BuySuperForGoldWeekly);
  commands.add("GamesManager.BuySuperForOI", &M::BuySuperForOI);
  commands.add("GamesManager.BuySuperForGold", &M::BuySuperForGold);
  commands.add("GamesManager.OpenSuperInfo", &M::OpenSuperInfo);
  commands.add("GamesManager.CloseSuperInfo", &M::CloseSuperInfo);
  commands.add("GamesManager.CloseSuperItem", &M::CloseSuperItem);
  // Operations other parts of the game call, for the console and tests.
  commands.add("GamesManager.RefreshSpecialOffer", &M::RefreshSpecialOffer);
  commands.add("GamesManager.NewSpecial", &M::NewSpecial);
  commands.add("GamesManager.OldSpecial", &M::OldSpecial);
  commands.add("SuperItemWindow.OpenItem", &SuperItemWindow::OpenItem);
  commands.add("CurrencyInfo.Show", &CurrencyInfo::Show);
  commands.add("CurrencyInfo.Close", &CurrencyInfo::Close);
  commands.add("CurrencyInfo.OpenShop", &CurrencyInfo::OpenShop);

  commands.addField<M>("GamesManager.shop_thiefs", [](M& m) { return m.shop_thiefs; });
}

}  // namespace tt::shop
