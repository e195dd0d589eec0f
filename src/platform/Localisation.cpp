/*
 * Turns a key into the text of the current language, with one hash table per language. Storing a
 * table moves the revision on, as does a real change of language. A lookup reads only the current
 * language's table: a miss gives back the key, not the other language's text. Counted texts choose
 * a plural form first and then take the same lookup.
 */
#include "platform/Localisation.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "platform/Log.h"

namespace tt::platform {

namespace {
struct TableFile {
  std::string_view language;
  std::string_view code;  // the file is <code>.json
};
constexpr TableFile kTables[] = {{"English", "en"}, {"Russian", "ru"}};

bool knownLanguage(std::string_view language) {
  for (const auto& t : kTables) {
    if (language == t.language) return true;
  }
  return false;
}
}  // namespace

std::string_view PluralCategory(std::string_view language, long long n) {
  // Takes the absolute value in unsigned arithmetic, because negating the lowest long long would
  // overflow.
  const unsigned long long a = n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
  if (language == "Russian") {
    // The last two digits overrule the last one: 21 gives "one" but 11 gives "many"; 22 gives
    // "few" but 112, with tens 12, gives "many".
    const auto tens = a % 100, units = a % 10;
    if (units == 1 && tens != 11) return "one";
    if (units >= 2 && units <= 4 && (tens < 12 || tens > 14)) return "few";
    return "many";
  }
  return a == 1 ? "one" : "other";
}

bool Localisation::readTables() {
  bool ok = true;
  for (const auto& t : kTables) {
    // A second call thus tries again only the files that failed before.
    if (hasTable(t.language)) continue;
    const std::string path = directory_ + "/" + std::string(t.code) + ".json";
    std::ifstream in(path, std::ios::binary);
    std::string error;
    if (!in) {
      error = "cannot be opened";
    } else {
      std::ostringstream text;
      text << in.rdbuf();
      addTable(t.language, text.str(), &error);
    }
    if (!error.empty()) {
      ok = false;
      if (log_) log_->error("Localisation table " + path + ": " + error);
    }
  }
  return ok;
}

bool Localisation::addTable(std::string_view language, std::string_view json, std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  nlohmann::json parsed = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) return fail("not valid JSON");
  if (!parsed.is_object()) return fail("not a JSON object of key → text");
  // Filled apart from tables_, so a bad entry leaves the language's earlier table and the revision
  // as they were.
  Table table;
  for (auto it = parsed.begin(); it != parsed.end(); ++it) {
    if (!it.value().is_string()) return fail("entry \"" + it.key() + "\": the text is not a string");
    table.emplace(it.key(), it.value().get<std::string>());
  }
  tables_[std::string(language)] = std::move(table);
  ++revision_;
  return true;
}

std::string_view Localisation::LanguageOfCode(std::string_view code) {
  for (const auto& t : kTables) {
    if (code == t.code) return t.language;
  }
  return {};
}

bool Localisation::hasTable(std::string_view language) const { return tables_.count(std::string(language)) > 0; }

bool Localisation::setLanguage(std::string_view language) {
  // A language listed in kTables is accepted even before its table is read; until then its texts
  // read as their keys.
  if (!hasTable(language) && !knownLanguage(language)) return false;
  if (language_ != language) ++revision_;
  language_ = std::string(language);
  return true;
}

const Localisation::Table* Localisation::current() const { return tableOf(language_); }

const Localisation::Table* Localisation::tableOf(std::string_view language) const {
  auto it = tables_.find(std::string(language));
  return it == tables_.end() ? nullptr : &it->second;
}

bool Localisation::has(std::string_view key) const {
  const Table* table = current();
  return table && table->count(std::string(key)) > 0;
}

std::string Localisation::text(std::string_view key) const {
  if (const Table* table = current()) {
    auto it = table->find(std::string(key));
    if (it != table->end()) return it->second;
  }
  // The pair goes in only once, so a missing key is logged once per language, not at each call.
  auto [where, first] = reported_.emplace(language_, std::string(key));
  if (first && log_) log_->warning("Localisation: no " + language_ + " text for \"" + std::string(key) + "\"");
  return std::string(key);
}

std::string Localisation::counted(std::string_view key, long long n) const {
  const std::string_view category = PluralCategory(language_, n);
  // The plural form is checked with has() first, because text() would report a missing one; the
  // plain key then serves instead. In Russian 22 tries the key with "_few", while 21 goes straight
  // to the key.
  if (category != "one") {
    const std::string form = std::string(key) + "_" + std::string(category);
    if (has(form)) return text(form);
  }
  return text(key);
}

}  // namespace tt::platform
