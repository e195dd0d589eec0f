#pragma once
// The time-away text: days, hours, minutes and seconds with the localised
// unit after each number ("2h 0m 0s " in English), as the come-back window and
// the offer countdowns show it.

#include <string>

namespace tt::platform {
class Localisation;
}

namespace tt {

// Seconds to "<d>day <h>hour <m>min <s>sec " with the units of the current
// language, from the largest non-zero unit down to the seconds ("3h 0m 26s ",
// "1m 1s ", "0s "). Each part ends with a blank.
std::string TranslateToTime(double seconds, const platform::Localisation& localisation);

}  // namespace tt
