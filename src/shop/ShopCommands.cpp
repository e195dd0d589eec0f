// The shop's components' entries in the command registry: what buttons, the
// console and the web bridge may run on the super-item window and the
// currency panel.

#include "shop/ShopCommands.h"

#include "shop/CurrencyInfo.h"
#include "shop/SuperItemWindow.h"

namespace tt::shop {

void RegisterWindowCommands(Commands& commands) {
  commands.add("SuperItemWindow.OpenItem", &SuperItemWindow::OpenItem);
  commands.add("CurrencyInfo.Show", &CurrencyInfo::Show);
  commands.add("CurrencyInfo.Close", &CurrencyInfo::Close);
  commands.add("CurrencyInfo.OpenShop", &CurrencyInfo::OpenShop);
}

}  // namespace tt::shop
