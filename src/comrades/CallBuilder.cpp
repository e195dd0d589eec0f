#include "comrades/CallBuilder.h"

#include <string>

#include "comrades/Calling.h"
#include "lifecycle/GamesManager.h"
#include "presentation/SceneBuilding.h"

namespace tt::comrades {

using namespace scenebuild;

namespace {

// The OI of a call's video offer: a level's worth grows with the level.
constexpr int kOfferLevels = 200;
constexpr int kOIPerLevel = 25;

}  // namespace

void BuildCall(Scene& scene, Node& canvas, GamesManager& manager) {
  Node& node = MakeButton(scene, canvas, "Call", "call", "Phone");
  node.button()->bind(*manager.cam, "GamesManager.OpenWatchAd");
  node.addAnimator().setBool(Calling::kRinging, false);
  AudioSource& ring = node.addAudio();
  ring.setClip("ring");
  ring.setLoop(true);
  MakeTranslated(scene, node, "Call_text", "call-text", "Localization.call_incoming");
  Calling& call = node.addComponent<Calling>(manager, manager.callState);
  call.anim = node.animator();
  call._audio = &ring;
  manager.call = &call;

  manager.dropOI.clear();
  for (int level = 1; level <= kOfferLevels; ++level) manager.dropOI.push_back(std::to_string(level * kOIPerLevel));
}

}  // namespace tt::comrades
