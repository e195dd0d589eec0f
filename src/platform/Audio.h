#pragma once
// Sound output: the scene's sound sources play, stop and change volume
// through it (a looping source is music).

#include <string>

#include "platform/Change.h"

namespace tt::platform {

struct SoundRequest {
  std::string clip;
  float volume = 1;
  bool loop = false;
  NodeId source = 0;  // the node of the sound source
};

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void play(const SoundRequest& sound) = 0;
  virtual void stop(NodeId source) = 0;
  virtual void setVolume(NodeId source, float volume) = 0;
};

}  // namespace tt::platform
