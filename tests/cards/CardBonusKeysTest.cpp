// What each card level writes into the bonus keys, level after level, that
// the values held for the producers always match what the keys read, and
// the effect texts the card windows show from the same keys.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cards/CardBonusKeys.h"
#include "cards/CardBonuses.h"
#include "content/CardsConfig.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;
using content::CardEffect;
using cards::Refresh;

// The first-run factors the manager writes, and the chance each producer writes.
state::Store FirstRunStore() {
  state::Store store;
  store.setInt(keys::kCardsAllComrades, 1);
  store.setInt(keys::kCardsAllBonus, 1);
  store.setInt(keys::kCardsAllDiscount, 1);
  // Five groups, Cards_1 to Cards_5, match the fifty producers of Table(). The group bonus starts
  // at 2 and the all-cards bonus at 1, so a producer without any cards already shows x3.
  for (int n = 1; n <= 5; ++n) {
    const std::string group = "Cards_" + std::to_string(n);
    store.setInt(keys::groupDiscount(group), 1);
    store.setInt(keys::groupBonus(group), 2);
    store.setInt(keys::groupComrades(group), 1);
    // Written as a float because later chances have fractions, such as 7.25, while the other
    // factors here are ints.
    store.setFloat(keys::groupChanse(group), 1);
  }
  return store;
}

// The table's fifty producers, ten to a biome's group.
std::vector<cards::CardBonuses::Producer> Table() {
  std::vector<cards::CardBonuses::Producer> table;
  // Integer division puts ten cards in a group: Card_10 gives 9 / 10 + 1 = 1 and Card_11 gives 10
  // / 10 + 1 = 2. Card_k lands at index k - 1, the index that For() takes in the tests below.
  for (int k = 1; k <= 50; ++k) table.push_back({"Card_" + std::to_string(k), "Cards_" + std::to_string((k - 1) / 10 + 1)});
  return table;
}

// Levels 1 … n of one card, reading one key after each.
struct SequenceCase {
  const char* what;
  // Selects the effect through EffectOfCardNumber and also forms the card's name.
  int number;
  // Handed to the write as it stands, not worked out from the number, so card 71 can act on
  // Cards_3 here and on Cards_1 in the text cases.
  const char* group;
  std::string key;
  std::vector<float> values;  // the key after levels 1, 2, …
  // Expected from the write at each level, not just the last one.
  Refresh refresh;
};
// GoogleTest prints a parameter through this operator, so a failure names the case instead of
// dumping its bytes.
std::ostream& operator<<(std::ostream& out, const SequenceCase& c) { return out << c.what; }

class CardLevelSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(CardLevelSequence, EachLevelWritesTheNextValue) {
  const SequenceCase& c = GetParam();
  state::Store store = FirstRunStore();
  // Read once, before the first write. After that only the pointer given to WriteCardLevel keeps
  // it current, so a write that changes a key but not this copy fails the comparison at the end of
  // the loop.
  cards::CardBonuses held = cards::CardBonuses::Read(store, Table());
  const CardEffect effect = content::EffectOfCardNumber(c.number);
  for (std::size_t i = 0; i < c.values.size(); ++i) {
    const int level = static_cast<int>(i) + 1;
    EXPECT_EQ(cards::WriteCardLevel(store, effect, "Card_" + std::to_string(c.number), c.group, level, &held), c.refresh);
    // A key holds either a float, as the chances do, or an int, so the stored type decides the
    // getter. Both are compared as floats.
    const float value = store.hasFloat(c.key) ? store.getFloat(c.key) : static_cast<float>(store.getInt(c.key));
    EXPECT_FLOAT_EQ(value, c.values[i]) << "level " << level;
    // What the producers are handed is what the next game reads from the keys.
    EXPECT_TRUE(held == cards::CardBonuses::Read(store, Table())) << "level " << level;
  }
}

// Chances climb by uneven steps, while comrades double, bonuses grow fourfold and discounts
// tenfold. The group power key holds 2 after both of its levels. Card 72 appears twice because one
// write sets two keys, the bonus factor and its level counter. Only power and comrades cards ask
// for a refresh here.
INSTANTIATE_TEST_SUITE_P(
    Cards, CardLevelSequence,
    ::testing::Values(
        SequenceCase{"group chance", 56, "Cards_1", keys::groupChanse("Cards_1"), {5, 7.25f, 10, 13.25f, 17}, Refresh::Nothing},
        SequenceCase{"group comrades", 57, "Cards_1", keys::groupComrades("Cards_1"), {2, 4, 8}, Refresh::Comrades},
        SequenceCase{"group bonus", 72, "Cards_2", keys::groupBonus("Cards_2"), {4, 16, 64}, Refresh::Nothing},
        SequenceCase{"group bonus counter", 72, "Cards_2", keys::groupBonusLevel("Cards_2"), {1, 2, 3}, Refresh::Nothing},
        SequenceCase{"group discount", 71, "Cards_3", keys::groupDiscount("Cards_3"), {10, 100, 1000}, Refresh::Nothing},
        SequenceCase{"group power", 53, "Cards_3", keys::groupPower("Cards_3"), {2, 2}, Refresh::AllProducers},
        SequenceCase{"all comrades", 81, "Cards", std::string(keys::kCardsAllComrades), {2, 4, 8}, Refresh::Comrades},
        SequenceCase{"all power", 82, "Cards", std::string(keys::kCardsAllStrangeLevel), {1, 2, 3}, Refresh::AllProducers},
        SequenceCase{"all chance", 83, "Cards", std::string(keys::kCardsChanseAll), {8, 13, 19, 26}, Refresh::Nothing},
        SequenceCase{"all discount", 84, "Cards", std::string(keys::kCardsAllDiscount), {10, 100, 1000}, Refresh::Nothing},
        SequenceCase{"all bonus", 85, "Cards", std::string(keys::kCardsAllBonus), {4, 16, 64}, Refresh::Nothing}));

TEST(CardLevel, AProducerCardGivesAutoMode) {
  state::Store store = FirstRunStore();
  // The held copy may be left out when only the keys matter. Auto mode is kept as the string
  // "yes", not as a number.
  EXPECT_EQ(cards::WriteCardLevel(store, CardEffect::Speed, "Card_7", "Cards_1", 1), Refresh::OwnProducer);
  EXPECT_EQ(store.getString(keys::isAuto("Card_7")), "yes");
}

TEST(CardLevel, AFirstProducerCardStoresNineThenTwoUnderAllFiveFirstProducers) {
  state::Store store = FirstRunStore();
  cards::CardBonuses held = cards::CardBonuses::Read(store, Table());
  // The first of each ten in Table(): 1, 11, 21, 31, 41. The write stores the power under the
  // card's own group with each of these names, so four of the five keys pair Cards_2 with a
  // producer of another group.
  const char* firsts[] = {"Card_1", "Card_11", "Card_21", "Card_31", "Card_41"};
  EXPECT_EQ(cards::WriteCardLevel(store, CardEffect::FirstPower, "Card_67", "Cards_2", 1, &held), Refresh::GroupProducers);
  for (const char* first : firsts) EXPECT_EQ(store.getInt(keys::cardPower("Cards_2", first)), 9) << first;
  // Spelling the key out pins its stored form, the group name followed directly by the card name.
  // Building it with cardPower() alone would let a changed format pass, and such a format would no
  // longer find earlier saves.
  EXPECT_EQ(store.getInt("Cards_2Card_11"), 9);  // the one the group's first producer reads
  EXPECT_EQ(held.For(10).powerExponent, 9);      // Card_11 is handed it
  EXPECT_EQ(held.For(0).powerExponent, 0);       // Card_1 is of another group
  // The second level replaces the 9 with 2; nothing is added up.
  cards::WriteCardLevel(store, CardEffect::FirstPower, "Card_67", "Cards_2", 2, &held);
  for (const char* first : firsts) EXPECT_EQ(store.getInt(keys::cardPower("Cards_2", first)), 2) << first;
  EXPECT_EQ(store.getInt(keys::cardPower("Cards_1", "Card_1")), 0);  // another group's keys stay
  EXPECT_EQ(held.For(10).powerExponent, 2);
  EXPECT_TRUE(held == cards::CardBonuses::Read(store, Table()));
}

struct TextCase {
  const char* what;
  int number;
  const char* group;
  int level;  // the card's level, and as many levels written before
  const char* now;
  const char* next;
};
std::ostream& operator<<(std::ostream& out, const TextCase& c) { return out << c.what; }

class EffectTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(EffectTextTest, ShowsTheCurrentAndTheNextValue) {
  const TextCase& c = GetParam();
  state::Store store = FirstRunStore();
  const CardEffect effect = content::EffectOfCardNumber(c.number);
  const std::string name = "Card_" + std::to_string(c.number);
  // At level 0 nothing is written and the text comes from the first-run keys. Otherwise the levels
  // are written in turn, so that the keys agree with the level passed to EffectText.
  for (int level = 1; level <= c.level; ++level) cards::WriteCardLevel(store, effect, name, c.group, level);
  // The last argument counts levels ahead: 0 asks for the value now, 1 for the value after one
  // more level.
  EXPECT_EQ(cards::EffectText(store, effect, c.group, c.level, 0), c.now);
  EXPECT_EQ(cards::EffectText(store, effect, c.group, c.level, 1), c.next);
}

// A producer card doubles with each level, so level 3 reads 2 * 2 * 2 = x8 and then x16. A first
// power card shows x9 on both sides at level 0, and x9 then x18 at level 1. From a thousand on the
// number is shortened, 1000 to 1K.
INSTANTIATE_TEST_SUITE_P(
    Cards, EffectTextTest,
    ::testing::Values(TextCase{"producer not found", 4, "Cards_1", 0, "x1", "x2"},
                      TextCase{"producer at 3", 4, "Cards_1", 3, "x8", "x16"},
                      TextCase{"group power at 1", 52, "Cards_2", 1, "x2", "x4"},
                      TextCase{"group comrades at 2", 59, "Cards_2", 2, "x4", "x8"},
                      TextCase{"all power at 1", 82, "Cards", 1, "x2", "x4"},
                      TextCase{"group chance at 1", 58, "Cards_2", 1, "5%", "7.25%"},
                      TextCase{"group chance at 2", 58, "Cards_2", 2, "7.25%", "10%"},
                      TextCase{"first power at 0", 66, "Cards_1", 0, "x9", "x9"},
                      TextCase{"first power at 1", 66, "Cards_1", 1, "x9", "x18"},
                      TextCase{"group discount at 1", 71, "Cards_1", 1, "x10", "x100"},
                      TextCase{"group discount at 2", 73, "Cards_2", 2, "x100", "x1K"},
                      TextCase{"group bonus at 1", 72, "Cards_2", 1, "x4", "x16"},
                      TextCase{"all comrades at 1", 81, "Cards", 1, "x2", "x4"},
                      TextCase{"all chance at 1", 83, "Cards", 1, "8%", "13%"},
                      TextCase{"all chance at 2", 83, "Cards", 2, "13%", "19%"},
                      TextCase{"all discount at 3", 84, "Cards", 3, "x1K", "x10K"},
                      TextCase{"all bonus at 2", 85, "Cards", 2, "x16", "x64"}));

// What a producer shows and the save writes of the card bonuses, from the
// levels the cards reached: group and all discounts multiply, chances and
// bonuses add, and one group's cards leave another's texts alone.
TEST(ProducerCardTexts, ComeFromTheGroupAndAllProducersLevels) {
  state::Store store = FirstRunStore();
  cards::CardBonuses held = cards::CardBonuses::Read(store, Table());
  // Card_3 is of Cards_1, Card_12 of Cards_2.
  auto texts = [&held](std::size_t producer) {
    // Works from the held bonuses alone, without the store, so a write shows up here only if it
    // updated `held` through the pointer.
    const cards::ProducerCardTexts t = cards::ProducerTexts(held.For(producer));
    return t.discount + " " + t.chance + " " + t.bonus;
  };
  // Index 2 is Card_3: discount 1 * 1, chance 1 with no all-cards chance written yet, bonus 2 + 1
  // = 3.
  EXPECT_EQ(texts(2), "x1 1% x3");

  cards::WriteCardLevel(store, CardEffect::GroupDiscount, "Card_71", "Cards_1", 1, &held);
  cards::WriteCardLevel(store, CardEffect::AllDiscount, "Card_84", "Cards", 1, &held);
  cards::WriteCardLevel(store, CardEffect::AllDiscount, "Card_84", "Cards", 2, &held);
  cards::WriteCardLevel(store, CardEffect::AllDiscount, "Card_84", "Cards", 3, &held);
  cards::WriteCardLevel(store, CardEffect::AllChance, "Card_83", "Cards", 1, &held);
  cards::WriteCardLevel(store, CardEffect::GroupBonus, "Card_72", "Cards_1", 1, &held);
  // Discount 10 * 1000 = 10000, shown as 10K; chance 1 + 8 = 9; bonus 4 + 1 = 5, because the
  // group's starting 2 was replaced by 4.
  EXPECT_EQ(texts(2), "x10K 9% x5");
  // Card_12 gets only the all-cards part: discount 1 * 1000, chance 1 + 8, and its own group's
  // unchanged bonus 2 + 1.
  EXPECT_EQ(texts(11), "x1K 9% x3");
}

}  // namespace
}  // namespace tt::testing
