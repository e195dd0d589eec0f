/*
 * Turns the numbers of a ChestOdds into short preview texts. RarityLines builds the line of each
 * rarity from its count list and gets the chances in it from PercentText, while RangeText serves
 * the amount ranges by itself. Nothing is kept between calls: the words, the decimal separator and
 * the sign come from the localisation passed in.
 */
#include "chests/ChestOddsText.h"

#include <cmath>
#include <string_view>

namespace tt::chests {
namespace {

// Indexed like ChestOdds::rarities, so both must keep the same order.
constexpr const char* kRarityKeys[4] = {"Localization.odds_common", "Localization.odds_rare",
                                        "Localization.odds_epic", "Localization.odds_supreme"};
constexpr std::string_view kTimes = "\xC3\x97";  // ×

std::string CountText(int count) { return std::string(kTimes) + std::to_string(count); }

}  // namespace

std::string RangeText(const AmountRange& range) {
  if (range.min == range.max) return std::to_string(range.min);
  return std::to_string(range.min) + "-" + std::to_string(range.max);
}

std::string PercentText(double chance, const platform::Localisation& words) {
  const std::string sign = words.text("Localization.odds_percent");
  const std::string point = words.text("Localization.odds_decimal");
  // Whole hundredths make the digits plain integer work: 0.714 gives 7140, so 71 with rest 40
  // reads "71.4", and 0.0002 gives 2, so 0 with rest 2 reads "0.02".
  const long hundredths = std::lround(chance * 10000.0);  // of a per cent
  std::string prefix;
  long shown = hundredths;
  if (chance > 0 && hundredths == 0) {
    prefix = "<";
    shown = 1;
  } else if (chance < 1 && hundredths >= 10000) {
    prefix = ">";
    shown = 9999;
  }
  std::string text = std::to_string(shown / 100);
  if (const long rest = shown % 100; rest != 0) {
    text += point;
    text += std::to_string(rest / 10);
    if (rest % 10 != 0) text += std::to_string(rest % 10);
  }
  return prefix + text + sign;
}

std::array<std::string, 4> RarityLines(const ChestOdds& odds, const platform::Localisation& words) {
  std::array<std::string, 4> lines;
  for (std::size_t r = 0; r < lines.size(); ++r) {
    const std::vector<CountChance>& counts = odds.rarities[r];
    if (counts.empty()) continue;
    std::string line = words.text(kRarityKeys[r]) + ": ";
    if (counts.size() <= 2) {
      for (std::size_t i = 0; i < counts.size(); ++i) {
        if (i > 0) line += ", ";
        line += CountText(counts[i].count) + " (" + PercentText(counts[i].chance, words) + ")";
      }
    } else {
      double any = 0;
      for (const CountChance& c : counts) any += c.chance;
      // The list is sorted largest first, so counts of 6, 4 and 1 read "×1-6".
      line += CountText(counts.back().count) + "-" + std::to_string(counts.front().count);
      // Compared after rounding, because summed doubles can end just below 1 and PercentText would
      // then print ">99.99%" for a certain rarity.
      if (std::lround(any * 10000.0) < 10000) line += " (" + PercentText(any, words) + ")";
    }
    lines[r] = std::move(line);
  }
  return lines;
}

}  // namespace tt::chests
