// The mission's side of the claim of its reward: the step it counts, the
// resource rewards and bringing the slot back with the next sub-mission. The
// chest side (crediting the contents, the reward window) is the caller's.

#include <cstdint>
#include <string>

#include "missions/MissionBehaviour.h"
#include "numbers/ForConvertNumbers.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "state/Flags.h"
#include "state/IntegerText.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt {

namespace keys = state::keys;

namespace {

constexpr std::string_view kPotatoReward = "Potato_1";
constexpr std::string_view kGoldReward = "main_resource_yellow";
constexpr std::string_view kOIReward = "main_resource_blue";

std::int64_t Whole(std::string_view text) { return state::LeadingInteger<std::int64_t>(text); }

}  // namespace

void MissionBehaviour::ClaimMissionSteps() {
  state::Store& s = store();
  s.setString(keys::submission(subMission), state::kNo);
  s.setInt(keys::kCurStep, s.getInt(keys::kCurStep) + 1);
  host_.SetUpStepLevel();
  s.setString(startKey_, "0");
}

void MissionBehaviour::EndForClaim() {
  StopCoroutine(refresh_);
  node().setActive(false);
}

std::optional<MissionBehaviour::ResourceReward> MissionBehaviour::CreditResourceReward() {
  state::Store& s = store();
  if (rewardMission == kPotatoReward) {
    if (table_.FirstPotato() != nullptr) table_.wallet.AddPotato(1, countRewardMission, economy::Lead::Amount);
  } else if (rewardMission == kGoldReward) {
    table_.wallet.Add(economy::Currency::Gold, Whole(countRewardMission));
  } else if (rewardMission == kOIReward) {
    table_.wallet.Add(economy::Currency::OI, Whole(countRewardMission));
    s.setString(keys::kAllOIAllCount,
                ForConvertNumbers::FormatMoney(countRewardMission, s.viewString(keys::kAllOIAllCount, "0")));
  } else {
    return std::nullopt;
  }
  return ResourceReward{rewardMission, countRewardMission};
}

void MissionBehaviour::RestoreAfterClaim() {
  if (process) process->setFill(0);
  if (rewardButton) rewardButton->setActive(false);
  if (_image) _image->setEnabled(true);
  ShowMissionParts(true);
  node().setActive(true);
  SetUpInformation();
}

}  // namespace tt
