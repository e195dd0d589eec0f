/*
 * Builds the incoming-call button with its animation, looping ring sound and caption, and attaches
 * the component that runs the call. It also fills the table of OI amounts that a call's video can
 * offer.
 */
#include "comrades/CallBuilder.h"

#include <string>

#include "comrades/Calling.h"
#include "comrades/Calls.h"
#include "presentation/SceneBuilding.h"

namespace tt::comrades {

using namespace scenebuild;

namespace {

// The OI of a call's video offer: a level's worth grows with the level.
constexpr int kOfferLevels = 200;
constexpr int kOIPerLevel = 25;

}  // namespace

void BuildCall(Scene& scene, Node& canvas, Node& commands, CallHost& host, Calls& calls) {
  Node& node = MakeButton(scene, canvas, "Call", "call", "Phone");
  node.button()->bind(commands, "GamesManager.OpenWatchAd");
  // The animator must be added before node.animator() is handed to the component below.
  node.addAnimator().setBool(Calling::kRinging, false);
  AudioSource& ring = node.addAudio();
  ring.setClip("ring");
  ring.setLoop(true);
  MakeTranslated(scene, node, "Call_text", "call-text", "Localization.call_incoming");
  Calling& call = node.addComponent<Calling>(host, calls.state);
  call.anim = node.animator();
  call._audio = &ring;
  calls.call = &call;

  // Cleared first so that building again does not double the table. Level n sits at index n - 1:
  // level 1 gives "25" and level 200 gives "5000".
  calls.dropOI.clear();
  for (int level = 1; level <= kOfferLevels; ++level) calls.dropOI.push_back(std::to_string(level * kOIPerLevel));
}

}  // namespace tt::comrades
