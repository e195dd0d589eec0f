/*
 * Holds the rules of the mission sheet: how many sub-missions a level offers, which lines and
 * prices apply past the last level, how a mission is found and which counter names are accepted.
 * Past the sheet, SheetLevel picks the lines, while PriceAtLevel needs the real level, not the one
 * SheetLevel returned.
 */
#include "content/MissionsConfig.h"

#include <optional>

#include "content/Content.h"
#include "numbers/ForConvertNumbers.h"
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
  if (!PriceRisesPastTheSheet(counter)) return price;
  // One step for each level beyond 99: level 102 doubles the price three times, level 99 not at
  // all.
  for (int beyond = level - kSheetLastLevel; beyond > 0; --beyond)
    price = ForConvertNumbers::ConvertNumbersFactor(price, kPriceRisePerLevel);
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
