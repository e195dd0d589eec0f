#include "content/MissionsConfig.h"

#include <optional>
#include <string>

#include "content/Content.h"
#include "numbers/ForConvertNumbers.h"
#include "numbers/SuffixSplit.h"
#include "state/IntegerText.h"
#include "state/Keys.h"

namespace tt::content {
namespace {

// "<stem><n><tail>" with n = first … last written plainly.
bool NumberedName(std::string_view name, std::string_view stem, std::string_view tail, int first, int last) {
  // The size test stops stem and tail from sharing characters: "Card_allCount" matches both
  // "Card_" and "_allCount" but has no number between them.
  if (!name.starts_with(stem) || !name.ends_with(tail) || name.size() <= stem.size() + tail.size()) return false;
  const std::string_view digits = name.substr(stem.size(), name.size() - stem.size() - tail.size());
  if (digits.size() > 1 && digits[0] == '0') return false;
  const std::optional<int> n = state::ReadInteger(digits);
  return n && *n >= first && *n <= last;
}

}  // namespace

int OfferedSubMissions(int level) {
  if (level < 1 || level > kSheetLastLevel) return 0;
  // Each row is the last level of a range and its count. The first row that reaches the level
  // wins, so rows must stay sorted: level 7 passes {6, 12} and gets 13.
  constexpr struct { int last, count; } kTable[] = {{1, 3},   {2, 6},   {3, 7},   {4, 8},   {5, 11},  {6, 12},
                                                    {19, 13}, {39, 15}, {59, 17}, {79, 19}, {98, 21}, {99, 20}};
  for (const auto& row : kTable)
    if (level <= row.last) return row.count;
  return 0;
}

int SheetLevel(int level) { return level > kSheetLastLevel ? kSheetLastLevel : level; }

bool PriceRisesPastTheSheet(std::string_view counter) {
  return counter.starts_with("All_potato_") || (counter.starts_with("Card_") && !counter.starts_with("Cards_"));
}

std::string PriceAtLevel(std::string_view sheetPrice, int level, std::string_view counter) {
  std::string price(sheetPrice);
  if (!PriceRisesPastTheSheet(counter) || level <= kSheetLastLevel) return price;
  // The price is the sheet's doubled once a level, each doubling rounded to
  // the notation as it was when prices were raised one level at a time. A
  // doubling that stays within its suffix is exact (the mantissa has at most
  // three decimals), so a run of them is one product by a power of two; only
  // the step to the next suffix rounds. That is at most one run and one step
  // per suffix, whatever the level, and the top of the notation stays put.
  static_assert(kPriceRisePerLevel == "2", "the runs below double");
  constexpr float kNextSuffix = 1000.0f;
  constexpr int kLongestRun = 30;  // 2^30 still multiplies a float exactly
  price = ForConvertNumbers::ConvertNumbersFactor(price, kPriceRisePerLevel);  // into the notation's own form
  for (int beyond = level - kSheetLastLevel - 1; beyond > 0;) {
    float doubled = numbers::SplitSuffixNumber(price).mantissa;
    int run = 0;
    while (run < beyond && run < kLongestRun && doubled > 0.0f && doubled * 2.0f < kNextSuffix) {
      doubled *= 2.0f;
      ++run;
    }
    if (run > 0) {
      price = ForConvertNumbers::ConvertNumbersFactor(price, std::to_string(1 << run));
      beyond -= run;
      continue;
    }
    std::string next = ForConvertNumbers::ConvertNumbersFactor(price, kPriceRisePerLevel);
    if (next == price) break;  // the top of the notation (or zero) doubles to itself
    price = std::move(next);
    --beyond;
  }
  return price;
}

const MissionConfig* MissionsConfig::Find(std::string_view key) const {
  const auto found = byKey.find(key);
  // The pointer leads into missions and holds until that vector changes.
  return found == byKey.end() ? nullptr : &missions[found->second];
}

const MissionConfig* MissionsConfig::Find(int level, int sub) const {
  return Find(std::to_string(level) + "_" + std::to_string(sub));
}

bool IsRaisedCounter(std::string_view name) {
  namespace keys = state::keys;
  constexpr std::string_view kAllCount = "_allCount";
  if (name == keys::kCardsAllCount || name == keys::kCardsAllCountMinus || name == keys::kAllOIAllCount ||
      name == keys::kAllOIAllCountMinus)
    return true;
  // Numbers start at 1 except for Biom_, where they start at 2, so "Biom_1_allCount" is refused.
  return NumberedName(name, "Card_", kAllCount, 1, kProducerCount) ||
         NumberedName(name, "All_potato_", kAllCount, 1, kBiomeCount) ||
         NumberedName(name, "Comrades_", kAllCount, 1, kBiomeCount) ||
         NumberedName(name, "Biom_", kAllCount, 2, kBiomeCount);
}

}  // namespace tt::content
