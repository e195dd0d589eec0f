// A slot's mission: creation, taking the next free sub-mission from the
// sheet, the progress refresh and the reset after a rank-up.

#include <algorithm>
#include <string>

#include "content/ChestsConfig.h"
#include "content/MissionsConfig.h"
#include "missions/MissionBehaviour.h"
#include "numbers/ForConvertNumbers.h"
#include "numbers/PlainNumber.h"
#include "platform/Localisation.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "state/Flags.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt {

namespace keys = state::keys;

namespace {

constexpr float kRefreshSeconds = 0.1f;
// The guide's note that points at the first mission, and the one that says it is done.
constexpr int kFirstMissionNote = 9;
constexpr int kFirstMissionDoneNote = 10;

// A sub-mission flag that is neither taken ("yes") nor claimed ("no").
bool IsFree(std::string_view flag) { return flag != state::kYes && flag != state::kNo; }

}  // namespace

MissionBehaviour::MissionBehaviour(const content::MissionsConfig& sheet, const content::ChestsConfig& chests,
                                   const content::CardsConfig& cards, const missions::MissionTable& table,
                                   missions::MissionsHost& host)
    : sheet_(sheet),
      chests_(chests),
      cards_(cards),
      table_(table),
      host_(host) {}

state::Store& MissionBehaviour::store() const { return *services().store; }

std::string MissionBehaviour::Localised(std::string_view key) const {
  const Localisation* localisation = services().localisation;
  return localisation ? localisation->text(key) : std::string(key);
}

int MissionBehaviour::StoredLevel() const { return store().getInt(keys::kLevelPlayer, 1); }

void MissionBehaviour::Awake() {
  levelPlayer = store().getInt(keys::kLevelPlayer, 1);
  _image = node().image();
  SetUpInformation();
}

void MissionBehaviour::SetUpInformation() {
  // Past the sheet's last level the slot offers that level's missions.
  if (const int offered = content::OfferedSubMissions(content::SheetLevel(levelPlayer)); offered > 0)
    allStepLevel = offered;
  state::Store& s = store();
  bool taken = false;
  for (int n = startSubmission; n <= allStepLevel && !taken; ++n) {
    taken = IsFree(s.viewString(keys::submission(n))) && TakeSubMission(n);
  }
  // No free sub-mission with a line in the sheet is left (or the level has
  // none at all): nothing to show.
  if (!taken) node().setActive(false);
  SetRewardButtonPictures();
}

bool MissionBehaviour::TakeSubMission(int n) {
  // A key the sheet has no line for is no mission: the slot does not take
  // it, so it never shows the previous mission under a new number.
  if (!ReadCSV(std::to_string(content::SheetLevel(levelPlayer)) + "_" + std::to_string(n))) return false;
  priceMission = content::PriceAtLevel(priceMission, levelPlayer, saveNameMission);
  subMission = n;
  store().setString(keys::submission(n), state::kYes);
  if (process) process->setFill(0);
  if (nameMission) nameMission->setText(shortDiscribeMission);
  if (fullName) fullName->setText(discribeMission);
  if (picture) picture->setPicture(nameImageMission);
  StopCoroutine(refresh_);
  shownValid_ = false;
  refresh_ = StartCoroutine(RefreshProcess());
  return true;
}

bool MissionBehaviour::ReadCSV(std::string_view levelKey) {
  const content::MissionConfig* line = sheet_.Find(levelKey);
  if (line == nullptr) return false;
  discribeMission = Localised(line->discribeMission);
  shortDiscribeMission = Localised(line->shortDiscribeMission);
  priceMission = line->priceMission;
  rewardMission = line->rewardMission;
  countRewardMission = line->countRewardMission;
  saveNameMission = line->saveNameMission;
  // The sheet's picture field ends with the line's carriage return; the
  // index hands the name without it (and a line without one keeps its last
  // real character).
  nameImageMission = line->nameImageMission;
  startKey_ = keys::start(saveNameMission);
  return true;
}

void MissionBehaviour::SetRewardButtonPictures() {
  if (!rewardButton) return;
  const bool chest = rewardMission.size() > 5 && rewardMission.starts_with("chest");
  const std::string kind = chest ? rewardMission : std::string("chest_1");
  if (Image* back = rewardButton->image()) back->setPicture(kind + kind.substr(kind.size() - 2));
  if (Node* inner = rewardButton->child(0); inner && inner->image()) inner->image()->setPicture(kind);
}

Sequence MissionBehaviour::RefreshProcess() {
  while (!RefreshStep()) co_await wait(kRefreshSeconds);
}

bool MissionBehaviour::RefreshStep() {
  state::Store& s = store();
  // Both texts the progress is made from live in the store: while nothing
  // was written there, there is nothing to look up.
  const bool storeMoved = storeWatch_.Changed(s);
  if (shownValid_ && !storeMoved) return false;
  const std::string_view baseline = s.viewString(startKey_);
  if (baseline.empty()) {
    // The first refresh of a mission on this counter: progress counts from here.
    const std::string_view counter = s.viewString(saveNameMission);
    const std::string first = counter.empty() ? std::string("0") : std::string(counter);
    s.setString(startKey_, first);
    return false;
  }
  std::string_view counter = s.viewString(saveNameMission);
  if (counter.empty()) counter = "0";
  // The progress label is made from these two texts alone: while neither
  // moves, the step has nothing to show.
  if (shownValid_ && counter == shownCounter_ && baseline == shownBaseline_) return false;
  shownCounter_.assign(counter);
  shownBaseline_.assign(baseline);
  shownValid_ = true;

  const std::string progress = ForConvertNumbers::FormatMoney("-" + shownBaseline_, shownCounter_);
  if (process_txt) process_txt->setText(progress + "/" + priceMission);
  const std::string ratio = ForConvertNumbers::ConvertNumbersDivision(progress, priceMission, false, true, false);
  const float fill = std::clamp(numbers::ScanPlainNumber(ratio).value, 0.0f, 1.0f);
  if (process) process->setFill(fill);
  if (fill < 1) return false;

  if (rewardButton) rewardButton->setActive(true);
  // The guide points at the finished mission: one the introduction still
  // holds back (scaled to nothing), or one done before the guide has pointed
  // at the first mission, finishes quietly and waits for its turn.
  if (host_.IntroductionRuns() && node().scale().x != 0 && state::isSet(s.viewString(keys::npc(kFirstMissionNote))) &&
      !state::isSet(s.viewString(keys::npc(kFirstMissionDoneNote))))
    host_.OpenNPC(kFirstMissionDoneNote, 0);
  if (_image) _image->setEnabled(false);
  ShowMissionParts(false);
  return true;
}

std::string MissionBehaviour::ProgressText() const {
  const state::Store& s = store();
  std::string_view baseline = s.viewString(startKey_);
  std::string_view counter = s.viewString(saveNameMission);
  if (baseline.empty()) baseline = counter.empty() ? std::string_view("0") : counter;
  if (counter.empty()) counter = "0";
  return ForConvertNumbers::FormatMoney("-" + std::string(baseline), std::string(counter)) + "/" + priceMission;
}

bool MissionBehaviour::Complete() const { return rewardButton != nullptr && rewardButton->activeSelf(); }

void MissionBehaviour::ShowMissionParts(bool shown) {
  for (Part* part : {static_cast<Part*>(process), static_cast<Part*>(process_txt), static_cast<Part*>(picture),
                     static_cast<Part*>(nameMission)}) {
    if (part) part->node().setActive(shown);
  }
}

void MissionBehaviour::ResetMission() {
  if (rewardButton) rewardButton->setActive(false);
  if (_image) _image->setEnabled(true);
  ShowMissionParts(true);
  levelPlayer = store().getInt(keys::kLevelPlayer);
  if (!saveNameMission.empty()) store().setString(startKey_, "0");
  if (process) process->setFill(0);
  SetUpInformation();
}

}  // namespace tt
