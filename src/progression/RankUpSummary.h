#pragma once
// What the rank-up reset starts over and what it keeps, as the text keys the
// new-rank window lists before the player claims the level chest.

#include <string_view>

namespace tt::progression {

inline constexpr std::string_view kRankUpStartsOverTitle = "Localization.rankup_starts_over";
inline constexpr std::string_view kRankUpStaysTitle = "Localization.rankup_stays";

// Reset by the rank-up (RankUpReset.cpp).
inline constexpr std::string_view kRankUpStartsOver[] = {
    "Localization.rankup_producers",
    "Localization.rankup_potato",
    "Localization.rankup_comrades",
    "Localization.rankup_upgrades",
};

// Left untouched by it.
inline constexpr std::string_view kRankUpStays[] = {
    "Localization.rankup_cards",
    "Localization.rankup_oi",
    "Localization.rankup_gold",
    "Localization.rankup_biomes",
};

}  // namespace tt::progression
