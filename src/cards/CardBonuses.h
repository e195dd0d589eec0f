#pragma once
// What the card levels have given the producers, held as values: each
// group's power, chance, bonus and discount, the all-producers' ones, and
// each producer's own card (its level, which doubles its speed, and the
// power a first-producer card gives it). It is read from the saved bonus
// keys when a game opens; after that every card level changes it together
// with its keys (cards/CardBonusKeys.h), and the producers are handed their
// share (production::CardBonus) rather than reading the keys back.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "production/CardBonus.h"

namespace tt::state {
class Store;
}

namespace tt::cards {

class CardBonuses {
 public:
  // A producer of the table: its name ("Card_7") and group ("Cards_1").
  struct Producer {
    std::string name, group;
    bool operator==(const Producer&) const = default;
  };

  CardBonuses() = default;
  // The values the keys of `store` hold for `producers` (table order).
  static CardBonuses Read(const state::Store& store, const std::vector<Producer>& producers);

  // Producer `index`'s share (table order); an empty share past the end.
  production::CardBonus For(std::size_t index) const;
  std::size_t ProducerCount() const { return producers_.size(); }

  // --- What one card level changes (CardBonusKeys.cpp writes the keys alongside).
  void SetGroupPower(std::string_view group, int power) { Group(group).power = power; }
  void SetGroupChance(std::string_view group, float chance) { Group(group).chance = chance; }
  void SetGroupBonus(std::string_view group, int bonus) { Group(group).bonus = bonus; }
  void SetGroupDiscount(std::string_view group, int discount) { Group(group).discount = discount; }
  void SetAllPower(int exponent) { allPower_ = exponent; }
  void SetAllChance(int chance) { allChance_ = chance; }
  void SetAllBonus(int bonus) { allBonus_ = bonus; }
  void SetAllDiscount(int discount) { allDiscount_ = discount; }
  // The card of the producer named `producer` reached `level`.
  void SetOwnLevel(std::string_view producer, int level);
  // The power `group`'s first-producer card gives `producer`; only a
  // producer of that group has it.
  void SetCardPower(std::string_view group, std::string_view producer, int power);

  bool operator==(const CardBonuses&) const = default;

 private:
  struct GroupValues {
    int power = 0;
    float chance = 0;
    int bonus = 0;
    int discount = 0;
    bool operator==(const GroupValues&) const = default;
  };
  struct ProducerValues {
    Producer id;
    int level = 0;
    int cardPower = 0;
    bool operator==(const ProducerValues&) const = default;
  };
  GroupValues& Group(std::string_view group);

  std::map<std::string, GroupValues, std::less<>> groups_;
  std::vector<ProducerValues> producers_;
  int allPower_ = 0, allChance_ = 0, allBonus_ = 0, allDiscount_ = 0;
};

}  // namespace tt::cards
