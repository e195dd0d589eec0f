// The chest catalogue: a chest kind and the player level give the chest's OI,
// gold and card counts, drawn into the slot, and the texts of the loot-box
// window and of the super-item panels.

#include <cmath>
#include <string>

#include "chests/ChestOdds.h"
#include "chests/ChestOddsText.h"
#include "content/ChestsConfig.h"
#include "missions/MissionBehaviour.h"
#include "platform/Localisation.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt {

namespace keys = state::keys;

namespace {

// Guarantees are shown from this level on.
constexpr int kGuaranteesFromLevel = 4;
// The level chest is the third kind and always promises six rare cards.
constexpr std::string_view kLevelChest = "chest_3";
constexpr int kLevelChestEntry = 2;
constexpr int kLevelChestRare = 6;
constexpr std::string_view kOIIcon = "main_resource_blue";
constexpr std::string_view kCardsIcon = "Button_cards";
constexpr std::string_view kGoldIcon = "main_resource_yellow";
constexpr std::string_view kResourceChest = "chest_1";

enum class Factor { RareOI, EpicOI, RareCards, EpicCards, SupremeCards };

// Which table entries and level factors a chest kind uses (kinds 1 … 8).
// The last two have no OI, and the eighth draws from the seventh card entry.
struct Rule {
  int oiEntry;  // -1: no OI
  Factor oi;
  int goldEntry;
  int cardsEntry;
  Factor cards;
};
constexpr Rule kRules[content::kChestKindCount] = {
    {0, Factor::RareOI, 0, 0, Factor::RareCards},     {1, Factor::RareOI, 1, 1, Factor::RareCards},
    {2, Factor::RareOI, 2, 2, Factor::RareCards},     {3, Factor::EpicOI, 3, 3, Factor::EpicCards},
    {4, Factor::EpicOI, 4, 4, Factor::EpicCards},     {5, Factor::EpicOI, 5, 5, Factor::EpicCards},
    {-1, Factor::RareOI, 6, 6, Factor::SupremeCards}, {-1, Factor::RareOI, 7, 6, Factor::SupremeCards},
};

// The content reader guarantees the tables' lengths; a slot configured with
// shorter ones reads the missing entries as 0 rather than past the end.
int Entry(const std::vector<int>& table, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < table.size() ? table[static_cast<std::size_t>(index)] : 0;
}

// Halves to the even neighbour, in single precision as the factors are.
int RoundEven(float value) { return static_cast<int>(std::nearbyintf(value)); }

void Show(Node* node, bool shown) {
  if (node) node->setActive(shown);
}
void Show(Part* part, bool shown) {
  if (part) part->node().setActive(shown);
}
void SetText(Label* label, std::string text) {
  if (label) label->setText(std::move(text));
}
void SetPicture(Image* image, std::string picture) {
  if (image) image->setPicture(std::move(picture));
}

// The rows "<r> RARE", "<e> EPIC", "<s> SUPREME", each shown only for a count above 0.
void SetRows(const missions::AtLeastPanel& panel, int rare, int epic, int supreme) {
  const struct {
    Label* row;
    int count;
    const char* word;
  } rows[] = {{panel.rare, rare, " RARE"}, {panel.epic, epic, " EPIC"}, {panel.supreme, supreme, " SUPREME"}};
  for (const auto& r : rows) {
    if (!r.row) continue;
    if (r.count > 0) r.row->setText(std::to_string(r.count) + r.word);
    r.row->node().setActive(r.count > 0);
  }
}

// "chest_5" → "chest_5_5": the kind's background picture.
std::string BackOf(const std::string& chest) {
  return chest + (chest.size() >= 2 ? chest.substr(chest.size() - 2) : chest);
}

}  // namespace

float MissionBehaviour::LevelFactor(float start, float step, int level) {
  // (start + step × level) − step, each operation rounded to float.
  const float scaled = step * static_cast<float>(level);
  const float sum = start + scaled;
  return sum - step;
}

std::string MissionBehaviour::CalculateIO(int tempMinOI, int tempMaxOI, float factor) {
  const float lo = static_cast<float>(tempMinOI) * factor;
  const float hi = static_cast<float>(tempMaxOI) * factor;
  avgOI = services().random->range(static_cast<int>(lo), static_cast<int>(hi));
  return std::to_string(RoundEven(lo)) + "-" + std::to_string(RoundEven(hi));
}

void MissionBehaviour::CalculateGold(int tempMinGold, int tempMaxGold, float factor) {
  const float lo = static_cast<float>(tempMinGold) * factor;
  const float hi = static_cast<float>(tempMaxGold) * factor;
  avgGold = services().random->range(static_cast<int>(lo), static_cast<int>(hi));
}

int MissionBehaviour::CalculateCards(int tempCards, float factor) {
  avgCards = RoundEven(static_cast<float>(tempCards) * factor);
  return avgCards;
}

void MissionBehaviour::SetLootBoxPictures(const std::string& chest) {
  const missions::LootBoxView& v = table_.lootBox;
  // Only a mission's preview shows its progress; it sets it after the contents.
  Show(v.progress, false);
  const std::string back = BackOf(chest);
  SetPicture(v.chest, chest);
  SetPicture(v.rewardChest, chest);
  SetPicture(v.chestBack, back);
  SetPicture(v.rewardChestBack, back);
}

bool MissionBehaviour::FillChest(const std::string& nameChest) {
  const content::ChestConfig* chest = chests_.Find(nameChest);
  if (chest == nullptr || chest->number < 1 || chest->number > content::kChestKindCount) return false;
  const Rule& rule = kRules[chest->number - 1];
  const missions::LootBoxView& v = table_.lootBox;
  const int level = StoredLevel();
  auto factor = [&](Factor f) {
    switch (f) {
      case Factor::RareOI: return LevelFactor(startOI_rare, stepRewardOI_rare, level);
      case Factor::EpicOI: return LevelFactor(startOI_epic, stepRewardOI_epic, level);
      case Factor::RareCards: return LevelFactor(startCards_rare, stepRewardCards_rare, level);
      case Factor::EpicCards: return LevelFactor(startCards_epic, stepRewardCards_epic, level);
      case Factor::SupremeCards: return LevelFactor(startCards_supreme, stepRewardCards_supreme, level);
    }
    return 0.0f;
  };

  if (level >= kGuaranteesFromLevel) {
    AtLeastSetup(chest->atLeastRare, chest->atLeastEpic, chest->atLeastSupreme);
  } else {
    AtLeastSetup(0, 0, 0);
  }
  const float goldFactor = LevelFactor(startCrystal, stepRewardCrystal, level);
  CalculateGold(Entry(minGoldFromChest, rule.goldEntry), Entry(maxGoldFromChest, rule.goldEntry), goldFactor);
  ShowOdds(*chest, v.gold, v.odds, Entry(minGoldFromChest, rule.goldEntry), Entry(maxGoldFromChest, rule.goldEntry),
           goldFactor);
  SetText(v.oiCaption, Localised("Localization.oi"));
  if (rule.oiEntry >= 0) {
    const int minOI = Entry(minOiFromChest, rule.oiEntry);
    const int maxOI = Entry(maxOiFromChest, rule.oiEntry);
    CalculateIO(minOI, maxOI, factor(rule.oi));
    // The row lists what can be credited, not the rounded ends of the range.
    SetText(v.oiText, chests::RangeText(chests::DrawnRange(minOI, maxOI, factor(rule.oi))));
  } else {
    avgOI = 0;
    Show(v.oiRow, false);
    SetText(v.oiText, "0");
  }
  SetText(v.cardsText, std::to_string(CalculateCards(Entry(cardsFromChest, rule.cardsEntry), factor(rule.cards))));
  return true;
}

void MissionBehaviour::CalculateChestFree(std::string nameChest) {
  const missions::LootBoxView& v = table_.lootBox;
  isNewRank = false;
  SetLootBoxPictures(nameChest);
  SetPicture(v.oiIcon, std::string(kOIIcon));
  SetPicture(v.cardsIcon, std::string(kCardsIcon));
  Show(v.oiRow, true);
  Show(v.cardsRow, true);
  // A name that is no chest kind leaves the contents as they were.
  FillChest(nameChest);
}

void MissionBehaviour::CalculateChest() {
  const missions::LootBoxView& v = table_.lootBox;
  isNewRank = false;
  Show(v.oiRow, true);
  Show(v.cardsRow, true);
  if (!rewardMission.starts_with("chest")) {
    // A resource reward: its picture and amount in the OI row, nothing drawn.
    SetLootBoxPictures(std::string(kResourceChest));
    Show(v.cardsRow, false);
    SetPicture(v.oiIcon, rewardMission);
    SetText(v.oiText, countRewardMission);
    SetText(v.oiCaption, Localised(rewardMission == kGoldIcon ? "Localization.crystal" : "Localization.oi"));
    Show(v.gold.row, false);
    Show(v.odds.panel, false);
    AtLeastSetup(0, 0, 0);
    return;
  }
  CalculateChestFree(rewardMission);
}

void MissionBehaviour::CalculateLevelChest() {
  const missions::LootBoxView& v = table_.lootBox;
  isNewRank = true;
  SetLootBoxPictures(std::string(kLevelChest));
  SetPicture(v.oiIcon, std::string(kOIIcon));
  SetPicture(v.cardsIcon, std::string(kCardsIcon));
  const int level = StoredLevel();
  const int minOI = Entry(minOiFromChest, kLevelChestEntry);
  const int maxOI = Entry(maxOiFromChest, kLevelChestEntry);
  const float oiFactor = LevelFactor(startOI_rare, stepRewardOI_rare, level);
  CalculateIO(minOI, maxOI, oiFactor);
  SetText(v.oiText, chests::RangeText(chests::DrawnRange(minOI, maxOI, oiFactor)));
  SetText(v.oiCaption, Localised("Localization.oi"));
  SetText(v.cardsText, std::to_string(CalculateCards(Entry(cardsFromChest, kLevelChestEntry),
                                                     LevelFactor(startCards_rare, stepRewardCards_rare, level))));
  AtLeastSetup(kLevelChestRare, 0, 0);
  const float goldFactor = LevelFactor(startCrystal, stepRewardCrystal, level);
  CalculateGold(Entry(minGoldFromChest, kLevelChestEntry), Entry(maxGoldFromChest, kLevelChestEntry), goldFactor);
  if (const content::ChestConfig* chest = chests_.Find(kLevelChest))
    ShowOdds(*chest, v.gold, v.odds, Entry(minGoldFromChest, kLevelChestEntry),
             Entry(maxGoldFromChest, kLevelChestEntry), goldFactor);
  Show(v.oiRow, true);
  Show(v.cardsRow, true);
}

bool MissionBehaviour::FillSuperInfo(const std::string& nameChest, missions::SuperInfoView& view,
                                     bool guaranteesAtEveryLevel) {
  const content::ChestConfig* chest = chests_.Find(nameChest);
  if (chest == nullptr || chest->number < 1 || chest->number > content::kChestKindCount) return false;
  const Rule& rule = kRules[chest->number - 1];
  const int level = StoredLevel();
  SetText(view.title, Localised("Localization." + nameChest));
  const float oiFactor = rule.oi == Factor::EpicOI ? LevelFactor(startOI_epic, stepRewardOI_epic, level)
                                                   : LevelFactor(startOI_rare, stepRewardOI_rare, level);
  const float cardsFactor =
      rule.cards == Factor::RareCards   ? LevelFactor(startCards_rare, stepRewardCards_rare, level)
      : rule.cards == Factor::EpicCards ? LevelFactor(startCards_epic, stepRewardCards_epic, level)
                                        : LevelFactor(startCards_supreme, stepRewardCards_supreme, level);
  if (rule.oiEntry >= 0) {
    const int minOI = Entry(minOiFromChest, rule.oiEntry);
    const int maxOI = Entry(maxOiFromChest, rule.oiEntry);
    CalculateIO(minOI, maxOI, oiFactor);
    SetText(view.oiText, chests::RangeText(chests::DrawnRange(minOI, maxOI, oiFactor)));
  } else {
    SetText(view.oiText, "0");
  }
  // A chest without OI says nothing of it rather than "0".
  Show(view.oiRow, rule.oiEntry >= 0);
  ShowOdds(*chest, view.gold, view.odds, Entry(minGoldFromChest, rule.goldEntry),
           Entry(maxGoldFromChest, rule.goldEntry), LevelFactor(startCrystal, stepRewardCrystal, level));
  SetText(view.cardsText, std::to_string(CalculateCards(Entry(cardsFromChest, rule.cardsEntry), cardsFactor)));
  const bool guarantees = guaranteesAtEveryLevel || level >= kGuaranteesFromLevel;
  const int rare = guarantees ? chest->atLeastRare : 0;
  const int epic = guarantees ? chest->atLeastEpic : 0;
  const int supreme = guarantees ? chest->atLeastSupreme : 0;
  if (&view == &table_.superInfoWeekly) {
    AtLeastSetupSuperWeekly(rare, epic, supreme);
  } else {
    AtLeastSetupSuper(rare, epic, supreme);
  }
  return true;
}

void MissionBehaviour::ShowOdds(const content::ChestConfig& chest, const missions::ContentsRow& gold,
                                const missions::OddsPanel& odds, int goldMin, int goldMax, float goldFactor) const {
  const chests::AmountRange goldRange = chests::DrawnRange(goldMin, goldMax, goldFactor);
  Show(gold.row, goldRange.max > 0);
  SetText(gold.text, chests::RangeText(goldRange));
  SetText(gold.caption, Localised("Localization.crystal"));
  const Localisation* words = services().localisation;
  if (!words) return;
  const int level = StoredLevel();
  const chests::ChestOdds chances = chests::OddsOf(chests_, chest, level, chests::DrawableRarities(cards_, level));
  const std::array<std::string, 4> lines = chests::RarityLines(chances, *words);
  for (std::size_t r = 0; r < lines.size(); ++r) {
    SetText(odds.rows[r], lines[r]);
    Show(odds.rows[r], !lines[r].empty());
  }
  Show(odds.panel, true);
}

void MissionBehaviour::CalculateSuperInfo(std::string nameChest) { FillSuperInfo(nameChest, table_.superInfo, false); }

void MissionBehaviour::CalculateSuperInfoWeekly(std::string nameChest) {
  FillSuperInfo(nameChest, table_.superInfoWeekly, true);
}

void MissionBehaviour::AtLeastSetup(int card_rare, int card_epic, int card_supreme) {
  const missions::AtLeastPanel& panel = table_.lootBox.atLeast;
  const bool any = card_rare > 0 || card_epic > 0 || card_supreme > 0;
  if (panel.caption) panel.caption->setText(Localised("Localization.atleast"));
  Show(panel.panel, any);
  Show(panel.caption, any);
  if (StoredLevel() < kGuaranteesFromLevel) {
    Show(panel.panel, false);
    Show(panel.caption, false);
    return;
  }
  SetRows(panel, card_rare, card_epic, card_supreme);
}

void MissionBehaviour::AtLeastSetupSuper(int card_rare, int card_epic, int card_supreme) {
  const missions::AtLeastPanel& panel = table_.superInfo.atLeast;
  SetText(panel.caption, Localised("Localization.atleast"));
  if (StoredLevel() < kGuaranteesFromLevel) {
    if (panel.back) panel.back->setEnabled(false);
    return;
  }
  SetRows(panel, card_rare, card_epic, card_supreme);
  if (panel.back) panel.back->setEnabled(card_rare > 0 || card_epic > 0 || card_supreme > 0);
}

void MissionBehaviour::AtLeastSetupSuperWeekly(int card_rare, int card_epic, int card_supreme) {
  const missions::AtLeastPanel& panel = table_.superInfoWeekly.atLeast;
  SetText(panel.caption, Localised("Localization.atleast"));
  SetRows(panel, card_rare, card_epic, card_supreme);
  if (panel.back) panel.back->setEnabled(card_rare > 0 || card_epic > 0 || card_supreme > 0);
}

}  // namespace tt
