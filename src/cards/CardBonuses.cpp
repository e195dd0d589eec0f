/*
 * Saved card bonuses are loaded from the store once, and each producer's share is then put
 * together from memory. Values common to a group sit in one map entry, so a change to a group
 * reaches all its producers at their next For call.
 */
#include "cards/CardBonuses.h"

#include "state/Keys.h"
#include "state/Store.h"

namespace tt::cards {

namespace keys = state::keys;

CardBonuses CardBonuses::Read(const state::Store& store, const std::vector<Producer>& producers) {
  CardBonuses b;
  b.allPower_ = store.getInt(keys::kCardsAllStrangeLevel);
  b.allChance_ = store.getInt(keys::kCardsChanseAll);
  b.allBonus_ = store.getInt(keys::kCardsAllBonus);
  b.allDiscount_ = store.getInt(keys::kCardsAllDiscount);
  for (const Producer& p : producers) {
    // Pushed in table order, because For finds a producer by its position.
    b.producers_.push_back({p, store.getInt(keys::level(p.name)), store.getInt(keys::cardPower(p.group, p.name))});
    // The group's first producer has already loaded the shared values.
    if (b.groups_.contains(p.group)) continue;
    GroupValues& g = b.Group(p.group);
    g.power = store.getInt(keys::groupPower(p.group));
    g.chance = store.getFloat(keys::groupChanse(p.group));
    g.bonus = store.getInt(keys::groupBonus(p.group));
    g.discount = store.getInt(keys::groupDiscount(p.group));
  }
  return b;
}

production::CardBonus CardBonuses::For(std::size_t index) const {
  if (index >= producers_.size()) return {};
  const ProducerValues& p = producers_[index];
  const auto group = groups_.find(p.id.group);
  // A group without an entry counts as all zeros.
  const GroupValues g = group != groups_.end() ? group->second : GroupValues{};
  return {.powerExponent = allPower_ + p.cardPower + g.power,
          .speedLevel = p.level,
          .groupBonus = g.bonus,
          .allBonus = allBonus_,
          .groupChance = g.chance,
          .allChance = allChance_,
          .groupDiscount = g.discount,
          .allDiscount = allDiscount_};
}

// Creates a zeroed entry on first use, so setters also work for a group no producer has.
CardBonuses::GroupValues& CardBonuses::Group(std::string_view group) {
  auto found = groups_.find(group);
  if (found == groups_.end()) found = groups_.emplace(std::string(group), GroupValues{}).first;
  return found->second;
}

void CardBonuses::SetOwnLevel(std::string_view producer, int level) {
  for (ProducerValues& p : producers_)
    if (p.id.name == producer) p.level = level;
}

void CardBonuses::SetCardPower(std::string_view group, std::string_view producer, int power) {
  // Both must match; a first producer of another group stays unchanged.
  for (ProducerValues& p : producers_)
    if (p.id.name == producer && p.id.group == group) p.cardPower = power;
}

}  // namespace tt::cards
