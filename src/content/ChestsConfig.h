#pragma once
// The eight chest kinds as loaded from data/chests.json: base amounts, the
// level factors, the rarity odds and the guarantees the chest window shows.

#include <string>
#include <string_view>
#include <vector>

namespace tt::content {

inline constexpr int kChestKindCount = 8;

// One rarity of a chest's split: `count` when a draw of 0 … 100 is at most
// `chance`, else `otherwise`.
struct RarityOdds {
  float chance = 0;
  int count = 0;
  int otherwise = 0;
  int Most() const { return count > otherwise ? count : otherwise; }
};

struct ChestConfig {
  std::string kind;  // "chest_<number>"; also its picture
  int number = 0;    // 1 … 8
  int cards = 0;     // base card count; chest_8 has none of its own and uses chest_7's
  bool hasOI = false;  // kinds 1 … 6
  int minOI = 0, maxOI = 0;
  int minGold = 0, maxGold = 0;
  // Either the three odds (common takes the rest) or every card of one rarity.
  RarityOdds supreme, epic, rare;
  std::string allCards;  // "" or "epic" / "supreme"
  int atLeastRare = 0, atLeastEpic = 0, atLeastSupreme = 0;
};

// Level factor = start + step × (level − 1), in single precision.
struct ChestFactors {
  float startOI_rare = 0.5f, stepRewardOI_rare = 0.05f;
  float startCards_rare = 0.4f, stepRewardCards_rare = 0.06f;
  float startOI_epic = 1, stepRewardOI_epic = 0.01f;
  float startCards_epic = 1, stepRewardCards_epic = 0.01f;
  float startCards_supreme = 1.6f, stepRewardCards_supreme = 0.02f;
  float startCrystal = 1, stepRewardCrystal = 0.01f;
};

// The level chest a rank-up gives after a level whose best mission chest is
// `after`. Its contents are a chest record of their own: `chest.kind` is the
// picture it shows and `chest.number` the kind it follows, whose level
// factors it scales with.
struct LevelChestConfig {
  std::string after;  // "chest_1" … "chest_6"
  ChestConfig chest;
};

struct ChestsConfig {
  std::vector<ChestConfig> chests;  // chest_1 … chest_8 in order
  std::vector<LevelChestConfig> levelChests;  // at most one per kind followed
  ChestFactors factors;
  int raritySplitFromLevel = 3;  // below it every card of a chest is common

  // The slot's tables, one entry per chest kind: cards (7 entries, chest_8
  // uses the seventh), OI (6) and gold (8).
  std::vector<int> CardsFromChest() const;
  std::vector<int> MinOiFromChest() const;
  std::vector<int> MaxOiFromChest() const;
  std::vector<int> MinGoldFromChest() const;
  std::vector<int> MaxGoldFromChest() const;

  // nullptr for a name that is no chest kind.
  const ChestConfig* Find(std::string_view kind) const;
  // The level chest that follows `after`; nullptr when there is none.
  const ChestConfig* LevelChestAfter(std::string_view after) const;
  // The card count of a kind at a player level (base × the kind's card factor, rounded).
  int CardsAt(const ChestConfig& chest, int level) const;
  // The level factors of a kind's OI (rare for kinds 1 … 3, epic for 4 … 6)
  // and of every kind's gold.
  float OIFactorAt(const ChestConfig& chest, int level) const;
  float GoldFactorAt(int level) const;
};

}  // namespace tt::content
