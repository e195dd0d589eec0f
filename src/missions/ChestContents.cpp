// The chest windows: the contents of a chest kind at the player level
// (chests/ChestContents.h), held by the slot, shown in the loot-box window
// and the super-item panels with their odds and guarantees.

#include <string>

#include "chests/ChestContents.h"
#include "chests/ChestOpening.h"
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

constexpr std::string_view kOIIcon = "main_resource_blue";
constexpr std::string_view kCardsIcon = "Button_cards";
// Also serves as a reward name: CalculateChest compares rewardMission with it to choose the
// caption.
constexpr std::string_view kGoldIcon = "main_resource_yellow";
constexpr std::string_view kResourceChest = "chest_1";
using chests::kGuaranteesFromLevel;

// These helpers accept null, so a view may lack any of its parts and the rest is still filled.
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
    // The text is written only for a row that will be seen; a hidden row keeps its former words
    // until it has a count again.
    if (r.count > 0) r.row->setText(std::to_string(r.count) + r.word);
    r.row->node().setActive(r.count > 0);
  }
}

// "chest_5" → "chest_5_5": the kind's background picture.
std::string BackOf(const std::string& chest) {
  // The size test guards the subtraction: for an empty name, as CalculateLevelChest passes without
  // a record, size() - 2 would wrap round and substr would throw. An empty name simply gives an
  // empty background name.
  return chest + (chest.size() >= 2 ? chest.substr(chest.size() - 2) : chest);
}

}  // namespace

// The opening is shared through table_, so only the carrier may answer for the level chest it
// shows.
bool MissionBehaviour::HoldsLevelChest() const { return IsCarrier() && table_.opening.LevelChestShown(); }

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

// Puts a chest kind's contents on the shared opening and writes them to the loot-box window. An
// unknown kind returns false before anything is changed. The OI row is only ever hidden here,
// never shown, so the caller has to show it beforehand.
bool MissionBehaviour::FillChest(const std::string& nameChest) {
  const content::ChestConfig* chest = chests_.Find(nameChest);
  if (chest == nullptr) return false;
  const missions::LootBoxView& v = table_.lootBox;
  const int level = StoredLevel();
  const chests::ChestContents& contents = table_.opening.Show(*chest, level, *services().random);
  if (level >= kGuaranteesFromLevel) {
    AtLeastSetup(contents.atLeastRare, contents.atLeastEpic, contents.atLeastSupreme);
  } else {
    // Zeros rather than no call at all, so that the guarantees of a chest shown earlier do not
    // stay on screen.
    AtLeastSetup(0, 0, 0);
  }
  ShowOdds(*chest, contents, v.gold, v.odds);
  SetText(v.oiCaption, Localised("Localization.oi"));
  if (contents.hasOI) {
    // The row lists what can be credited, not the rounded ends of the range.
    SetText(v.oiText, chests::RangeText(contents.oiRange));
  } else {
    Show(v.oiRow, false);
    SetText(v.oiText, "0");
  }
  SetText(v.cardsText, std::to_string(contents.cards));
  return true;
}

void MissionBehaviour::CalculateChestFree(std::string nameChest) {
  const missions::LootBoxView& v = table_.lootBox;
  // Another chest on the carrier ends the level chest; another slot's leaves it.
  if (IsCarrier()) table_.opening.EndLevelChest();
  SetLootBoxPictures(nameChest);
  SetPicture(v.oiIcon, std::string(kOIIcon));
  SetPicture(v.cardsIcon, std::string(kCardsIcon));
  // The rows are shown before FillChest, which hides the OI row again for a chest without OI; the
  // other way round that row would reappear reading "0".
  Show(v.oiRow, true);
  Show(v.cardsRow, true);
  // A name that is no chest kind leaves the contents as they were.
  FillChest(nameChest);
}

// Shows this mission's reward. A name starting with "chest" goes through CalculateChestFree like
// any other chest; anything else is a resource, which borrows the OI row and hides all that
// belongs to chests.
void MissionBehaviour::CalculateChest() {
  const missions::LootBoxView& v = table_.lootBox;
  // Another chest on the carrier ends the level chest; another slot's leaves it.
  if (IsCarrier()) table_.opening.EndLevelChest();
  Show(v.oiRow, true);
  Show(v.cardsRow, true);
  if (!rewardMission.starts_with("chest")) {
    // A resource reward: its picture and amount in the OI row, nothing drawn.
    SetLootBoxPictures(std::string(kResourceChest));
    Show(v.cardsRow, false);
    // The reward's name is also its picture's name. The caption below is the crystal one for
    // kGoldIcon and the OI one for every other resource.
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

// Unlike the two methods above it does not end the level chest, since it is the one that puts it
// on show. Without a record the pictures get an empty name and the odds are left alone, but the
// amounts are still written from ShowLevelChest.
void MissionBehaviour::CalculateLevelChest() {
  const missions::LootBoxView& v = table_.lootBox;
  const content::ChestConfig* record = chests::LevelChestRecord(chests_, sheet_, StoredLevel());
  SetLootBoxPictures(record ? record->kind : std::string());
  SetPicture(v.oiIcon, std::string(kOIIcon));
  SetPicture(v.cardsIcon, std::string(kCardsIcon));
  const chests::ChestContents& contents = table_.opening.ShowLevelChest(StoredLevel(), sheet_, *services().random);
  SetText(v.oiText, chests::RangeText(contents.oiRange));
  SetText(v.oiCaption, Localised("Localization.oi"));
  SetText(v.cardsText, std::to_string(contents.cards));
  // The counts go in without a level test, because AtLeastSetup itself hides the panel below
  // kGuaranteesFromLevel.
  AtLeastSetup(contents.atLeastRare, contents.atLeastEpic, contents.atLeastSupreme);
  if (record) ShowOdds(*record, contents, v.gold, v.odds);
  Show(v.oiRow, true);
  Show(v.cardsRow, true);
}

// Fills one of the two super-item panels, using contents worked out locally instead of through
// table_.opening. An unknown kind returns false and leaves the panel as it was.
bool MissionBehaviour::FillSuperInfo(const std::string& nameChest, missions::SuperInfoView& view,
                                     bool guaranteesAtEveryLevel) {
  const content::ChestConfig* chest = chests_.Find(nameChest);
  if (chest == nullptr) return false;
  const int level = StoredLevel();
  SetText(view.title, Localised("Localization." + nameChest));
  const chests::ChestContents contents =
      chests::ContentsOf(chests_, *chest, level, *services().random, chests::DrawOrder::OIOnly);
  // A panel only tells of a chest: what is on show in the loot-box window stays.
  SetText(view.oiText, contents.hasOI ? chests::RangeText(contents.oiRange) : std::string("0"));
  // A chest without OI says nothing of it rather than "0".
  Show(view.oiRow, contents.hasOI);
  ShowOdds(*chest, contents, view.gold, view.odds);
  SetText(view.cardsText, std::to_string(contents.cards));
  // Below kGuaranteesFromLevel a chest promising 3 rare cards is passed on as 0, unless the panel
  // shows guarantees at every level.
  const bool guarantees = guaranteesAtEveryLevel || level >= kGuaranteesFromLevel;
  const int rare = guarantees ? contents.atLeastRare : 0;
  const int epic = guarantees ? contents.atLeastEpic : 0;
  const int supreme = guarantees ? contents.atLeastSupreme : 0;
  // The panel is recognised by its address, so view has to be one of the table's own two views; a
  // copy of the weekly one would be sent to the other setup.
  if (&view == &table_.superInfoWeekly) {
    AtLeastSetupSuperWeekly(rare, epic, supreme);
  } else {
    AtLeastSetupSuper(rare, epic, supreme);
  }
  return true;
}

// Writes the gold row and the rarity odds for the loot-box window and both super-item panels. The
// gold row is hidden when the range's upper end is 0. Without a localisation the method stops
// after the gold, leaving the odds rows and their panel untouched.
void MissionBehaviour::ShowOdds(const content::ChestConfig& chest, const chests::ChestContents& contents,
                                const missions::ContentsRow& gold, const missions::OddsPanel& odds) const {
  Show(gold.row, contents.goldRange.max > 0);
  SetText(gold.text, chests::RangeText(contents.goldRange));
  SetText(gold.caption, Localised("Localization.crystal"));
  const Localisation* words = services().localisation;
  if (!words) return;
  const int level = StoredLevel();
  // The chances depend on the stored level and on which rarities the cards allow at that level, so
  // the same chest can show other odds later.
  const chests::ChestOdds chances = chests::OddsOf(chests_, chest, level, chests::DrawableRarities(cards_, level));
  const std::array<std::string, 4> lines = chests::RarityLines(chances, *words);
  for (std::size_t r = 0; r < lines.size(); ++r) {
    SetText(odds.rows[r], lines[r]);
    // An empty line marks a rarity with nothing to say, and its row is hidden.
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
  // This overrides the visibility set just above and returns before the rows are written.
  // FillChest already passes zeros at these levels, but CalculateLevelChest relies on this test.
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
  // The backing is enabled exactly when at least one row is shown: counts of 2, 0 and 0 keep it,
  // three zeros remove it.
  if (panel.back) panel.back->setEnabled(card_rare > 0 || card_epic > 0 || card_supreme > 0);
}

// Has no level test, unlike AtLeastSetupSuper, because the weekly panel states its guarantees from
// the first level on.
void MissionBehaviour::AtLeastSetupSuperWeekly(int card_rare, int card_epic, int card_supreme) {
  const missions::AtLeastPanel& panel = table_.superInfoWeekly.atLeast;
  SetText(panel.caption, Localised("Localization.atleast"));
  SetRows(panel, card_rare, card_epic, card_supreme);
  if (panel.back) panel.back->setEnabled(card_rare > 0 || card_epic > 0 || card_supreme > 0);
}

}  // namespace tt
