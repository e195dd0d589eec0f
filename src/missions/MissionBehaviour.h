#pragma once
// A mission slot of the missions panel: takes the lowest free sub-mission of
// the player's level from the mission sheet, shows its picture, description
// and progress against the mission's price, and turns into a reward button
// when the progress reaches the price. It also fills the loot-box window and
// the super-item panels with a chest's contents: a mission's own reward on
// its own slot, every other chest of the game on the first slot of the
// manager's list (the carrier slot). The chest on show is the opening's
// (chests/ChestOpening.h), whichever slot filled the window.
//
// The operations are split by concern: MissionSlot.cpp (creation, taking a
// sub-mission, the progress refresh, the reset after a rank-up),
// MissionClaim.cpp (the claim's mission steps), ChestContents.cpp (the chest
// catalogue and the guarantees panels), MissionReward.cpp (the reward
// button), MissionsCommands.cpp (the registry entries).
//
// It is built with the mission sheet's index and the chest configuration,
// the table it works on and the manager operations it calls
// (missions/MissionTable.h).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "missions/MissionTable.h"
#include "platform/Commands.h"
#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Sequence.h"
#include "state/StoreWatch.h"

namespace tt::content {
struct MissionsConfig;
struct ChestsConfig;
struct CardsConfig;
struct ChestConfig;
}  // namespace tt::content
namespace tt::state {
class Store;
}
namespace tt::chests {
struct ChestContents;
}

namespace tt {

class MissionBehaviour : public Component {
 public:
  // `sheet`, `chests`, `cards` and the table's parts outlive the scene.
  // `chests` gives the chest contents; `cards` tells the odds which
  // rarities a level can draw.
  MissionBehaviour(const content::MissionsConfig& sheet, const content::ChestsConfig& chests,
                   const content::CardsConfig& cards, const missions::MissionTable& table,
                   missions::MissionsHost& host);
  MissionBehaviour(const MissionBehaviour&) = delete;
  MissionBehaviour& operator=(const MissionBehaviour&) = delete;

  // --- The slot's view (set by the builder)
  Image* process = nullptr;     // progress fill
  Label* process_txt = nullptr;  // "<done>/<price>"
  Image* picture = nullptr;     // the mission's picture
  Label* nameMission = nullptr;  // the short description
  Label* fullName = nullptr;     // the long description, as the slot's spoken name
  Image* _image = nullptr;      // the slot's own background, taken at creation
  Node* rewardButton = nullptr;  // background picture; its first child the chest picture

  // --- The mission
  int levelPlayer = 1;
  int allStepLevel = 0;
  int startSubmission = 1;
  int subMission = 0;
  std::string discribeMission;
  std::string shortDiscribeMission;
  std::string priceMission;
  std::string rewardMission;
  std::string countRewardMission;
  std::string saveNameMission;
  std::string nameImageMission;

  std::string_view typeName() const override { return "MissionBehaviour"; }
  void Awake() override;  // the slot's creation

  static void RegisterCommands(Commands& commands);

  // --- Missions
  void SetUpInformation();
  // Fills the mission fields from the sheet's line for `levelKey`
  // ("<level>_<sub>"); false, with the fields left as they were, when the
  // sheet has no such line.
  bool ReadCSV(std::string_view levelKey);
  // The timed progress refresh, every 0.1 s until the mission is complete.
  Sequence RefreshProcess();
  // One step of the refresh; true when the mission is complete.
  bool RefreshStep();
  void ResetMission();
  // Whether the slot's reward button shows (the mission is complete).
  bool Complete() const;

  // --- The claim of this slot's mission (GamesManager.GetReward), in order:
  //   ClaimMissionSteps();                      always first
  //   if (the level chest is on show) { credit it; rank-up reset }   — the caller's
  //   else {
  //     EndForClaim();
  //     if (auto r = CreditResourceReward()) put r into the reward list's first entry;
  //     else credit the chest computed when the loot-box window opened;
  //     RestoreAfterClaim();
  //   }
  //   close the loot-box window                 — the caller's
  //
  // Marks the sub-mission claimed ("no"), adds the step to "CurStep" and
  // refreshes the level, and sets the mission's baseline to "0" (a later
  // mission on the same counter counts its whole value).
  void ClaimMissionSteps();
  // Ends the refresh and hides the slot for the duration of the claim.
  void EndForClaim();
  // What a resource reward puts into the reward list's first entry.
  struct ResourceReward {
    std::string picture;
    std::string text;
  };
  // Credits a resource reward ("Potato_1", "main_resource_yellow",
  // "main_resource_blue") at once and says what it was; nothing for a chest,
  // whose contents the caller credits.
  std::optional<ResourceReward> CreditResourceReward();
  // Shows the slot again and takes the next free sub-mission.
  void RestoreAfterClaim();

  // --- Chest contents and the loot-box window
  void CalculateChest();
  void CalculateChestFree(std::string nameChest);
  void CalculateLevelChest();
  void CalculateSuperInfo(std::string nameChest);
  void CalculateSuperInfoWeekly(std::string nameChest);
  void AtLeastSetup(int card_rare, int card_epic, int card_supreme);
  void AtLeastSetupSuper(int card_rare, int card_epic, int card_supreme);
  void AtLeastSetupSuperWeekly(int card_rare, int card_epic, int card_supreme);
  // The chest on show in the loot-box window, which every slot shares.
  const chests::ChestOpening& Opening() const { return table_.opening; }
  // Whether this is the carrier slot and the level chest is on show on it.
  bool HoldsLevelChest() const;
  // "<done>/<price>", as the slot's progress label shows it.
  std::string ProgressText() const;
  // The reward button: opens the loot-box window on claim variant `missionNumber`.
  void OpenReward(int missionNumber);

 private:
  bool IsCarrier() const { return !table_.slots.empty() && table_.slots.front() == this; }
  bool TakeSubMission(int n);
  void ShowMissionParts(bool shown);
  void SetRewardButtonPictures();
  void SetLootBoxPictures(const std::string& chest);
  // Applies a chest kind's rule to the loot-box window; false for a name
  // that is no chest kind.
  bool FillChest(const std::string& nameChest);
  bool FillSuperInfo(const std::string& nameChest, missions::SuperInfoView& view, bool guaranteesAtEveryLevel);
  // The gold row and the odds lines of a chest kind at the stored level.
  void ShowOdds(const content::ChestConfig& chest, const chests::ChestContents& contents,
                const missions::ContentsRow& gold, const missions::OddsPanel& odds) const;
  int StoredLevel() const;
  std::string Localised(std::string_view key) const;
  state::Store& store() const;

  const content::MissionsConfig& sheet_;
  const content::ChestsConfig& chests_;
  const content::CardsConfig& cards_;
  const missions::MissionTable& table_;
  missions::MissionsHost& host_;

  SequenceHandle refresh_;
  // What the progress label shows was made from these texts; a step that
  // finds them unchanged has nothing to do.
  std::string startKey_;
  std::string shownCounter_, shownBaseline_;
  bool shownValid_ = false;
  state::StoreWatch storeWatch_;
};

}  // namespace tt
