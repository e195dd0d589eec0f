// data/cards.json: {"comment", "levelTables": {name: {"copies", "oi"}},
// "producerLevels": name, "cards": [ {one entry per card} ]}.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/ContentError.h"
#include "content/ContentReaders.h"
#include "content/JsonEntry.h"

namespace tt::content {
namespace {

using nlohmann::json;

// The two lists run in parallel: ReadLevelTable accepts them only at equal length, so one index
// serves both, and that length later becomes the card's MaxLevel.
struct LevelTable {
  std::vector<int> copies;
  std::vector<int> oi;
};

// An empty list is refused along with a non-list, so ReadLevelTable can look at entry 0 without a
// size check.
std::vector<int> WholeList(const JsonEntry& entry, std::string_view field) {
  const json& list = entry.Require(field);
  if (!list.is_array() || list.empty()) entry.Fail(field, "not a list of whole numbers: " + Quoted(list));
  std::vector<int> values;
  for (const json& value : list) {
    // The type test comes first, so 3.0 or "3" is refused. The range is then tested in 64 bits,
    // before the conversion to int: 2147483648 fails here instead of wrapping to a negative
    // number.
    if (!value.is_number_integer() || value.get<std::int64_t>() < 0 || value.get<std::int64_t>() > 2147483647)
      entry.Fail(field, "not a whole number 0 or above: " + Quoted(value));
    values.push_back(value.get<int>());
  }
  return values;
}

// Checks the rules that hold within one table; the match between tables and cards is left to
// ReadCards. For example, copies 1, 3, 7 with oi 0, 50, 200 pass, while copies 1, 3, 2 fail at
// entry 3.
LevelTable ReadLevelTable(const json& object, const std::string& file, const std::string& name) {
  const JsonEntry entry(object, file, "levelTables." + name, {"copies", "oi"});
  LevelTable table{WholeList(entry, "copies"), WholeList(entry, "oi")};
  if (table.copies.size() != table.oi.size())
    entry.Fail("oi", "has " + std::to_string(table.oi.size()) + " levels, copies has " +
                         std::to_string(table.copies.size()));
  // Equal neighbours pass, since only a fall is refused. The index test keeps the first entry from
  // being compared with one before it.
  for (std::size_t i = 0; i < table.copies.size(); ++i) {
    if (table.copies[i] < 1) entry.Fail("copies", "a level needs at least one copy");
    if (i > 0 && table.copies[i] < table.copies[i - 1])
      entry.Fail("copies", "copies are running totals and never fall (entry " + std::to_string(i + 1) + ")");
  }
  // The first copy is charged without looking at the balance.
  if (table.oi[0] != 0) entry.Fail("oi", "the first copy must be free (entry 1 is 0), or it can take the OI below zero");
  return table;
}

// Compares with the names RarityName gives, so reading and writing share one spelling. An unknown
// text gives nullopt, which lets the caller report it with its entry and field.
std::optional<Rarity> ParseRarity(std::string_view text) {
  for (Rarity rarity : kRarities)
    if (RarityName(rarity) == text) return rarity;
  return std::nullopt;
}

// The result is filled by position, English first and Russian second.
LocalisedName ReadTexts(const JsonEntry& entry, std::string_view field) {
  const JsonEntry texts = entry.Object(field, {"en", "ru"});
  return {texts.Text("en"), texts.Text("ru")};
}

// Subtracting 1 before the division keeps the tenth card in its own group: card 10 gives 9 / 10 +
// 1 = 1, card 11 gives 10 / 10 + 1 = 2 and card 50 gives 5. An empty result tells ReadCard that
// the number alone does not settle the group.
std::string ExpectedGroup(int number) {
  if (number <= kProducerCount) return "Cards_" + std::to_string((number - 1) / kProducersPerBiome + 1);
  if (number > 80) return "Cards";
  return "";  // 51 – 80: any of the five groups
}

// The number, taken from the position in the list, decides the name, the effect and, outside 51 –
// 80, the group; the texts in the entry are checked against it. Producer cards must also be common
// and drawable from level 1, because the common draw goes by position.
CardConfig ReadCard(const json& object, const std::string& file, int number,
                    const std::map<std::string, LevelTable, std::less<>>& tables) {
  CardConfig card;
  card.number = number;
  card.name = "Card_" + std::to_string(number);
  const JsonEntry entry(object, file, card.name,
                        {"name", "rarity", "effect", "group", "industry", "fromLevelPlayer", "levels", "whatUpdate",
                         "imageBust", "title", "whatdo", "produces", "industryText"});
  const std::string rarity = entry.Text("rarity");
  const auto parsed = ParseRarity(rarity);
  // The dereference below relies on Fail not returning: an empty optional must not be read.
  if (!parsed) entry.Fail("rarity", "not common, rare, epic or supreme: " + Quoted(rarity));
  card.rarity = *parsed;
  // Position i of the drawable common list must be producer i.
  if (card.IsProducerCard() && card.rarity != Rarity::Common)
    entry.Fail("rarity", "a producer's card is common (the common draw marks the producer at its position)");

  // The effect comes from the number, and the text in the file only has to agree with it. A card
  // moved to another position is thus caught even if its name was changed to fit.
  card.effect = EffectOfCardNumber(number);
  const std::string effect = entry.Text("effect");
  if (effect != EffectName(card.effect))
    entry.Fail("effect", "card " + std::to_string(number) + " does " + std::string(EffectName(card.effect)) +
                             ", not " + Quoted(effect));

  card.group = entry.Text("group");
  const std::string expected = ExpectedGroup(number);
  if (expected.empty()) {
    // Cards 51 – 80 may belong to any group from Cards_1 to Cards_5, so each name is tried; plain
    // "Cards" is refused here.
    bool known = false;
    for (int k = 1; k <= kBiomeCount; ++k) known = known || card.group == "Cards_" + std::to_string(k);
    if (!known) entry.Fail("group", "not a producer group (Cards_1 … Cards_5): " + Quoted(card.group));
  } else if (card.group != expected) {
    entry.Fail("group", "must be " + expected + ": " + Quoted(card.group));
  }

  card.industry = entry.Whole("industry");
  if (card.industry < 1 || card.industry > kBiomeCount)
    entry.Fail("industry", "not an industry 1 … 5 (the filter would leave the card out): " +
                               std::to_string(card.industry));
  card.fromLevelPlayer = entry.PositiveWhole("fromLevelPlayer");
  if (card.IsProducerCard() && card.fromLevelPlayer != 1)
    entry.Fail("fromLevelPlayer", "a producer's card is drawable from level 1 (the common draw counts positions)");

  const std::string levels = entry.Text("levels");
  const auto table = tables.find(levels);
  if (table == tables.end()) entry.Fail("levels", "no level table of that name: " + Quoted(levels));
  // The lists are copied into the card because the table map is local to ReadCards and is gone
  // when that returns.
  card.copiesForLevelUp = table->second.copies;
  card.crystalForLevelUp = table->second.oi;

  card.whatUpdate = entry.Text("whatUpdate");
  card.imageBust = entry.Text("imageBust");
  card.title = ReadTexts(entry, "title");
  card.whatdo = ReadTexts(entry, "whatdo");
  // The other cards keep these two texts at their defaults, and an entry that supplies one is
  // refused rather than ignored.
  if (card.IsProducerCard()) {
    card.produces = ReadTexts(entry, "produces");
    card.industryText = ReadTexts(entry, "industryText");
  } else {
    for (const char* field : {"produces", "industryText"})
      if (entry.Has(field)) entry.Fail(field, "only a producer's card has it");
  }
  return card;
}

}  // namespace

// The level tables are read first because the shared lists and each card refer to them by name.
// The comparison with the shared lists comes last, once all cards are read.
CardsConfig ReadCards(std::string_view text, const std::string& file) {
  const json document = ParseContentJson(text, file);
  const JsonEntry top(document, file, "", {"comment", "levelTables", "producerLevels", "cards"});

  const json& tableObject = top.Require("levelTables");
  if (!tableObject.is_object() || tableObject.empty()) top.Fail("levelTables", "not an object of level tables");
  std::map<std::string, LevelTable, std::less<>> tables;
  for (const auto& item : tableObject.items()) tables.emplace(item.key(), ReadLevelTable(item.value(), file, item.key()));

  CardsConfig cards;
  const std::string shared = top.Text("producerLevels");
  const auto sharedTable = tables.find(shared);
  if (sharedTable == tables.end()) top.Fail("producerLevels", "no level table of that name: " + Quoted(shared));
  cards.copiesForLevelUp = sharedTable->second.copies;
  cards.crystalForLevelUp = sharedTable->second.oi;

  const json& list = top.Require("cards");
  if (!list.is_array()) top.Fail("cards", "not a list: " + Quoted(list));
  for (std::size_t i = 0; i < list.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    const std::string where = "entry " + std::to_string(number);
    // Tested before the search for "name", which would find nothing in a non-object and report a
    // missing name instead of the real fault.
    if (!list[i].is_object()) throw ContentError(file, where, "", "not an object: " + Quoted(list[i]));
    const auto name = list[i].find("name");
    if (name == list[i].end()) throw ContentError(file, where, "name", "missing");
    const std::string expected = "Card_" + std::to_string(number);
    // Tested before the name, so an 86th entry is refused even when it is correctly called
    // Card_86.
    if (number > kCardCount) throw ContentError(file, where, "name", "more than 85 cards: " + Quoted(*name));
    if (*name != expected) throw ContentError(file, where, "name", "must be " + expected + ": " + Quoted(*name));
    cards.cards.push_back(ReadCard(list[i], file, number, tables));
  }
  // Too many entries have already thrown, so a difference here means too few. As the names were
  // checked in order, the first absent card is the next number: 80 entries report Card_81.
  if (cards.cards.size() != static_cast<std::size_t>(kCardCount))
    throw ContentError(file, "Card_" + std::to_string(cards.cards.size() + 1), "", "missing");
  // A producer's card is promoted from the table with the shared lists and
  // from the collection with its own; both must say the same.
  for (const CardConfig& card : cards.cards)
    if (card.IsProducerCard() &&
        (card.copiesForLevelUp != cards.copiesForLevelUp || card.crystalForLevelUp != cards.crystalForLevelUp))
      throw ContentError(file, card.name, "levels", "a producer's card uses the producerLevels table " + Quoted(shared));
  return cards;
}

}  // namespace tt::content
