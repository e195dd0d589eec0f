// data/chests.json: {"comment", "factors": {…}, "raritySplitFromLevel": 3,
// "chests": [ {one entry per chest kind, chest_1 … chest_8} ],
// "levelChests": [ {the level chest after one of chest_1 … chest_6} ]}.

#include <cmath>
#include <limits>
#include <string>

#include "content/ContentError.h"
#include "content/ContentReaders.h"
#include "content/JsonEntry.h"
#include "content/MissionsConfig.h"

namespace tt::content {
namespace {

using nlohmann::json;

// Both bounds are inclusive. The range is checked on the double, before narrowing, so a value just
// past a bound cannot round onto it and pass.
float Real(const JsonEntry& entry, std::string_view field, float lowest, float highest) {
  const json& value = entry.Require(field);
  if (!value.is_number()) entry.Fail(field, "not a number: " + Quoted(value));
  const double number = value.get<double>();
  if (!std::isfinite(number) || number < lowest || number > highest)
    entry.Fail(field, "out of range " + Quoted(lowest) + " … " + Quoted(highest) + ": " + Quoted(value));
  return static_cast<float>(number);
}

// Zero is accepted here, unlike the card counts read with PositiveWhole: a guarantee or an odds
// count may well be none.
int Amount(const JsonEntry& entry, std::string_view field) {
  const int value = entry.Whole(field);
  if (value < 0) entry.Fail(field, "must not be below zero: " + std::to_string(value));
  return value;
}

// Equal ends are accepted, which gives a fixed amount. Both outputs are already written when the
// order is checked.
void ReadRange(const JsonEntry& entry, std::string_view field, int& low, int& high) {
  const JsonEntry range = entry.Object(field, {"min", "max"});
  low = Amount(range, "min");
  high = Amount(range, "max");
  if (high < low) range.Fail("max", "below min");
}

// The braces fill RarityOdds in its declared order (chance, count, otherwise), so reordering that
// struct's fields would swap values here without a type error between the two counts.
RarityOdds ReadOdds(const JsonEntry& odds, std::string_view rarity) {
  const JsonEntry entry = odds.Object(rarity, {"chance", "count", "otherwise"});
  return {Real(entry, "chance", 0, 100), Amount(entry, "count"), Amount(entry, "otherwise")};
}

// Every factor is read through Require, so the defaults in ChestFactors do not stand in for a
// field left out of the file.
ChestFactors ReadFactors(const JsonEntry& top) {
  const JsonEntry entry = top.Object(
      "factors", {"startOI_rare", "stepRewardOI_rare", "startCards_rare", "stepRewardCards_rare", "startOI_epic",
                  "stepRewardOI_epic", "startCards_epic", "stepRewardCards_epic", "startCards_supreme",
                  "stepRewardCards_supreme", "startCrystal", "stepRewardCrystal"});
  // One ceiling serves all twelve factors. The floor of zero matters too: with no negative step, a
  // chest's card count never falls as the level rises.
  constexpr float kMost = 1e6f;
  ChestFactors f;
  f.startOI_rare = Real(entry, "startOI_rare", 0, kMost);
  f.stepRewardOI_rare = Real(entry, "stepRewardOI_rare", 0, kMost);
  f.startCards_rare = Real(entry, "startCards_rare", 0, kMost);
  f.stepRewardCards_rare = Real(entry, "stepRewardCards_rare", 0, kMost);
  f.startOI_epic = Real(entry, "startOI_epic", 0, kMost);
  f.stepRewardOI_epic = Real(entry, "stepRewardOI_epic", 0, kMost);
  f.startCards_epic = Real(entry, "startCards_epic", 0, kMost);
  f.stepRewardCards_epic = Real(entry, "stepRewardCards_epic", 0, kMost);
  f.startCards_supreme = Real(entry, "startCards_supreme", 0, kMost);
  f.stepRewardCards_supreme = Real(entry, "stepRewardCards_supreme", 0, kMost);
  f.startCrystal = Real(entry, "startCrystal", 0, kMost);
  f.stepRewardCrystal = Real(entry, "stepRewardCrystal", 0, kMost);
  return f;
}

// Common has no entry because it takes whatever the three odds leave over; CheckSplit makes sure
// that rest is not negative.
void ReadSplit(const JsonEntry& entry, ChestConfig& chest) {
  const JsonEntry odds = entry.Object("odds", {"supreme", "epic", "rare"});
  chest.supreme = ReadOdds(odds, "supreme");
  chest.epic = ReadOdds(odds, "epic");
  chest.rare = ReadOdds(odds, "rare");
}

void ReadAtLeast(const JsonEntry& entry, ChestConfig& chest) {
  const JsonEntry atLeast = entry.Object("atLeast", {"rare", "epic", "supreme"});
  chest.atLeastRare = Amount(atLeast, "rare");
  chest.atLeastEpic = Amount(atLeast, "epic");
  chest.atLeastSupreme = Amount(atLeast, "supreme");
}

// The number comes from the entry's place in the list; ReadChests has already matched it against
// the entry's "kind", so that field is not read again here.
ChestConfig ReadChest(const json& object, const std::string& file, int number) {
  ChestConfig chest;
  chest.number = number;
  chest.kind = "chest_" + std::to_string(number);
  const JsonEntry entry(object, file, chest.kind, {"kind", "cards", "oi", "gold", "odds", "allCards", "atLeast"});
  // chest_8 draws the card entry of chest_7, and the two super chests give no OI.
  if (number == 8) {
    // Refused rather than ignored, since CardsAt would never use the value; the record keeps cards
    // at 0.
    if (entry.Has("cards")) entry.Fail("cards", "chest_8 has no card entry of its own (it uses chest_7's)");
  } else {
    chest.cards = entry.PositiveWhole("cards");
  }
  chest.hasOI = number <= 6;
  if (chest.hasOI) {
    ReadRange(entry, "oi", chest.minOI, chest.maxOI);
  } else if (entry.Has("oi")) {
    entry.Fail("oi", "chest_7 and chest_8 give no OI");
  }
  ReadRange(entry, "gold", chest.minGold, chest.maxGold);

  // Kinds 1 to 6 leave allCards empty, and ReadChests later uses that emptiness to choose which
  // chests go through CheckSplit.
  if (number <= 6) {
    if (entry.Has("allCards")) entry.Fail("allCards", "chest_1 … chest_6 split by odds");
    ReadSplit(entry, chest);
  } else {
    if (entry.Has("odds")) entry.Fail("odds", "chest_7 and chest_8 give every card one rarity (allCards)");
    chest.allCards = entry.Text("allCards");
    // The rarity is fixed by the kind, so the file can only confirm it: "epic" for chest_7,
    // "supreme" for chest_8.
    const char* expected = number == 7 ? "epic" : "supreme";
    if (chest.allCards != expected) entry.Fail("allCards", std::string("must be ") + expected + ": " + Quoted(chest.allCards));
  }
  ReadAtLeast(entry, chest);
  return chest;
}

// A split that hands out more cards than the chest holds would leave a
// negative common count: refuse it at every level the split applies.
void CheckSplit(const ChestsConfig& chests, const ChestConfig& chest, const std::string& file,
                const std::string& where) {
  // The worst case takes the larger count of every rarity at once: odds of 1 or 0 supreme, 2 or 1
  // epic and 4 or 3 rare need room for 1 + 2 + 4 = 7 cards. With 10 base cards and the default
  // rare factors, a chest holds 10 × 0.52, rounded to 5, at level 3 and would be refused.
  const int most = chest.supreme.Most() + chest.epic.Most() + chest.rare.Most();
  for (int level = chests.raritySplitFromLevel; level <= kSheetLastLevel; ++level)
    if (chests.CardsAt(chest, level) < most)
      throw ContentError(file, where, "cards",
                         "holds " + std::to_string(chests.CardsAt(chest, level)) + " cards at level " +
                             std::to_string(level) + ", fewer than the " + std::to_string(most) +
                             " its odds can hand out");
}

// {"after", "picture", "cards", "oi", "gold", "odds", "atLeast"}: a level
// chest must outdo the chest it follows in every amount and guarantee, or
// the rank-up's reward would be no better than the mission before it.
LevelChestConfig ReadLevelChest(const json& object, const std::string& file, std::size_t index,
                                const ChestsConfig& chests) {
  // Errors name the entry by its position until "after" is known to be good; from then on they
  // name the chest it follows.
  std::string where = "levelChests entry " + std::to_string(index + 1);
  if (!object.is_object()) throw ContentError(file, where, "", "not an object: " + Quoted(object));
  LevelChestConfig level;
  {
    const JsonEntry first(object, file, where, {"after", "picture", "cards", "oi", "gold", "odds", "atLeast"});
    level.after = first.Text("after");
  }
  // Requiring OI is what limits this to chest_1 … chest_6, as ReadChest sets hasOI for those kinds
  // only.
  const ChestConfig* after = chests.Find(level.after);
  if (after == nullptr || !after->hasOI)
    throw ContentError(file, where, "after", "not one of chest_1 … chest_6: " + Quoted(level.after));
  where = "level chest after " + level.after;
  // This sees the level chests read so far, because ReadChests appends each one before reading the
  // next.
  if (chests.LevelChestAfter(level.after) != nullptr) throw ContentError(file, where, "after", "listed twice");
  const JsonEntry entry(object, file, where, {"after", "picture", "cards", "oi", "gold", "odds", "atLeast"});
  ChestConfig& chest = level.chest;
  chest.kind = entry.Text("picture");
  if (chests.Find(chest.kind) == nullptr) entry.Fail("picture", "no chest kind " + Quoted(chest.kind));
  // The number follows the chest before it, not the picture: a level chest after chest_3 that
  // shows chest_4 still scales with the rare factors. Sharing the factors also lets the base
  // amounts below be compared directly.
  chest.number = after->number;
  chest.cards = entry.PositiveWhole("cards");
  chest.hasOI = true;
  ReadRange(entry, "oi", chest.minOI, chest.maxOI);
  ReadRange(entry, "gold", chest.minGold, chest.maxGold);
  ReadSplit(entry, chest);
  ReadAtLeast(entry, chest);
  // Takes both amounts as text so that single counts and ranges share one message.
  auto noBetter = [&](std::string_view field, const std::string& ours, const std::string& theirs) {
    entry.Fail(field, ours + " is no better than " + level.after + "'s " + theirs);
  };
  auto range = [](int low, int high) { return std::to_string(low) + "-" + std::to_string(high); };
  if (chest.cards <= after->cards) noBetter("cards", std::to_string(chest.cards), std::to_string(after->cards));
  // The lower end may tie but the upper end must rise: against 10-20, 10-21 passes while 12-20 is
  // refused. Gold follows the same rule.
  if (chest.minOI < after->minOI || chest.maxOI <= after->maxOI)
    noBetter("oi", range(chest.minOI, chest.maxOI), range(after->minOI, after->maxOI));
  if (chest.minGold < after->minGold || chest.maxGold <= after->maxGold)
    noBetter("gold", range(chest.minGold, chest.maxGold), range(after->minGold, after->maxGold));
  // Guarantees may stay equal; only a drop in one of them is refused.
  if (chest.atLeastRare < after->atLeastRare || chest.atLeastEpic < after->atLeastEpic ||
      chest.atLeastSupreme < after->atLeastSupreme)
    entry.Fail("atLeast", "guarantees less than " + level.after + "'s");
  CheckSplit(chests, chest, file, where);
  return level;
}

}  // namespace

// The order of reading matters: CheckSplit needs the factors and the split level, and each level
// chest is compared with a chest that must already be in the list.
ChestsConfig ReadChests(std::string_view text, const std::string& file) {
  const json document = ParseContentJson(text, file);
  const JsonEntry top(document, file, "", {"comment", "factors", "raritySplitFromLevel", "chests", "levelChests"});
  ChestsConfig chests;
  chests.factors = ReadFactors(top);
  chests.raritySplitFromLevel = top.PositiveWhole("raritySplitFromLevel");
  const json& list = top.Require("chests");
  if (!list.is_array()) top.Fail("chests", "not a list: " + Quoted(list));
  for (std::size_t i = 0; i < list.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    const std::string where = "entry " + std::to_string(number);
    if (!list[i].is_object()) throw ContentError(file, where, "", "not an object: " + Quoted(list[i]));
    const auto kind = list[i].find("kind");
    if (kind == list[i].end()) throw ContentError(file, where, "kind", "missing");
    const std::string expected = "chest_" + std::to_string(number);
    // Tested before the name, since a ninth entry called "chest_9" would match the name expected
    // at its place.
    if (number > kChestKindCount) throw ContentError(file, where, "kind", "more than 8 chest kinds: " + Quoted(*kind));
    // Compares the JSON value itself, so a kind that is not a string is unequal and is refused
    // here as well.
    if (*kind != expected) throw ContentError(file, where, "kind", "must be " + expected + ": " + Quoted(*kind));
    chests.chests.push_back(ReadChest(list[i], file, number));
  }
  // Only a short list gets this far, and its size plus one names the first absentee: six entries
  // report chest_7.
  if (chests.chests.size() != static_cast<std::size_t>(kChestKindCount))
    throw ContentError(file, "chest_" + std::to_string(chests.chests.size() + 1), "", "missing");

  for (const ChestConfig& chest : chests.chests)
    if (chest.allCards.empty()) CheckSplit(chests, chest, file, chest.kind);

  // The list must be present but may be empty, in which case LevelChestAfter finds nothing for any
  // chest.
  const json& levels = top.Require("levelChests");
  if (!levels.is_array()) top.Fail("levelChests", "not a list: " + Quoted(levels));
  for (std::size_t i = 0; i < levels.size(); ++i)
    chests.levelChests.push_back(ReadLevelChest(levels[i], file, i, chests));
  return chests;
}

}  // namespace tt::content
