/*
 * Each card level is booked as store keys and, where the producers need it, as the same value in a
 * CardBonuses, and the card texts are worked out again from those keys. Most effects stack over
 * several cards, so they keep a counter beside the derived value: WriteCardLevel raises the
 * counter first and computes the value from the new count. EffectText reads the same counters and
 * repeats the formulas one step ahead for the next level, so a changed formula has to change in
 * both places. The Refresh handed back is the only sign to the caller of who must recompute.
 */
#include "cards/CardBonusKeys.h"

#include <cmath>

#include "cards/CardBonusMath.h"
#include "cards/CardBonuses.h"
#include "content/Content.h"
#include "numbers/ForConvertNumbers.h"
#include "numbers/GeneralFloat.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt::cards {

namespace keys = state::keys;
using content::CardEffect;

namespace {

// Raises a level counter by one and returns the new value.
int RaiseCounter(state::Store& store, std::string_view key) {
  // The counter belongs to a group or to all producers, so it counts levels of every card sharing
  // the key; callers need the raised count for their formulas.
  const int n = store.getInt(key) + 1;
  store.setInt(key, n);
  return n;
}

std::string PowerOfTwoText(int exponent) { return "x" + numbers::FormatGeneralFloat(std::ldexp(1.0f, exponent)); }

// Plain digits without a suffix: 4^5 reads "x1024" here, where FactorText would shorten it.
std::string WholeFactorText(int factor) { return "x" + std::to_string(factor); }

}  // namespace

std::string FactorText(long long factor) {
  std::string text = ForConvertNumbers::FormatMoney(std::to_string(factor), "0");
  // Below a thousand the suffix is a blank, which a factor does not show.
  if (!text.empty() && text.back() == ' ') text.pop_back();
  return "x" + text;
}

// One factor is widened to long long before the product and the sum, since two stored ints near
// the int limit would overflow. Discounts 10 and 10 give "x100", bonuses 4 and 4 give "x8".
ProducerCardTexts ProducerTexts(const production::CardBonus& bonus) {
  // The prices are divided by both discounts; a bonus cycle delivers the
  // output once per bonus factor, so the texts show the product and the sum.
  return {FactorText(static_cast<long long>(bonus.groupDiscount) * bonus.allDiscount),
          PercentText(bonus.groupChance + static_cast<float>(bonus.allChance)),
          FactorText(static_cast<long long>(bonus.groupBonus) + bonus.allBonus)};
}

// Call this exactly once per level gained: the counters go up on each call, whatever newLevel
// says. Only Speed and FirstPower use newLevel.
Refresh WriteCardLevel(state::Store& store, CardEffect effect, std::string_view card, std::string_view group,
                       int newLevel, CardBonuses* held) {
  // Without a holder the values go into a throwaway object, so the cases below need no null test.
  CardBonuses ignored;
  CardBonuses& bonuses = held ? *held : ignored;
  switch (effect) {
    case CardEffect::Speed:
      store.setString(keys::isAuto(card), state::kYes);
      bonuses.SetOwnLevel(card, newLevel);
      return Refresh::OwnProducer;
    case CardEffect::GroupPower:
      // A fixed exponent, not a count: writing it again leaves it at 2.
      store.setInt(keys::groupPower(group), 2);
      bonuses.SetGroupPower(group, 2);
      return Refresh::AllProducers;
    case CardEffect::GroupComrades: {
      const int n = RaiseCounter(store, keys::groupComradesLevel(group));
      store.setInt(keys::groupComrades(group), StoredPower(2, n));
      return Refresh::Comrades;
    }
    case CardEffect::GroupChance: {
      const int n = RaiseCounter(store, keys::groupChanseLevel(group));
      // The first level replaces whatever was stored with 5; later ones build on the stored value,
      // so n = 2 gives 5 + 1.25 + 1 = 7.25.
      const float chance = NextGroupChance(n, store.getFloat(keys::groupChanse(group)));
      store.setFloat(keys::groupChanse(group), chance);
      bonuses.SetGroupChance(group, chance);
      return Refresh::Nothing;
    }
    case CardEffect::FirstPower:
      for (int biome = 1; biome <= content::kBiomeCount; ++biome) {
        // The index counts from 0 and card names from 1. All first producers get a key under this
        // card's group, but the held values change only for those that belong to the group.
        const std::string first = "Card_" + std::to_string(content::FirstProducerIndex(biome) + 1);
        store.setInt(keys::cardPower(group, first), FirstProducerExponent(newLevel));
        bonuses.SetCardPower(group, first, FirstProducerExponent(newLevel));
      }
      return Refresh::GroupProducers;
    case CardEffect::GroupDiscount: {
      const int n = RaiseCounter(store, keys::groupDiscountLevel(group));
      // Three levels store 1000; from the tenth on the power no longer fits and stays at the
      // largest int.
      store.setInt(keys::groupDiscount(group), StoredPower(10, n));
      bonuses.SetGroupDiscount(group, StoredPower(10, n));
      return Refresh::Nothing;
    }
    case CardEffect::GroupBonus: {
      const int n = RaiseCounter(store, keys::groupBonusLevel(group));
      store.setInt(keys::groupBonus(group), StoredPower(4, n));
      bonuses.SetGroupBonus(group, StoredPower(4, n));
      return Refresh::Nothing;
    }
    case CardEffect::AllComrades: {
      const int n = RaiseCounter(store, keys::kCardsAllComradesLevel);
      store.setInt(keys::kCardsAllComrades, StoredPower(2, n));
      return Refresh::Comrades;
    }
    case CardEffect::AllPower:
      // The counter is itself the exponent, so there is no second key to write.
      bonuses.SetAllPower(RaiseCounter(store, keys::kCardsAllStrangeLevel));
      return Refresh::AllProducers;
    case CardEffect::AllChance: {
      const int n = RaiseCounter(store, keys::kCardsChanseAllLevel);
      const int chance = NextAllChance(n, store.getInt(keys::kCardsChanseAll));
      store.setInt(keys::kCardsChanseAll, chance);
      bonuses.SetAllChance(chance);
      return Refresh::Nothing;
    }
    case CardEffect::AllDiscount: {
      const int n = RaiseCounter(store, keys::kCardsAllDiscountLevel);
      store.setInt(keys::kCardsAllDiscount, StoredPower(10, n));
      bonuses.SetAllDiscount(StoredPower(10, n));
      return Refresh::Nothing;
    }
    case CardEffect::AllBonus: {
      const int n = RaiseCounter(store, keys::kCardsAllBonusLevel);
      store.setInt(keys::kCardsAllBonus, StoredPower(4, n));
      bonuses.SetAllBonus(StoredPower(4, n));
      return Refresh::Nothing;
    }
  }
  return Refresh::Nothing;
}

std::string EffectText(const state::Store& store, CardEffect effect, std::string_view group, int level,
                       int nextLevel) {
  // Only effects that follow the card's own level use this sum; the stacking ones below read their
  // shared counters.
  const int k = level + nextLevel;
  switch (effect) {
    case CardEffect::Speed:
    case CardEffect::GroupPower:
    case CardEffect::GroupComrades:
    case CardEffect::AllPower:
      return PowerOfTwoText(k);
    case CardEffect::GroupChance: {
      const int counter = store.getInt(keys::groupChanseLevel(group));
      const float stored = store.getFloat(keys::groupChanse(group));
      if (counter == 1) return nextLevel == 0 ? "5%" : "7.25%";
      if (nextLevel == 0) return PercentText(stored);
      // NextGroupChance one step ahead: counter 2 with 7.25 stored gives 7.25 + 1.25 + 1.5 = 10.
      return PercentText(stored + 1.25f + 0.5f * static_cast<float>(counter + 1));
    }
    case CardEffect::FirstPower: {
      if (k == 1) return "x9";
      const int exponent = nextLevel + store.getInt(keys::groupBonusLevel(group));
      return "x" + numbers::FormatGeneralFloat(9.0f * std::ldexp(1.0f, exponent));
    }
    case CardEffect::GroupDiscount:
      return FactorText(StoredPower(10, nextLevel + store.getInt(keys::groupDiscountLevel(group))));
    case CardEffect::GroupBonus:
      return WholeFactorText(StoredPower(4, nextLevel + store.getInt(keys::groupBonusLevel(group))));
    case CardEffect::AllComrades:
      return WholeFactorText(StoredPower(2, nextLevel + store.getInt(keys::kCardsAllComradesLevel)));
    case CardEffect::AllChance: {
      const int counter = store.getInt(keys::kCardsChanseAllLevel);
      const int stored = store.getInt(keys::kCardsChanseAll);
      if (nextLevel == 0) return counter == 1 ? "8%" : std::to_string(stored) + "%";
      // NextAllChance for the next count: counter 2 with 13 stored gives 13 + 3 + 3 = 19.
      return std::to_string(stored + counter + 1 + 3) + "%";
    }
    case CardEffect::AllDiscount:
      return FactorText(StoredPower(10, nextLevel + store.getInt(keys::kCardsAllDiscountLevel)));
    case CardEffect::AllBonus:
      return WholeFactorText(StoredPower(4, nextLevel + store.getInt(keys::kCardsAllBonusLevel)));
  }
  return {};
}

}  // namespace tt::cards
