#pragma once
// Which cards a chest gives: the chest's cards split into rarities, each
// rarity's count split into up to three groups, and each group handed to a
// different drawable card of that rarity. Pure functions over the content
// and the platform's Random; crediting the copies and the first-copy bonus
// is the caller's.

#include <array>
#include <vector>

#include "content/CardsConfig.h"
#include "content/ChestsConfig.h"
#include "platform/Random.h"

namespace tt::chests {

struct RaritySplit {
  int common = 0, rare = 0, epic = 0, supreme = 0;
  int& Of(content::Rarity rarity);
  int Of(content::Rarity rarity) const;
};

// The rarity split of `cards` cards of `chest` at player `level`. Below the
// content's split level every card is common. Otherwise one draw r of 0 … 100
// per rarity, supreme, epic, rare in this order, picks each odds' count; common
// takes the rest. Odds that ask for more cards than the chest holds give the
// common count 0, never below (the chest tables are checked so that this
// cannot happen at the shipped factors).
RaritySplit SplitRarities(const content::ChestsConfig& chests, const content::ChestConfig& chest, int cards, int level,
                          platform::Random& random);

// The split of one rarity's count into groups 0, 1, 2: up to 15 cards stay
// in one group; 16 … 59 go 40/60, 30/70 or 90/10 (one draw of 1 … 3); 60
// and more go 20/30/50, 40/30/30 or 60/30/10. Products are single-precision
// and truncated. A count of 0 or below gives no cards.
std::array<int, 3> SplitIntoGroups(int cards, platform::Random& random);

// The catalogue cards of a rarity that `level` can draw, in card order.
std::vector<const content::CardConfig*> DrawableCards(const content::CardsConfig& cards, content::Rarity rarity,
                                                      int level);

// One group handed to one card.
struct CardPick {
  const content::CardConfig* card = nullptr;
  int copies = 0;
  content::Rarity rarity = content::Rarity::Common;
  int index = 0;  // the card's position in the drawable list it came from
};

// A rarity's draw: split `count` into groups; the first group's card is a
// uniform index of `drawable`, each later group the next card (wrapping), so
// groups go to different cards while there are enough. `firstCardOnly` sends
// every group to the first card (the common draw of the guided introduction).
// No drawable card or no count gives no picks.
std::vector<CardPick> DrawRarity(const std::vector<const content::CardConfig*>& drawable, content::Rarity rarity,
                                 int count, bool firstCardOnly, platform::Random& random);

// The split with every rarity that has no drawable card (`drawable`, in the
// order common, rare, epic, supreme) handing its cards to the next lower
// rarity that has one, so the chest gives the number of cards it showed.
// Counts below 0 become 0.
RaritySplit HandDownUndrawable(const RaritySplit& split, const std::array<bool, 4>& drawable);

// A whole chest's cards, drawn common, rare, epic, supreme in this order,
// after HandDownUndrawable.
std::vector<CardPick> DrawChestCards(const content::CardsConfig& cards, const RaritySplit& split, int level,
                                     bool introduction, platform::Random& random);

}  // namespace tt::chests
