#pragma once
// The card offers of the shop: which kind each of the five offers draws, and
// the count and price of a kind at a player level. Pure functions; showing
// and saving the offers is chests::CardOffers'.

#include <vector>

#include "content/CardsConfig.h"
#include "platform/Random.h"

namespace tt::chests {

inline constexpr int kShopOfferCount = 5;

enum class OfferKind { Common, Rare, Epic, Supreme, EpicForGold, SupremeForGold };

// Offer 0 common; 1 rare or common; 2 rare; 3 supreme or epic; 4 supreme or
// epic for gold; each "or" is one draw of 0 … 99, the first kind from 50 on.
OfferKind DrawOfferKind(int offer, platform::Random& random);

struct OfferTerms {
  OfferKind kind = OfferKind::Common;  // after a supreme offer below its level became an epic one
  content::Rarity rarity = content::Rarity::Common;
  int count = 0;
  int price = 0;
  bool forGold = false;
};

// Count and price of an offer kind at `level` (supreme offers start at 30;
// above 100 epic and supreme offers hold nothing).
OfferTerms TermsOfOffer(OfferKind kind, int level);

// Copies of one random common card the free offer gives for a video: 2 at
// levels 1–9, 4 at 10–19, 6 at 20–29 …
int FreeCardCopies(int level);

// A uniform card of `drawable`; nullptr when it is empty.
const content::CardConfig* DrawOfferCard(const std::vector<const content::CardConfig*>& drawable,
                                         platform::Random& random);

}  // namespace tt::chests
