// data/shop.json: {"comment", "goldChests", "oiForGold", "thieves",
// "specials", "specialPrices", "superItems"}; see data/README.md.

#include <set>
#include <string>

#include "content/ContentError.h"
#include "content/ContentReaders.h"
#include "content/JsonEntry.h"

namespace tt::content {
namespace {

using nlohmann::json;

// An empty list is refused just like a value of another type, so each list read through here holds
// at least one entry.
const json& List(const JsonEntry& top, std::string_view field) {
  const json& list = top.Require(field);
  if (!list.is_array() || list.empty()) top.Fail(field, "not a non-empty list: " + Quoted(list));
  return list;
}

// Each entry of a list, named by its "name" (or the given field) for messages.
template <typename Read>
void ForEach(const JsonEntry& top, std::string_view field, std::string_view nameField, Read read) {
  const json& list = List(top, field);
  std::set<std::string, std::less<>> seen;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Starts with the position, counted from 1, such as "thieves 2" for index 1. A string or
    // integer name replaces it, so an entry without a usable name can still be found from the
    // message.
    std::string where = std::string(field) + " " + std::to_string(i + 1);
    if (list[i].is_object()) {
      const auto name = list[i].find(std::string(nameField));
      if (name != list[i].end() && name->is_string()) where = name->get<std::string>();
      if (name != list[i].end() && name->is_number_integer()) where = name->dump();
      // The name is recorded before the entry is read, so a repeat stops the load before its other
      // fields are looked at. An entry without the name field passes this test and is left to the
      // reader.
      if (name != list[i].end() && !seen.insert(Quoted(*name)).second)
        throw ContentError(top.file(), where, std::string(nameField), "given twice");
    }
    read(list[i], where);
  }
}

// The length test comes first and makes kind[6] a valid index. "chest_10" fails on its eight
// characters and "chest_9" on its digit.
std::string ChestKind(const JsonEntry& entry, std::string_view field) {
  const std::string kind = entry.Text(field);
  if (kind.size() != 7 || kind.rfind("chest_", 0) != 0 || kind[6] < '1' || kind[6] > '8')
    entry.Fail(field, "not a chest kind chest_1 … chest_8: " + Quoted(kind));
  return kind;
}

// Only the exact lower-case words match. Fail must not return here, because no currency is
// returned after it.
Currency ReadCurrency(const JsonEntry& entry) {
  const std::string text = entry.Text("currency");
  if (text == "oi") return Currency::OI;
  if (text == "gold") return Currency::Gold;
  entry.Fail("currency", "must be \"oi\" or \"gold\": " + Quoted(text));
}

}  // namespace

// Takes the first band that reaches the level, which is right only while the bands rise, as
// ReadShop enforces. With bands up to 10 and 20, level 10 gets the first price, 11 the second and
// 21 gets 0.
int ShopConfig::SpecialPriceAt(int level) const {
  for (const SpecialPrice& band : specialPrices)
    if (level <= band.upToLevel) return band.price;
  return 0;
}

// The pointer refers into superItems, so it is valid only while this config lives and that list is
// unchanged. ForEach refuses a repeated level, so in a config from ReadShop the first match is the
// only one.
const SuperItem* ShopConfig::SuperItemAt(int level) const {
  for (const SuperItem& item : superItems)
    if (item.level == level) return &item;
  return nullptr;
}

// Fills a local config list by list, so a rule broken anywhere throws and the caller never gets a
// partly read shop.
ShopConfig ReadShop(std::string_view text, const std::string& file) {
  const json document = ParseContentJson(text, file);
  const JsonEntry top(document, file, "",
                      {"comment", "goldChests", "oiForGold", "thieves", "specials", "specialPrices", "superItems"});
  ShopConfig shop;
  ForEach(top, "goldChests", "view", [&](const json& o, const std::string& where) {
    const JsonEntry e(o, file, where, {"view", "chest", "price"});
    shop.goldChests.push_back({e.Text("view"), ChestKind(e, "chest"), e.PositiveWhole("price")});
  });
  ForEach(top, "oiForGold", "name", [&](const json& o, const std::string& where) {
    const JsonEntry e(o, file, where, {"name", "oi", "price"});
    shop.oiForGold.push_back({e.Text("name"), e.PositiveWhole("oi"), e.PositiveWhole("price")});
  });
  ForEach(top, "thieves", "name", [&](const json& o, const std::string& where) {
    const JsonEntry e(o, file, where, {"name", "seconds", "price"});
    shop.thieves.push_back({e.Text("name"), e.PositiveWhole("seconds"), e.PositiveWhole("price")});
  });
  ForEach(top, "specials", "name", [&](const json& o, const std::string& where) {
    const JsonEntry e(o, file, where, {"name", "chest", "count", "currency", "price"});
    SpecialCell cell{e.Text("name"), ChestKind(e, "chest"), e.PositiveWhole("count"), ReadCurrency(e), 0};
    // The count is shown as one digit after a letter ("x3") and read back so.
    if (cell.count > 9) e.Fail("count", "must be one digit: " + std::to_string(cell.count));
    // The two currencies have opposite rules: a gold cell must carry a price and open one chest,
    // while an OI cell must carry no price and keeps the 0 set above.
    if (cell.currency == Currency::Gold) {
      cell.price = e.PositiveWhole("price");
      if (cell.count != 1) e.Fail("count", "a gold special opens one chest");
    } else if (e.Has("price")) {
      e.Fail("price", "an OI special is priced by level (specialPrices)");
    }
    shop.specials.push_back(std::move(cell));
  });
  ForEach(top, "specialPrices", "upToLevel", [&](const json& o, const std::string& where) {
    const JsonEntry e(o, file, where, {"upToLevel", "price"});
    const SpecialPrice band{e.PositiveWhole("upToLevel"), e.PositiveWhole("price")};
    // Compares with the band read just before, so the first one has nothing to compare.
    // SpecialPriceAt depends on this order: a band of 10 after one of 20 could never be reached.
    if (!shop.specialPrices.empty() && band.upToLevel <= shop.specialPrices.back().upToLevel)
      e.Fail("upToLevel", "must rise from band to band");
    shop.specialPrices.push_back(band);
  });
  ForEach(top, "superItems", "level", [&](const json& o, const std::string& where) {
    // A level alone would make a poor message, so "7" becomes "level 7". Without a level the name
    // is already a position such as "superItems 3" and stays as it is.
    const JsonEntry e(o, file, o.is_object() && o.contains("level") ? "level " + where : where, {"level", "chest", "oi", "gold", "chests", "currency", "price"});
    SuperItem item;
    item.level = e.PositiveWhole("level");
    item.chest = ChestKind(e, "chest");
    // Zero is allowed for both credits, so they are read as whole numbers with their own sign
    // test, unlike the counts and prices.
    item.oi = e.Whole("oi");
    item.gold = e.Whole("gold");
    if (item.oi < 0) e.Fail("oi", "must not be below zero");
    if (item.gold < 0) e.Fail("gold", "must not be below zero");
    item.chests = e.PositiveWhole("chests");
    item.currency = ReadCurrency(e);
    item.price = e.PositiveWhole("price");
    shop.superItems.push_back(std::move(item));
  });
  return shop;
}

}  // namespace tt::content
