#pragma once
// What the shop's free card offer shows before its video: a card back, the
// copies it gives at the player's level and the words "random common card".

#include "chests/ShopCardsView.h"

namespace tt::chests {

inline constexpr const char* kFreeCardPicture = "Button_cards";

void ShowFreeCardTerms(const ShopOfferView& free, int level);

}  // namespace tt::chests
