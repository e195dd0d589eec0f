/*
 * Turns a chest's content record and a player level into the amounts, card count and guarantees a
 * window shows. ContentsOf does the work: it scales the record's ranges by the level factors and
 * draws from the caller's random source. The level chest takes the same path once its record is
 * found. No state is kept here, but each draw advances the shared random source, so the order of
 * draws affects the results.
 */
#include "chests/ChestContents.h"

#include "content/LevelChest.h"
#include "platform/Random.h"

namespace tt::chests {
namespace {

// The level chest of content that lists no level chests of its own.
constexpr std::string_view kLevelChest = "chest_3";

// A draw between the two truncated products, the upper one excluded.
int Draw(int min, int max, float factor, platform::Random& random) {
  // With min 5, max 9 and factor 1.5 the products 7.5 and 13.5 become 7 and 13, so the draw gives
  // 7 to 12.
  const float lo = static_cast<float>(min) * factor;
  const float hi = static_cast<float>(max) * factor;
  return random.range(static_cast<int>(lo), static_cast<int>(hi));
}

}  // namespace

ChestContents ContentsOf(const content::ChestsConfig& chests, const content::ChestConfig& chest, int level,
                         platform::Random& random, DrawOrder order) {
  ChestContents c;
  c.hasOI = chest.hasOI;
  c.cards = chests.CardsAt(chest, level);
  const float goldFactor = chests.GoldFactorAt(level);
  const float oiFactor = chests.OIFactorAt(chest, level);
  // The range is filled for every order, so with OIOnly it can be listed while the drawn gold
  // stays 0.
  c.goldRange = DrawnRange(chest.minGold, chest.maxGold, goldFactor);
  if (chest.hasOI) c.oiRange = DrawnRange(chest.minOI, chest.maxOI, oiFactor);
  // A chest without OI takes no number from the random source here, so both two-amount orders then
  // give the same gold.
  auto drawOI = [&] {
    if (chest.hasOI) c.oi = Draw(chest.minOI, chest.maxOI, oiFactor, random);
  };
  auto drawGold = [&] { c.gold = Draw(chest.minGold, chest.maxGold, goldFactor, random); };
  switch (order) {
    case DrawOrder::GoldThenOI:
      drawGold();
      drawOI();
      break;
    case DrawOrder::OIThenGold:
      drawOI();
      drawGold();
      break;
    case DrawOrder::OIOnly:
      drawOI();
      break;
  }
  c.atLeastRare = chest.atLeastRare;
  c.atLeastEpic = chest.atLeastEpic;
  c.atLeastSupreme = chest.atLeastSupreme;
  return c;
}

const content::ChestConfig* LevelChestRecord(const content::ChestsConfig& chests, const content::MissionsConfig& sheet,
                                             int level) {
  if (const content::ChestConfig* record = content::LevelChestAt(chests, sheet, level)) return record;
  return chests.Find(kLevelChest);
}

ChestContents LevelChestContents(const content::ChestsConfig& chests, const content::MissionsConfig& sheet, int level,
                                 platform::Random& random) {
  const content::ChestConfig* record = LevelChestRecord(chests, sheet, level);
  // With no record the contents are all zero and nothing is drawn.
  if (record == nullptr) return {};
  return ContentsOf(chests, *record, level, random, DrawOrder::OIThenGold);
}

}  // namespace tt::chests
