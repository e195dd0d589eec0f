#pragma once
// The shop's offers as read from data/shop.json: the gold chests, OI for
// gold, the thieves, the weekly special's cells and prices, and the super
// items by level. Gold is earned in play only; nothing is sold for money.

#include <string>
#include <string_view>
#include <vector>

namespace tt::content {

enum class Currency { OI, Gold };

// A chest sold for gold; `view` names its cell ("Chest_2" … "Chest_4").
struct GoldChestOffer {
  std::string view;
  std::string chest;  // chest kind
  int price = 0;
};

struct OIOffer {
  std::string name;  // its cell
  int oi = 0;
  int price = 0;  // gold
};

// Turns gold into `seconds` of comrade income.
struct ThiefOffer {
  std::string name;  // "Thief_1" …
  int seconds = 0;
  int price = 0;  // gold
};

// One cell of the weekly special. OI cells are priced by the player level
// (specialPrices); gold cells carry their own price.
struct SpecialCell {
  std::string name;
  std::string chest;  // the chest kind its picture shows
  int count = 1;      // chests in the offer, one digit
  Currency currency = Currency::OI;
  int price = 0;  // gold cells only
};

struct SpecialPrice {
  int upToLevel = 0;
  int price = 0;
};

// The one-time offer of a player level.
struct SuperItem {
  int level = 0;
  std::string chest;  // chest kind of the further chests
  int oi = 0, gold = 0;  // credited with the purchase
  int chests = 1;
  Currency currency = Currency::Gold;
  int price = 0;
};

struct ShopConfig {
  std::vector<GoldChestOffer> goldChests;
  std::vector<OIOffer> oiForGold;
  std::vector<ThiefOffer> thieves;
  std::vector<SpecialCell> specials;
  std::vector<SpecialPrice> specialPrices;  // rising upToLevel
  std::vector<SuperItem> superItems;

  // The price of an OI special at `level`; 0 above the last band (not for sale).
  int SpecialPriceAt(int level) const;
  // The super item offered at `level`, nullptr for none.
  const SuperItem* SuperItemAt(int level) const;
};

}  // namespace tt::content
