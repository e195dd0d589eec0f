#pragma once
// The 85 collectible cards as loaded from data/cards.json: rarity, what each
// level does, the level from which a card can be drawn and its level table.
// Cards 1 … 50 share their name with the producer they belong to.

#include <string>
#include <string_view>
#include <vector>

#include "content/LocalisedName.h"

namespace tt::content {

inline constexpr int kCardCount = 85;

enum class Rarity { Common, Rare, Epic, Supreme };
inline constexpr Rarity kRarities[] = {Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Supreme};
std::string_view RarityName(Rarity rarity);  // "common", "rare", "epic", "supreme"

// What one level of a card does; the card's number decides it.
enum class CardEffect {
  Speed,          // 1 – 50: auto mode, each level halves the producer's cycle
  GroupPower,     // 51 – 55
  GroupChance,    // even 56 – 64
  GroupComrades,  // odd 57 – 65
  FirstPower,     // 66 – 70: the group's first producer
  GroupDiscount,  // odd 71 – 79
  GroupBonus,     // even 72 – 80
  AllComrades,    // 81
  AllPower,       // 82
  AllChance,      // 83
  AllDiscount,    // 84
  AllBonus,       // 85
};
CardEffect EffectOfCardNumber(int number);
std::string_view EffectName(CardEffect effect);  // as written in cards.json ("groupPower")

struct CardConfig {
  std::string name;  // "Card_<number>"; also its picture and the stem of its keys
  int number = 0;    // 1 … 85
  Rarity rarity = Rarity::Common;
  CardEffect effect = CardEffect::Speed;
  std::string group;                   // nameCardParent: "Cards_1" … "Cards_5", or "Cards" for 81 – 85
  int industry = 0;                    // filterCategory, 1 … 5
  int fromLevelPlayer = 1;             // first player level that can draw it
  std::vector<int> copiesForLevelUp;   // running totals, indexed by the card's level
  std::vector<int> crystalForLevelUp;  // its table's OI list; never charged: promotions take the shared list's
  std::string whatUpdate;              // effect icon picture
  std::string imageBust;               // picture of the promotion windows
  LocalisedName title;                 // text of "<name>_name"
  LocalisedName whatdo;                // text of "<name>_whatdo"
  LocalisedName produces;              // cards 1 – 50: text of "<name>_produces"; else empty
  LocalisedName industryText;          // cards 1 – 50: text of "<name>_descriptionIndustry"; else empty

  int MaxLevel() const { return static_cast<int>(copiesForLevelUp.size()); }
  bool IsProducerCard() const { return number <= 50; }
};

struct CardsConfig {
  std::vector<CardConfig> cards;  // Card_1 … Card_85 in order
  // The game manager's shared level lists, read by the producer cards.
  std::vector<int> copiesForLevelUp;
  std::vector<int> crystalForLevelUp;

  // number 1 … 85; throws std::out_of_range otherwise.
  const CardConfig& Card(int number) const;
  // nullptr when no card has that name.
  const CardConfig* Find(std::string_view name) const;
  // The catalogue list of one rarity, in card order.
  std::vector<const CardConfig*> OfRarity(Rarity rarity) const;
};

}  // namespace tt::content
