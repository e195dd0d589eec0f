/*
 * Turns a number of cards into a list of picks, each naming a card and its copies. SplitRarities
 * divides the chest's cards by rarity; DrawChestCards then moves counts away from rarities with
 * nothing to draw and runs DrawRarity on each, which cuts the count into groups and gives each
 * group a card. Randomness comes only from the Random passed in, so the order of the draws decides
 * the result for a given sequence.
 */
#include "chests/CardDraw.h"

namespace tt::chests {
namespace {

using content::Rarity;

int OddsCount(const content::RarityOdds& odds, platform::Random& random) {
  // The comparison includes equality, so a chance of 100 gives `count` on every draw.
  return random.range(0.0f, 100.0f) <= odds.chance ? odds.count : odds.otherwise;
}

}  // namespace

int& RaritySplit::Of(Rarity rarity) {
  switch (rarity) {
    case Rarity::Rare: return rare;
    case Rarity::Epic: return epic;
    case Rarity::Supreme: return supreme;
    case Rarity::Common: break;
  }
  return common;
}

// Shares the switch of the other overload, which only selects a member; the value is copied out
// and nothing is written through the cast.
int RaritySplit::Of(Rarity rarity) const { return const_cast<RaritySplit&>(*this).Of(rarity); }

RaritySplit SplitRarities(const content::ChestsConfig& chests, const content::ChestConfig& chest, int cards, int level,
                          platform::Random& random) {
  RaritySplit split;
  if (cards <= 0) return split;
  // Tested before allCards, so below the split level even an "epic" chest gives common cards. None
  // of these early returns uses up a random draw.
  if (level < chests.raritySplitFromLevel) {
    split.common = cards;
    return split;
  }
  if (chest.allCards == "epic") {
    split.epic = cards;
    return split;
  }
  if (chest.allCards == "supreme") {
    split.supreme = cards;
    return split;
  }
  split.supreme = OddsCount(chest.supreme, random);
  split.epic = OddsCount(chest.epic, random);
  split.rare = OddsCount(chest.rare, random);
  // The odds' counts are numbers of cards, not shares: 20 cards with 1 supreme, 2 epic and 5 rare
  // leave 12 common.
  const int rest = cards - split.supreme - split.epic - split.rare;
  split.common = rest > 0 ? rest : 0;
  return split;
}

std::array<int, 3> SplitIntoGroups(int cards, platform::Random& random) {
  if (cards <= 0) return {0, 0, 0};
  constexpr int kOneGroupAtMost = 15;
  constexpr int kTwoGroupsBelow = 60;
  if (cards <= kOneGroupAtMost) return {cards, 0, 0};
  const int k = random.range(1, 4);
  const float n = static_cast<float>(cards);
  if (cards < kTwoGroupsBelow) {
    constexpr float kFirst[] = {0.4f, 0.3f, 0.9f};
    // The last group is found by subtraction, so truncation loses no card: 16 cards at 0.3 give 4
    // (from 4.8) and 12.
    const int first = static_cast<int>(n * kFirst[k - 1]);
    return {first, cards - first, 0};
  }
  constexpr float kFirst[] = {0.2f, 0.4f, 0.6f};
  const int first = static_cast<int>(n * kFirst[k - 1]);
  const int second = static_cast<int>(n * 0.3f);
  return {first, second, cards - first - second};
}

std::vector<const content::CardConfig*> DrawableCards(const content::CardsConfig& cards, Rarity rarity, int level) {
  std::vector<const content::CardConfig*> drawable;
  for (const content::CardConfig* card : cards.OfRarity(rarity))
    if (card->fromLevelPlayer <= level) drawable.push_back(card);
  return drawable;
}

std::vector<CardPick> DrawRarity(const std::vector<const content::CardConfig*>& drawable, Rarity rarity, int count,
                                 bool firstCardOnly, platform::Random& random) {
  std::vector<CardPick> picks;
  if (count <= 0 || drawable.empty()) return picks;
  const int size = static_cast<int>(drawable.size());
  bool chosen = false;
  int index = 0;
  for (int group : SplitIntoGroups(count, random)) {
    if (group == 0) continue;
    // Only the first group draws an index. With three drawable cards and a first index of 2, the
    // groups go to 2, 0 and 1; with a single card they all land on it as separate picks.
    index = chosen ? (index + 1 == size ? 0 : index + 1) : random.range(0, size);
    chosen = true;
    // Set after the draw above, so the random sequence advances equally with or without
    // firstCardOnly.
    if (firstCardOnly) index = 0;
    picks.push_back({drawable[static_cast<std::size_t>(index)], group, rarity, index});
  }
  return picks;
}

RaritySplit HandDownUndrawable(const RaritySplit& split, const std::array<bool, 4>& drawable) {
  constexpr Rarity kOrder[] = {Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Supreme};
  RaritySplit out;
  for (std::size_t r = 0; r < 4; ++r) out.Of(kOrder[r]) = split.Of(kOrder[r]) > 0 ? split.Of(kOrder[r]) : 0;
  // Runs from supreme down to rare; common has nothing below it. With 2 supreme and 3 epic,
  // neither drawable, a drawable rare gains 5. If no lower rarity is drawable the count stays, and
  // DrawRarity gives no picks for it.
  for (std::size_t r = 4; r-- > 1;) {
    if (out.Of(kOrder[r]) == 0 || drawable[r]) continue;
    for (std::size_t lower = r; lower-- > 0;)
      if (drawable[lower]) {
        out.Of(kOrder[lower]) += out.Of(kOrder[r]);
        out.Of(kOrder[r]) = 0;
        break;
      }
  }
  return out;
}

std::vector<CardPick> DrawChestCards(const content::CardsConfig& cards, const RaritySplit& split, int level,
                                     bool introduction, platform::Random& random) {
  std::array<bool, 4> drawable{};
  // Filled by position in kRarities but read by position in HandDownUndrawable's kOrder, so both
  // must keep the same order.
  for (std::size_t r = 0; r < 4; ++r) drawable[r] = !DrawableCards(cards, content::kRarities[r], level).empty();
  const RaritySplit counts = HandDownUndrawable(split, drawable);
  std::vector<CardPick> picks;
  for (Rarity rarity : content::kRarities) {
    const bool firstOnly = introduction && rarity == Rarity::Common;
    for (const CardPick& pick : DrawRarity(DrawableCards(cards, rarity, level), rarity, counts.Of(rarity), firstOnly, random))
      picks.push_back(pick);
  }
  return picks;
}

}  // namespace tt::chests
