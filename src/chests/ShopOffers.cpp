/*
 * Turns an offer's position and the player's level into what the shop sells. The steps chain: the
 * position draws a kind, the kind and level give rarity, count and price, and a card is then drawn
 * from a list the caller supplies. Chance enters only through the two draw functions, so the same
 * kind and level give the same terms each time.
 */
#include "chests/ShopOffers.h"

namespace tt::chests {
namespace {

using content::Rarity;

constexpr int kSupremeFromLevel = 30;

// The upper bound is exclusive, so 50 of the 100 possible values count as high: an even chance.
bool HighHalf(platform::Random& random) { return random.range(0, 100) >= 50; }

int EpicCount(int level) {
  if (level < 20) return 1;
  if (level < 40) return 2;
  if (level < 60) return 3;
  if (level < 80) return 4;
  if (level <= 100) return 5;
  return 0;
}

// TermsOfOffer turns supreme kinds into epic ones below level 30, so for it the first step covers
// levels 30 to 59.
int SupremeCount(int level) {
  if (level < 60) return 1;
  if (level < 90) return 2;
  if (level <= 100) return 3;
  return 0;
}

}  // namespace

// The default takes offer 0 and also any position outside 1 to 4.
OfferKind DrawOfferKind(int offer, platform::Random& random) {
  switch (offer) {
    case 1: return HighHalf(random) ? OfferKind::Rare : OfferKind::Common;
    case 2: return OfferKind::Rare;
    case 3: return HighHalf(random) ? OfferKind::Supreme : OfferKind::Epic;
    case 4: return HighHalf(random) ? OfferKind::SupremeForGold : OfferKind::EpicForGold;
    default: return OfferKind::Common;
  }
}

// The kind is lowered before anything is computed, so count, price and the returned kind agree,
// and the currency is kept. At level 25 a Supreme offer becomes Epic: 2 copies for 2000.
OfferTerms TermsOfOffer(OfferKind kind, int level) {
  if (level < kSupremeFromLevel && kind == OfferKind::Supreme) kind = OfferKind::Epic;
  if (level < kSupremeFromLevel && kind == OfferKind::SupremeForGold) kind = OfferKind::EpicForGold;
  OfferTerms terms;
  terms.kind = kind;
  // Integer division makes terms move once every ten levels: level 37 gives 3, hence 40 common
  // copies for 400 or 12 rare ones for 1200.
  const int tens = level / 10;
  switch (kind) {
    case OfferKind::Common:
      terms = {kind, Rarity::Common, tens * 10 + 10, (tens * 10 + 10) * 10, false};
      break;
    case OfferKind::Rare:
      terms = {kind, Rarity::Rare, tens * 3 + 3, (tens * 3 + 3) * 100, false};
      break;
    case OfferKind::Epic:
      terms = {kind, Rarity::Epic, EpicCount(level), EpicCount(level) * 1000, false};
      break;
    case OfferKind::Supreme:
      terms = {kind, Rarity::Supreme, SupremeCount(level), SupremeCount(level) * 40000, false};
      break;
    case OfferKind::EpicForGold:
      terms = {kind, Rarity::Epic, EpicCount(level), EpicCount(level) * 25, true};
      break;
    case OfferKind::SupremeForGold:
      terms = {kind, Rarity::Supreme, SupremeCount(level), SupremeCount(level) * 2000, true};
      break;
  }
  return terms;
}

const content::CardConfig* DrawOfferCard(const std::vector<const content::CardConfig*>& drawable,
                                         platform::Random& random) {
  if (drawable.empty()) return nullptr;
  return drawable[static_cast<std::size_t>(random.range(0, static_cast<int>(drawable.size())))];
}

// A fifth of the common offer's count at the same level: at 37 that is 40 / 5 = 8.
int FreeCardCopies(int level) { return (10 * (level / 10) + 10) / 5; }

}  // namespace tt::chests
