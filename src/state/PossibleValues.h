#pragma once
// Which stored values the game can write, key by key: a code brought in from
// outside is refused when it holds any other, and a save already on the
// device has each such value put back to the nearest one the game can hold.
// Keys the table does not name pass as they are; it refuses only values the
// game can never write (a negative or unreadable currency, a level no play
// reaches, a float that is not a number, a time stamp years ahead of now,
// which a code is refused for but a save on the device keeps).

#include <optional>
#include <string>
#include <vector>

#include "state/StoreContents.h"
#include "state/StoreValues.h"
#include "state/TimeStamp.h"

namespace tt::state {

class Store;

// The highest player level the game can reach: from here on every mission
// whose price rises past the mission sheet asks the largest value the suffix
// notation holds (tests/content checks this against the sheet).
inline constexpr int kHighestPlayerLevel = 2457;

// How far ahead of the device's clock a stored time stamp may lie: a clock
// set wrong and put right again leaves stamps ahead, but not by years.
inline constexpr double kLatestStampAheadSeconds = 2 * 366 * 86'400.0;

struct ImpossibleValue {
  std::string key;
  KeyKind kind;
  std::string found;     // as StoreValueText writes it
  std::string repaired;  // the nearest value the game can hold, in the same form
};

// The first impossible value in key order (ints, then floats, then strings),
// or nothing when every value is one the game can write.
std::optional<ImpossibleValue> findImpossibleValue(const StoreContents& entries, const LocalDateTime& now);

// Puts every impossible value back to its nearest possible one and returns
// what it changed. A time stamp is left as it is, unreadable or far ahead:
// the game has its own answer to both, and moving one restarts a period. Where a value has no nearest
// one (not a number), and for a producer's cycle, which the game only ever
// copies from the content, `firstValues` may give the value a new game starts
// from; otherwise the key gets the value it reads as when never written, or
// the nearest bound of its range.
std::vector<ImpossibleValue> repairImpossibleValues(Store& store, const LocalDateTime& now,
                                                    const StoreContents& firstValues = {});

}  // namespace tt::state
