/*
 * Records each play twice: in the bounded recent list and in a per-clip tally that keeps counting
 * after old entries drop out.
 */
#include "platform/headless/HeadlessAudio.h"

namespace tt::platform {

void HeadlessAudio::play(const SoundRequest& sound) {
  played_.add(sound);
  auto it = clipCounts_.find(sound.clip);
  if (it == clipCounts_.end()) {
    clipCounts_.emplace(sound.clip, 1);
  } else {
    ++it->second;
  }
}

std::size_t HeadlessAudio::playCount(std::string_view clip) const {
  auto it = clipCounts_.find(clip);
  // A clip not yet played gives 0 and adds no map entry.
  return it == clipCounts_.end() ? 0 : it->second;
}

void HeadlessAudio::clear() {
  played_.clear();
  stopped_.clear();
  volumes_.clear();
  clipCounts_.clear();
}

}  // namespace tt::platform
