#pragma once
// Sound output that records what was played.

#include <vector>

#include "platform/Audio.h"

namespace tt::platform {

class HeadlessAudio final : public Audio {
 public:
  void play(const SoundRequest& sound) override { played_.push_back(sound); }
  void stop(NodeId source) override { stopped_.push_back(source); }
  void setVolume(NodeId source, float volume) override { volumes_.push_back({"", volume, false, source}); }

  const std::vector<SoundRequest>& played() const { return played_; }
  const std::vector<NodeId>& stopped() const { return stopped_; }
  // Volume changes of playing sources, as (source, volume) in `source` and `volume`.
  const std::vector<SoundRequest>& volumeChanges() const { return volumes_; }
  void clear() {
    played_.clear();
    stopped_.clear();
    volumes_.clear();
  }

 private:
  std::vector<SoundRequest> played_;
  std::vector<NodeId> stopped_;
  std::vector<SoundRequest> volumes_;
};

}  // namespace tt::platform
