// The manager's side of the phone call: the video offer (opened by the
// rewarded videos' owner), the producers' output a resource gift is worked
// out from, the resource labels it credits, and the flying icons.

#include <string>
#include <utility>
#include <vector>

#include "content/Content.h"
#include "lifecycle/CallHostBinding.h"
#include "lifecycle/CallsHostBinding.h"
#include "lifecycle/GamesManager.h"
#include "numbers/ForConvertNumbers.h"
#include "production/AchievementCounters.h"
#include "production/ObjectBehaviour.h"
#include "state/Keys.h"

namespace tt {

namespace keys = state::keys;
using F = ForConvertNumbers;

bool CallHostBinding::IntroductionRuns() const { return game_.IntroductionRuns(); }

bool CallHostBinding::VideoLoaded() const { return game_.adRewards.VideoLoaded(); }

void CallsHostBinding::OfferCallVideo(bool oi, const std::string& amount) { game_.adRewards.OfferCallVideo(oi, amount); }

void CallsHostBinding::ComradesAchievementReached() { game_.ComradesAchievementReached(); }

// biomeIndex counts from 0 while FirstProducerIndex takes biomes from 1, so index 0 asks for biome
// 1. The result is the text on the producer's label, not a fresh calculation.
std::optional<std::string> CallsHostBinding::FirstProducerOutput(int biomeIndex) const {
  const std::vector<ObjectBehaviour*>& producers = game_.allObjects;
  const std::size_t first = static_cast<std::size_t>(content::FirstProducerIndex(biomeIndex + 1));
  // The order matters: the size is tested before the slot is read, and the slot before its label.
  if (first >= producers.size() || !producers[first] || !producers[first]->countObjInTime) return std::nullopt;
  return producers[first]->countObjInTime->text();
}

void CallsHostBinding::GiveResource(int biomeIndex, const std::string& amount, Node* from) {
  const auto index = static_cast<std::size_t>(biomeIndex);
  Label* resource = index < game_.potato.size() ? game_.potato[index] : nullptr;
  // The label's node names the mission key below, so without a label the whole gift is skipped,
  // wallet credit and achievement included.
  if (!resource) return;
  // The wallet and the achievement key count biomes from 1: index 0 credits potato 1 and counts
  // "potato_1".
  game_.wallet.AddPotato(biomeIndex + 1, amount, economy::Lead::Total);
  game_.isMission(keys::allCount(resource->node().name()), amount);
  // A null `from` skips just the flight; the gift is already credited and still counts for the
  // achievement.
  if (from) game_.RunSequence(game_.CreateFlyObject(game_.fly_potato, from, &resource->node(), amount));
  production::CountAchievement(game_.productionHost, *game_.services().store, "potato_" + std::to_string(biomeIndex + 1), amount);
}

void CallsHostBinding::FlyComradesToTotal(Node& from, std::string count) {
  // The flight needs the total's node as its target; without the label nothing is shown.
  if (Label* total = game_.allComrades)
    game_.RunSequence(game_.CreateFlyObject(game_.fly_comrades, &from, &total->node(), std::move(count)));
}

}  // namespace tt
