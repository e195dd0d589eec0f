#pragma once
// The card offers of the shop window and the parts of them the shop draws
// fill. The builder (chests/ShopCardsBuilder.cpp) makes them inside the
// shop's list and sets these.
//
// Shop_cards                           the offers                       "shop-cards"
// ├─ Card_free                         the offers' countdown label      "shop-countdown"
// ├─ Shop_card_<i> (i = 0 … 4)         one offer                        "shop-card"
// │  ├─ _stripe, _picture, _product    rarity stripe, card, product
// │  ├─ _count ("x<n>"), _price (with the currency icon _price_icon)
// │  ├─ _progress (fill) with _progress_text ("<copies>/<needed>")
// │  ├─ _buy                           buy control                      "shop-card-buy"
// │  └─ _bought                        bought mark                      "shop-card-bought"
// └─ Shop_card_free                    the free card offer, same parts, and
//                                      _gives: what the video gives    "shop-card-gives"
//
// A saved offer's keys are built from its node name ("ShopNk_Shop_card_2").

#include <array>

#include "platform/Node.h"

namespace tt::chests {

inline constexpr int kShopOffers = 5;

struct ShopOfferView {
  Node* node = nullptr;
  Image* stripe = nullptr;
  Image* picture = nullptr;
  Label* count = nullptr;
  Label* price = nullptr;
  Image* priceIcon = nullptr;  // OI or gold
  Image* fill = nullptr;
  Label* progress = nullptr;
  Image* product = nullptr;
  Node* buy = nullptr;
  Node* bought = nullptr;
  Label* gives = nullptr;  // the free offer only: "random common card"
};

struct ShopCardsView {
  std::array<ShopOfferView, kShopOffers> shop_cards;
  ShopOfferView shop_card_free;
  Label* cards_free = nullptr;  // "Card_free": the offers' countdown
};

}  // namespace tt::chests
