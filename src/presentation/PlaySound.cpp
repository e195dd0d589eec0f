/*
 * Go and Stop are commands on one audio source and do nothing when there is none.
 */
#include "presentation/PlaySound.h"

#include "platform/Scene.h"
#include "state/Keys.h"

namespace tt {

void PlaySound::Awake() {
  if (!_audio) _audio = node().audio();
}

void PlaySound::remapReferences(const NodeMap& map) {
  if (!_audio) return;
  if (Node* copy = map(&_audio->node())) _audio = copy->audio();
}

void PlaySound::Go() {
  if (!_audio) return;
  // Read at each play, so a changed volume setting counts from the next Go.
  _audio->setVolume(services().store->getFloat(state::keys::kSound));
  _audio->play();
}

void PlaySound::Stop() {
  if (_audio) _audio->stop();
}

void PlaySound::RegisterCommands(Commands& commands) {
  commands.add("PlaySound.Go", &PlaySound::Go);
  commands.add("PlaySound.Stop", &PlaySound::Stop);
}

}  // namespace tt
