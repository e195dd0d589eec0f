#pragma once
// Which counter a delivery target stands for. Every producer's count label
// has the scene name "All_count_object", so its counter is named after the
// producer that owns it; a biome resource label ("All_potato_<n>") is its
// own counter. Saved counts add "_allCount" to that name; the achievement
// table names resources without the "All_" prefix ("potato_1").

#include <string>
#include <string_view>

namespace tt::platform {
class Node;
}

namespace tt::production {

inline constexpr std::string_view kCountLabelName = "All_count_object";

// The owning producer's name for a count label, else the label's own name.
const std::string& CounterName(const platform::Node& label);
// CounterName + "_allCount".
std::string SavedCountKey(const platform::Node& label);
// The name the achievement counters match: CounterName without "All_".
std::string_view AchievementName(std::string_view counterName);

}  // namespace tt::production
