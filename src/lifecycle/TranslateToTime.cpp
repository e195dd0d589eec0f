#include "lifecycle/TranslateToTime.h"

#include <cmath>

#include "platform/Localisation.h"

namespace tt {

std::string TranslateToTime(double t, const platform::Localisation& localisation) {
  const double days = std::floor(t / 86400);
  const double hours = std::floor((t - 86400 * days) / 3600);
  double minutes = std::floor((t - 86400 * days - 3600 * hours) / 60);
  // Halves go to the even neighbour, as everywhere in the game.
  double seconds = std::nearbyint(t - 60 * minutes - 3600 * hours - 86400 * days);
  if (seconds >= 60) seconds = 59;
  if (minutes >= 60) minutes = 59;

  auto part = [&](double value, const char* key) {
    return std::to_string(static_cast<long long>(value)) + localisation.text(key) + " ";
  };
  const std::string d = part(days, "Localization.day");
  const std::string h = part(hours, "Localization.hour");
  const std::string m = part(minutes, "Localization.min");
  const std::string s = part(seconds, "Localization.sec_2");
  // From the largest unit that is not zero every smaller one is shown, zeros
  // too: "3h 26s" would read as if the minutes had been lost.
  if (days != 0) return d + h + m + s;
  if (hours != 0) return h + m + s;
  if (minutes != 0) return m + s;
  return s;
}

}  // namespace tt
