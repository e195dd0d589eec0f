#pragma once
// Registers the shop's commands under the names the scene and the scripts
// use ("GamesManager.OpenShop" …), bound to the owner that the front
// component `Front` holds as `owner`, with the shop's other components'
// commands and its readable fields.

#include "platform/Commands.h"
#include "shop/Shop.h"

namespace tt::shop {

// The commands of the super-item window and the currency panel.
void RegisterWindowCommands(Commands& commands);

template <class Front>
void RegisterCommands(Commands& commands, Shop Front::*owner) {
  commands.add("GamesManager.OpenShop", owner, &Shop::OpenShop);
  commands.add("GamesManager.CloseShop", owner, &Shop::CloseShop);
  commands.add("GamesManager.OpenShopFromTop_Gold", owner, &Shop::OpenShopFromTop_Gold);
  commands.add("GamesManager.OpenShopFromTop_Comrades", owner, &Shop::OpenShopFromTop_Comrades);
  commands.add("GamesManager.OpenShopFromTop_OI", owner, &Shop::OpenShopFromTop_OI);
  commands.add("GamesManager.ShopBuyOI", owner, &Shop::ShopBuyOI);
  commands.add("GamesManager.ShopBuyThiefs", owner, &Shop::ShopBuyThiefs);
  commands.add("GamesManager.ShopGetFreeChest", owner, &Shop::ShopGetFreeChest);
  commands.add("GamesManager.ShopBuyChest", owner, &Shop::ShopBuyChest);
  commands.add("GamesManager.CloseCardReward", owner, &Shop::CloseCardReward);
  commands.add("GamesManager.OpenSuperInfoWeekly", owner, &Shop::OpenSuperInfoWeekly);
  commands.add("GamesManager.CloseSuperInfoWeekly", owner, &Shop::CloseSuperInfoWeekly);
  commands.add("GamesManager.BuySuperForOIWeekly", owner, &Shop::BuySuperForOIWeekly);
  commands.add("GamesManager.BuySuperForGoldWeekly", owner, &Shop::BuySuperForGoldWeekly);
  commands.add("GamesManager.BuySuperForOI", owner, &Shop::BuySuperForOI);
  commands.add("GamesManager.BuySuperForGold", owner, &Shop::BuySuperForGold);
  commands.add("GamesManager.OpenSuperInfo", owner, &Shop::OpenSuperInfo);
  commands.add("GamesManager.CloseSuperInfo", owner, &Shop::CloseSuperInfo);
  commands.add("GamesManager.CloseSuperItem", owner, &Shop::CloseSuperItem);
  // Operations other parts of the game call, for the console and tests.
  commands.add("GamesManager.RefreshSpecialOffer", owner, &Shop::RefreshSpecialOffer);
  commands.add("GamesManager.NewSpecial", owner, &Shop::NewSpecial);
  commands.add("GamesManager.OldSpecial", owner, &Shop::OldSpecial);
  RegisterWindowCommands(commands);

  commands.addField<Front>("GamesManager.shop_thiefs", [owner](Front& f) { return (f.*owner).thiefHaul(); });
}

}  // namespace tt::shop
