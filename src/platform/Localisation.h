#pragma once
// The texts of localisation keys in the current language, from the tables
// data/i18n/en.json ("English") and data/i18n/ru.json ("Russian"): flat JSON
// objects from key to text. An unknown key reads as the key itself and is
// reported to the log once.
//
// A name shown after a count ("25 Seed Potatoes", "30 Ростков") has one key
// per plural category beside its own: "<key>_few", "<key>_many", "<key>_other";
// the key itself is the "one" form.
//
// The game hands it the tables it loaded and checked with the rest of the
// content (setTable), so the files are read once; readTables is for callers
// without content (tools, the service's own tests).

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace tt::platform {

class Log;

// The plural category of a whole count: English "one" (1) or "other";
// Russian "one" (1, 21, 101), "few" (2–4, 22–24) or "many" (0, 5–20, 11–14, 25).
// A language without a rule here gets English's.
std::string_view PluralCategory(std::string_view language, long long n);
// The categories the tables give keys for (the "one" form is the key itself).
inline constexpr std::string_view kCountedForms[] = {"few", "many", "other"};

class Localisation {
 public:
  explicit Localisation(std::string directory = "data/i18n", Log* log = nullptr)
      : directory_(std::move(directory)), log_(log) {}

  void setLog(Log* log) { log_ = log; }
  void setDirectory(std::string directory) { directory_ = std::move(directory); }

  // Reads both tables from the directory unless they are there already (read
  // before, or added with addTable). False when a table is missing or broken;
  // the reason goes to the log and the tables read so far stay.
  bool readTables();
  // Adds or replaces the table of a language from JSON text.
  bool addTable(std::string_view language, std::string_view json, std::string* error = nullptr);
  // Adds or replaces the table of a language from key → text pairs read elsewhere.
  template <class Pairs>
  void setTable(std::string_view language, const Pairs& pairs) {
    tables_[std::string(language)] = Table(pairs.begin(), pairs.end());
    ++revision_;
  }
  // "English" for the table file code "en", "Russian" for "ru"; "" for another.
  static std::string_view LanguageOfCode(std::string_view code);
  bool hasTable(std::string_view language) const;

  // "English" or "Russian"; false (and no change) for a language without a table.
  bool setLanguage(std::string_view language);
  const std::string& language() const { return language_; }
  // Moves on whenever a text may read differently (a language or a table
  // set), so a shown text can keep what it built until then.
  std::uint64_t revision() const { return revision_; }

  bool has(std::string_view key) const;
  std::string text(std::string_view key) const;
  // The text of `key` in the form that follows the count n in the current language.
  std::string counted(std::string_view key, long long n) const;

  using Table = std::unordered_map<std::string, std::string>;
  // The key → text table of a language; null when it has none.
  const Table* tableOf(std::string_view language) const;

 private:
  const Table* current() const;

  std::string directory_;
  Log* log_;
  std::unordered_map<std::string, Table> tables_;
  std::string language_ = "English";
  std::uint64_t revision_ = 0;
  mutable std::set<std::pair<std::string, std::string>, std::less<>> reported_;
};

}  // namespace tt::platform
