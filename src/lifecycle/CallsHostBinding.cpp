// The manager's side of the phone call: the video offer (opened by the
// rewarded videos' owner), the producers' output a resource gift is worked
// out from, the resource labels it credits, and the flying icons.

#include <string>

#include "content/Content.h"
#include "lifecycle/GamesManager.h"
#include "numbers/ForConvertNumbers.h"
#include "production/AchievementCounters.h"
#include "production/ObjectBehaviour.h"
#include "state/Keys.h"

namespace tt {

namespace keys = state::keys;
using F = ForConvertNumbers;

void GamesManager::OfferCallVideo(bool oi, const std::string& amount) { adRewards.OfferCallVideo(oi, amount); }

std::optional<std::string> GamesManager::FirstProducerOutput(int biomeIndex) const {
  const std::size_t first = static_cast<std::size_t>(content::FirstProducerIndex(biomeIndex + 1));
  if (first >= allObjects.size() || !allObjects[first] || !allObjects[first]->countObjInTime) return std::nullopt;
  return allObjects[first]->countObjInTime->text();
}

void GamesManager::GiveResource(int biomeIndex, const std::string& amount, Node* from) {
  const auto index = static_cast<std::size_t>(biomeIndex);
  Label* resource = index < potato.size() ? potato[index] : nullptr;
  if (!resource) return;
  wallet.AddPotato(biomeIndex + 1, amount, economy::Lead::Total);
  isMission(keys::allCount(resource->node().name()), amount);
  if (from) StartCoroutine(CreateFlyObject(fly_potato, from, &resource->node(), amount));
  production::CountAchievement(*this, *services().store, "potato_" + std::to_string(biomeIndex + 1), amount);
}

void GamesManager::FlyComradesToTotal(Node& from, std::string count) {
  if (allComrades) StartCoroutine(CreateFlyObject(fly_comrades, &from, &allComrades->node(), std::move(count)));
}

}  // namespace tt
