// The manager's shop window: opening it at a section (gliding when it is
// open, jumping when it is closed), OI for gold and the thieves that turn
// gold into hours of comrade income.

#include <string>

#include "content/Content.h"
#include "lifecycle/GamesManager.h"
#include "numbers/ForConvertNumbers.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "shop/ShopMoney.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt {

namespace keys = state::keys;

namespace {

constexpr float kGlideSeconds = 0.5f;
constexpr float kShortSeconds = 1.0f;  // a purchase that cannot be paid shows where the currency is

bool IsClosed(const Node* window) { return !window || window->scale().x == 0; }

}  // namespace

// The page lays the list out, so the list is told which section to bring to
// its top rather than a position: the sections' heights follow the texts and
// the screen.
void GamesManager::ScrollShop(shop::ShopSection section, float seconds, bool fromTop) {
  if (!shop_list || !shop_list->scroll()) return;
  Node* target = shop::SectionNode(shopParts, section);
  if (!target) return;
  scene().tweens().kill(*shop_list);
  shop_list->scroll()->reveal(*target, seconds, fromTop);
}

void GamesManager::OpenShop() {
  RefreshSpecialOffer();
  // Closing every tab would close an open shop a frame later; an open shop
  // only goes back to its top.
  if (IsClosed(shop)) {
    CloseAllTabs();
    // The card offers' four hours may have run out in a game that went on
    // (paused and resumed, never restarted): they are drawn anew as the
    // shop opens, not only at the next start or purchase.
    SetUpShopCards();
    OpenWindow(shop);
  }
  ScrollShop(shop::ShopSection::Top, 0, true);
}

void GamesManager::CloseShop() { CloseWindow(shop); }

void GamesManager::OpenShopAt(shop::ShopSection section) {
  float seconds = kGlideSeconds;
  if (IsClosed(shop)) {
    CloseAllTabs();
    // The special's day may have begun or ended while the shop was closed.
    RefreshSpecialOffer();
    SetUpShopCards();  // as in OpenShop
    OpenWindow(shop);
    seconds = 0;
  }
  ScrollShop(section, seconds, true);
}

void GamesManager::OpenShopFromTop_Gold() { OpenShopAt(shop::ShopSection::Gold); }
void GamesManager::OpenShopFromTop_Comrades() { OpenShopAt(shop::ShopSection::Comrades); }
void GamesManager::OpenShopFromTop_OI() { OpenShopAt(shop::ShopSection::OI); }

void GamesManager::ShowMissingCurrency(bool gold) {
  // From a window above the shop the shop opens first, at the section.
  if (IsClosed(shop)) {
    OpenShopAt(gold ? shop::ShopSection::Gold : shop::ShopSection::OI);
    return;
  }
  ScrollShop(gold ? shop::ShopSection::Gold : shop::ShopSection::OI, kShortSeconds, false);
}

void GamesManager::ShopBuyOI(Node* shopOI) {
  if (!shopOI) return;
  const Label* price = shopOI->find(shopOI->name() + "_price") ? shopOI->find(shopOI->name() + "_price")->label() : nullptr;
  const Label* amount =
      shopOI->find(shopOI->name() + "_amount") ? shopOI->find(shopOI->name() + "_amount")->label() : nullptr;
  const std::int64_t cost = shop::PriceOf(price);
  const std::int64_t oi = shop::PriceOf(amount);
  if (oi < 0) return;
  if (!wallet.TrySpend(economy::Currency::Gold, cost)) {
    ShowMissingCurrency(true);
    return;
  }
  wallet.Add(economy::Currency::OI, oi);
  if (fly_oi && all_oi) StartCoroutine(CreateFlyObject(fly_oi, shopOI, &all_oi->node(), amount->text()));
}

void GamesManager::ShopBuyThiefs(Node* shopThiefs) {
  if (!shopThiefs || !content) return;
  const content::ThiefOffer* thief = nullptr;
  for (const content::ThiefOffer& offer : content->shop.thieves)
    if (offer.name == shopThiefs->name()) thief = &offer;
  if (!thief) return;
  const Node* priceNode = shopThiefs->find(shopThiefs->name() + "_price");
  const std::int64_t cost = shop::PriceOf(priceNode ? priceNode->label() : nullptr);
  if (!wallet.TrySpend(economy::Currency::Gold, cost)) {
    ShowMissingCurrency(true);
    return;
  }
  std::string rate = comradesOwner.Rate();
  if (!rate.empty() && rate.front() == '+') rate.erase(0, 1);
  shop_thiefs = ForConvertNumbers::ConvertNumbersFactor(rate, std::to_string(thief->seconds));
  // The thieves' haul leads the sum, as the shop has always added it.
  wallet.AddComrades(shop_thiefs, economy::Lead::Amount);
  if (fly_comrades && allComrades) StartCoroutine(CreateFlyObject(fly_comrades, shopThiefs, &allComrades->node(), shop_thiefs));
}

}  // namespace tt
