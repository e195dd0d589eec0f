// The bot and the calls and videos: it answers a ringing call and watches the
// video it offers, and keeps the boost running.

#include "app/sim/BotParts.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt::sim::bot {

AdNodes findAdNodes(const platform::Scene& scene) {
  return {idOf(scene.find("Call")),          idOf(scene.find("WatchAd")),
          idOf(scene.find("WatchAd_watch")), idOf(scene.find("Commercial")),
          idOf(scene.find("Button_ads")),    idOf(scene.find("Commercial_watch")),
          idOf(scene.find("Commercial_close"))};
}

// With no boost running it opens the boost window, watches its video and
// closes the window once the boost runs. Videos play to their reward (the
// bot watches them to the end).
bool adStep(platform::Scene& scene, const AdNodes& nodes, Taps& taps) {
  const platform::Node* call = scene.node(nodes.call);
  const platform::Animator* ring = call ? call->animator() : nullptr;
  if (ring && ring->getBool("isEnd") && press(scene, nodes.call, taps)) return true;
  if (open(scene, nodes.offer)) {
    press(scene, nodes.offerWatch, taps);
    return true;
  }
  const bool boosted = scene.services().store->viewString(state::keys::kCommercial) == state::kYes;
  if (open(scene, nodes.boost)) {
    press(scene, boosted ? nodes.boostClose : nodes.boostWatch, taps);
    return true;
  }
  return !boosted && press(scene, nodes.boostOpen, taps);
}

}  // namespace tt::sim::bot
