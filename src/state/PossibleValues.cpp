#include "state/PossibleValues.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "numbers/ForConvertNumbers.h"
#include "numbers/GeneralFloat.h"
#include "numbers/PlainNumber.h"
#include "numbers/SuffixTable.h"
#include "state/Flags.h"
#include "state/IntegerText.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt::state {
namespace {

// What a value of each rule may be; nullopt when it is possible, else the
// nearest possible value.
using IntRepair = std::optional<int>;
using FloatRepair = std::optional<float>;
using TextRepair = std::optional<std::string>;

// The scheme tails and heads, taken from the key builders themselves so that
// no key text is spelled twice.
bool endsWith(std::string_view key, const std::string& tail) { return key.size() > tail.size() && key.ends_with(tail); }

// "<head><digits>", as keys::startTime(n) or keys::achivPotato(k) build them.
bool numbered(std::string_view key, const std::string& withZero) {
  const std::string_view head = std::string_view(withZero).substr(0, withZero.size() - 1);
  if (!key.starts_with(head) || key.size() == head.size()) return false;
  const std::string_view digits = key.substr(head.size());
  return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

IntRepair clampInt(int value, int low, int high) {
  if (value < low) return low;
  if (value > high) return high;
  return std::nullopt;
}

IntRepair checkInt(std::string_view key, int value) {
  if (key == keys::kLevelPlayer) return clampInt(value, 0, kHighestPlayerLevel);  // 0 reads as level 1
  // Counts of what happened and levels of what was raised never go below 0.
  if (key == keys::kCurStep || key == keys::kStartTimeCount || key == keys::kOI || key.starts_with(keys::cardCount("")) ||
      endsWith(key, keys::level("")) || endsWith(key, keys::oi("")) || endsWith(key, keys::savingOI("")))
    return clampInt(value, 0, std::numeric_limits<int>::max());
  return std::nullopt;
}

// A producer's cycle comes from the content (whole seconds, one a minute or
// so); a day is far beyond any the game has.
constexpr float kLongestCycleSeconds = 86'400.0f;
// A group's bonus chance in percent grows by a few points a card level.
constexpr float kHighestGroupChance = 10'000.0f;

FloatRepair clampFloat(float value, float low, float high, float unreadable) {
  if (std::isnan(value)) return unreadable;
  if (value < low) return low;
  if (value > high) return high;
  return std::nullopt;
}

FloatRepair checkFloat(std::string_view key, float value, const StoreContents& firstValues) {
  if (key == keys::kMusic || key == keys::kSound) return clampFloat(value, 0.0f, 1.0f, 0.0f);  // 0: never set
  if (endsWith(key, keys::groupChanse(""))) return clampFloat(value, 0.0f, kHighestGroupChance, 0.0f);
  if (endsWith(key, keys::time(""))) {
    // The game only ever stores the content's cycle here, so that is the
    // nearest possible value whenever it is known.
    if (value > 0.0f && value <= kLongestCycleSeconds) return std::nullopt;
    const auto first = firstValues.floats.find(key);
    return first != firstValues.floats.end() ? first->second : kLongestCycleSeconds;
  }
  return clampFloat(value, -FLT_MAX, FLT_MAX, 0.0f);
}

// "AllOI", "AllGold": a decimal whole number from 0 up to the largest the
// wallet counts, as std::to_string writes it.
TextRepair checkWholeTotal(std::string_view text) {
  if (text.empty()) return std::nullopt;  // reads as "0"
  const std::optional<std::int64_t> whole = ReadInteger<std::int64_t>(text);
  if (whole && *whole >= 0) return std::nullopt;
  double value = 0;
  const auto read = fast_float::from_chars(text.data(), text.data() + text.size(), value);
  if (read.ec != std::errc() && read.ec != std::errc::result_out_of_range) return std::string("0");
  if (std::isnan(value) || value <= 0) return std::string("0");
  if (value >= 9.2233720368547758e18) return std::to_string(std::numeric_limits<std::int64_t>::max());
  return std::to_string(static_cast<std::int64_t>(value));
}

// A suffix number as the arithmetic writes it: a finite plain number within
// the float range, then nothing, a blank or a suffix of the table.
TextRepair checkQuantity(std::string_view key, std::string_view text, const StoreContents& firstValues) {
  if (isUnsetText(text)) return std::nullopt;
  const numbers::PlainNumberPrefix number = numbers::ScanPlainNumber(text);
  const std::string_view suffix = text.substr(number.length);
  const bool known = suffix.empty() || numbers::SuffixRank(suffix) >= 0;
  if (number.length > 0 && known && std::fabs(number.value) < FLT_MAX) return std::nullopt;
  if (number.length > 0) {
    // Beyond the float range reads as the largest float: write what the game
    // makes of it, which is the nearest value the notation keeps.
    if (std::fabs(number.value) >= FLT_MAX) return std::string(number.value < 0 ? "-999.999ZZZZZZZZZZ" : "999.999ZZZZZZZZZZ");
    return ForConvertNumbers::FormatMoney(text.substr(0, number.length), "0");
  }
  const auto first = firstValues.strings.find(key);
  return first != firstValues.strings.end() ? first->second : std::string();
}

// A stamp the game cannot read, or one years ahead of the clock, is refused
// in a code; in a save on the device it is left to the game's own answer (an
// unreadable stamp counts no time; a start ahead of the clock shows at most
// one period and waits), since moving it would restart a period.
constexpr std::string_view kKeep = "\x01keep";

TextRepair checkStamp(std::string_view text, const LocalDateTime& now) {
  if (isUnsetText(text)) return std::nullopt;
  const std::optional<LocalDateTime> stamp = parseTimeStamp(text);
  if (!stamp || elapsedSeconds(*stamp, now) < -kLatestStampAheadSeconds) return std::string(kKeep);
  return std::nullopt;
}

bool isStampKey(std::string_view key) {
  return key == keys::kCloseTime || key == keys::kStartTime || key == keys::kFirstGameStart ||
         key == keys::kLastCallAds || key == keys::kLastCallNoAds || numbered(key, keys::startTime(0)) ||
         endsWith(key, keys::offerTime(""));
}

bool isQuantityKey(std::string_view key) {
  return endsWith(key, keys::allCount("")) || endsWith(key, keys::allCountMinus("")) ||
         endsWith(key, keys::previosly("")) || endsWith(key, keys::forLevelOI("")) || endsWith(key, keys::start("")) ||
         key.starts_with(keys::currentPotato("")) || key == keys::kCurrentComrades || key == keys::kAchivCard19 ||
         key == keys::kAchivCard31 || key == keys::kAchivComrades || numbered(key, keys::achivPotato(0)) ||
         numbered(key, keys::comradesCell(0));
}

TextRepair checkString(std::string_view key, std::string_view text, const LocalDateTime& now,
                       const StoreContents& firstValues) {
  if (key == keys::kAllOI || key == keys::kAllGold) return checkWholeTotal(text);
  if (isStampKey(key)) return checkStamp(text, now);
  if (isQuantityKey(key)) return checkQuantity(key, text, firstValues);
  return std::nullopt;
}

std::string floatText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  return numbers::FormatGeneralFloat(value);
}

// An impossible value with its repair as the typed value to store.
struct Found {
  ImpossibleValue value;
  int repairedInt = 0;
  float repairedFloat = 0;
  bool keep = false;  // impossible, but left to the game's own handling
};

// Every impossible value in key order, each with its repair.
std::vector<Found> impossibleValues(const StoreContents& entries, const LocalDateTime& now,
                                    const StoreContents& firstValues, bool firstOnly) {
  std::vector<Found> found;
  const auto done = [&] { return firstOnly && !found.empty(); };
  for (const auto* entry : sortedEntries(entries.ints)) {
    if (IntRepair r = checkInt(entry->first, entry->second))
      found.push_back({{entry->first, KeyKind::Int, std::to_string(entry->second), std::to_string(*r)}, *r});
    if (done()) return found;
  }
  for (const auto* entry : sortedEntries(entries.floats)) {
    if (FloatRepair r = checkFloat(entry->first, entry->second, firstValues))
      found.push_back({{entry->first, KeyKind::Float, floatText(entry->second), floatText(*r)}, 0, *r});
    if (done()) return found;
  }
  for (const auto* entry : sortedEntries(entries.strings)) {
    if (TextRepair r = checkString(entry->first, entry->second, now, firstValues)) {
      const bool keep = *r == kKeep;
      found.push_back({{entry->first, KeyKind::String, entry->second, keep ? entry->second : std::move(*r)}});
      found.back().keep = keep;
    }
    if (done()) return found;
  }
  return found;
}

}  // namespace

std::optional<ImpossibleValue> findImpossibleValue(const StoreContents& entries, const LocalDateTime& now) {
  std::vector<Found> found = impossibleValues(entries, now, {}, true);
  if (found.empty()) return std::nullopt;
  return std::move(found.front().value);
}

std::vector<ImpossibleValue> repairImpossibleValues(Store& store, const LocalDateTime& now,
                                                    const StoreContents& firstValues) {
  std::vector<ImpossibleValue> repaired;
  for (Found& f : impossibleValues(store.contents(), now, firstValues, false)) {
    if (f.keep) continue;
    switch (f.value.kind) {
      case KeyKind::Int: store.setInt(f.value.key, f.repairedInt); break;
      case KeyKind::Float: store.setFloat(f.value.key, f.repairedFloat); break;
      case KeyKind::String: store.setString(f.value.key, f.value.repaired); break;
    }
    repaired.push_back(std::move(f.value));
  }
  return repaired;
}

}  // namespace tt::state
