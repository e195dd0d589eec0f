#pragma once
// Keeps the started sequences of a scene, resumes those whose wait is over
// once per frame in the order they were started, and frees a sequence when it
// ends, is stopped or its owner goes away.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Sequence.h"

namespace tt::platform {

class Component;
class Clock;

struct SequenceState {
  SequenceRunner* runner = nullptr;
  Sequence::Handle root;    // owns the frame
  Sequence::Handle resume;  // innermost sequence to resume next
  SequenceWait wait;
  Component* owner = nullptr;
  std::uint64_t id = 0;
  bool running = false;
  bool stopped = false;
  bool finished = false;
};

class SequenceRunner {
 public:
  SequenceRunner() = default;
  SequenceRunner(const SequenceRunner&) = delete;
  SequenceRunner& operator=(const SequenceRunner&) = delete;
  ~SequenceRunner();

  void setClock(const Clock* clock) { clock_ = clock; }

  // Runs the sequence up to its first wait and keeps it when it did not end.
  SequenceHandle start(Component* owner, Sequence sequence);
  // Stopping the sequence that is running right now takes effect at its next wait.
  void stop(SequenceHandle handle);
  void stopAll(const Component* owner);
  void stopEverything();

  // The frame's time, set before anything of the frame runs so waits begun
  // in a hook count from it.
  void beginFrame(double sceneTime, std::uint64_t frame);
  // One pass: every sequence whose wait is over resumes, oldest first.
  void resumeDue();

  bool running(SequenceHandle handle) const;
  std::size_t count() const;
  std::size_t countOf(const Component* owner) const;

  // For the awaiters.
  double sceneTime() const { return sceneTime_; }
  std::uint64_t frame() const { return frame_; }
  double realtime() const;

 private:
  bool due(const SequenceState& state) const;
  void resumeEntry(SequenceState& state);
  void free(SequenceState& state);
  void compact();

  std::vector<std::unique_ptr<SequenceState>> entries_;
  std::size_t freed_ = 0;  // entries freed but not yet compacted away
  const Clock* clock_ = nullptr;
  std::uint64_t nextId_ = 1;
  double sceneTime_ = 0;
  std::uint64_t frame_ = 0;
  int passDepth_ = 0;
};

}  // namespace tt::platform
