#pragma once
// Sound output that records what was played: the last requests of each kind
// and, for plays, how often each clip was asked for since the start.

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "platform/Audio.h"
#include "platform/headless/RecentRecord.h"

namespace tt::platform {

class HeadlessAudio final : public Audio {
 public:
  // Requests kept of each kind; older ones are counted, not kept.
  static constexpr std::size_t kKept = 256;

  void play(const SoundRequest& sound) override;
  void stop(NodeId source) override { stopped_.add(source); }
  void setVolume(NodeId source, float volume) override { volumes_.add({"", volume, false, source}); }

  // The last plays, oldest first.
  const std::deque<SoundRequest>& played() const { return played_.recent(); }
  // Every play since the start or the last clear, and those of one clip.
  std::size_t playCount() const { return played_.total(); }
  std::size_t playCount(std::string_view clip) const;
  const std::deque<NodeId>& stopped() const { return stopped_.recent(); }
  // Volume changes of playing sources, as (source, volume) in `source` and `volume`.
  const std::deque<SoundRequest>& volumeChanges() const { return volumes_.recent(); }
  void clear();

 private:
  RecentRecord<SoundRequest> played_{kKept};
  RecentRecord<NodeId> stopped_{kKept};
  RecentRecord<SoundRequest> volumes_{kKept};
  std::map<std::string, std::size_t, std::less<>> clipCounts_;  // clips are content names: a short list
};

}  // namespace tt::platform
