#pragma once
// The words of a chest's odds in the player's language: an amount range,
// a chance in per cent and one line per rarity ("Epic: ×2 (60%), ×1 (40%)").

#include <array>
#include <string>

#include "chests/ChestOdds.h"
#include "platform/Localisation.h"

namespace tt::chests {

// "5-9"; one number when both ends are equal.
std::string RangeText(const AmountRange& range);

// A chance of 0 … 1 in per cent, at most two decimals, with the language's
// decimal separator and sign ("71.4%", "0,02 %"); a chance too small to show
// reads "<0.01%", one just short of certain ">99.99%".
std::string PercentText(double chance, const platform::Localisation& words);

// One line per rarity (common, rare, epic, supreme), empty for a rarity the
// chest cannot give. A rarity with one or two counts lists each with its
// chance; with more, the range of counts and, unless it is certain, the chance
// of any.
std::array<std::string, 4> RarityLines(const ChestOdds& odds, const platform::Localisation& words);

}  // namespace tt::chests
