/*
 * Answers questions about cards: the effect that follows from a card's number, the text names of
 * rarities and effects, and lookups in the loaded list. The effect is computed from fixed number
 * ranges, so renumbering cards changes what they do. Lookups hand out references or pointers to
 * cards, not copies.
 */
#include "content/CardsConfig.h"

#include "content/NumberedEntries.h"

namespace tt::content {

std::string_view RarityName(Rarity rarity) {
  switch (rarity) {
    case Rarity::Common: return "common";
    case Rarity::Rare: return "rare";
    case Rarity::Epic: return "epic";
    case Rarity::Supreme: return "supreme";
  }
  return "";
}

// The tests run upwards and the first match wins, so each range starts just after the previous
// one. Between 56 and 65, and again between 71 and 80, odd and even numbers alternate: 57 is
// GroupComrades and 58 GroupChance. No range is checked: a number below 1 gives Speed and one
// above 85 gives AllBonus.
CardEffect EffectOfCardNumber(int number) {
  if (number <= 50) return CardEffect::Speed;
  if (number <= 55) return CardEffect::GroupPower;
  if (number <= 65) return number % 2 != 0 ? CardEffect::GroupComrades : CardEffect::GroupChance;
  if (number <= 70) return CardEffect::FirstPower;
  if (number <= 80) return number % 2 != 0 ? CardEffect::GroupDiscount : CardEffect::GroupBonus;
  switch (number) {
    case 81: return CardEffect::AllComrades;
    case 82: return CardEffect::AllPower;
    case 83: return CardEffect::AllChance;
    case 84: return CardEffect::AllDiscount;
    default: return CardEffect::AllBonus;
  }
}

std::string_view EffectName(CardEffect effect) {
  switch (effect) {
    case CardEffect::Speed: return "speed";
    case CardEffect::GroupPower: return "groupPower";
    case CardEffect::GroupChance: return "groupChance";
    case CardEffect::GroupComrades: return "groupComrades";
    case CardEffect::FirstPower: return "firstPower";
    case CardEffect::GroupDiscount: return "groupDiscount";
    case CardEffect::GroupBonus: return "groupBonus";
    case CardEffect::AllComrades: return "allComrades";
    case CardEffect::AllPower: return "allPower";
    case CardEffect::AllChance: return "allChance";
    case CardEffect::AllDiscount: return "allDiscount";
    case CardEffect::AllBonus: return "allBonus";
  }
  return "";
}

const CardConfig& CardsConfig::Card(int number) const { return NumberedEntry(cards, number, "card"); }

const CardConfig* CardsConfig::Find(std::string_view name) const { return EntryNamed(cards, name); }

// Keeps the order of cards and is empty when none match. The pointers lead into cards itself, so
// they hold only while that list is alive and unchanged.
std::vector<const CardConfig*> CardsConfig::OfRarity(Rarity rarity) const {
  std::vector<const CardConfig*> list;
  for (const CardConfig& card : cards)
    if (card.rarity == rarity) list.push_back(&card);
  return list;
}

}  // namespace tt::content
