#include "platform/SequenceRunner.h"

#include <algorithm>

#include "platform/Clock.h"
#include "platform/Component.h"

namespace tt::platform {

namespace {
// Frame times are float sums: a wait of exactly k frames must not miss by a rounding.
constexpr double kTimeSlack = 1e-6;
}  // namespace

SequenceRunner::~SequenceRunner() { stopEverything(); }

// Without a clock, real-time waits follow scene time.
double SequenceRunner::realtime() const { return clock_ ? clock_->realtimeSinceStart() : sceneTime_; }

void SequenceRunner::beginFrame(double sceneTime, std::uint64_t frame) {
  sceneTime_ = sceneTime;
  frame_ = frame;
}

SequenceHandle SequenceRunner::start(Component* owner, Sequence sequence) {
  Sequence::Handle handle = sequence.release();
  if (!handle) return {};
  auto entry = std::make_unique<SequenceState>();
  entry->runner = this;
  entry->root = handle;
  entry->resume = handle;
  entry->owner = owner;
  // Ids start at 1, so 0 stays free for the empty handle.
  entry->id = nextId_++;
  handle.promise().state = entry.get();
  if (owner) ++owner->sequenceCount_;
  SequenceState& state = *entry;
  // Copied before the first steps run: if the sequence ends without waiting, compact below
  // destroys the entry.
  const SequenceHandle id{state.id};
  entries_.push_back(std::move(entry));
  ++passDepth_;  // keep the entry in place while it runs its first steps
  resumeEntry(state);
  --passDepth_;
  if (passDepth_ == 0) compact();
  return id;
}

void SequenceRunner::resumeEntry(SequenceState& state) {
  state.running = true;
  Sequence::Handle current = state.resume;
  current.resume();
  // A sequence awaited in line ended: the one that awaited it goes on.
  while (!state.stopped && current.done()) {
    Sequence::Handle awaiting = current.promise().continuation;
    if (!awaiting) {
      state.finished = true;
      break;
    }
    // Set before resuming, because a wait reached inside overwrites it with the handle suspended
    // there.
    state.resume = awaiting;
    current = awaiting;
    current.resume();
  }
  state.running = false;
  // A stop during the run only sets the flag; the frame is destroyed here, once the coroutine is
  // suspended, as a running one must not be destroyed.
  if (state.finished || state.stopped) free(state);
}

void SequenceRunner::free(SequenceState& state) {
  if (state.root) {
    Sequence::Handle root = std::exchange(state.root, {});
    state.resume = {};
    ++freed_;
    root.destroy();  // also destroys the sequences it awaits in line
  }
  state.stopped = true;
  if (state.owner) {
    --state.owner->sequenceCount_;
    state.owner = nullptr;
  }
  if (passDepth_ == 0) compact();
}

void SequenceRunner::compact() {
  // Most frames free nothing: the list is only swept after a free.
  if (freed_ == 0) return;
  freed_ = 0;
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->root; }),
                 entries_.end());
}

void SequenceRunner::stop(SequenceHandle handle) {
  if (!handle) return;
  for (auto& entry : entries_) {
    if (entry->id != handle.id || !entry->root) continue;
    entry->stopped = true;
    if (!entry->running) free(*entry);
    return;
  }
}

void SequenceRunner::stopAll(const Component* owner) {
  if (!owner || owner->sequenceCount_ == 0) return;
  ++passDepth_;  // freeing may run destructors of sequence locals: keep the list steady
  // The size is read again on each turn, so sequences started by those destructors are visited
  // too.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    SequenceState& entry = *entries_[i];
    if (entry.owner != owner || !entry.root) continue;
    entry.stopped = true;
    if (!entry.running) free(entry);
  }
  --passDepth_;
  if (passDepth_ == 0) compact();
}

void SequenceRunner::stopEverything() {
  ++passDepth_;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    SequenceState& entry = *entries_[i];
    if (!entry.root) continue;
    entry.stopped = true;
    if (!entry.running) free(entry);
  }
  --passDepth_;
  if (passDepth_ == 0) compact();
}

bool SequenceRunner::due(const SequenceState& state) const {
  const SequenceWait& w = state.wait;
  if (frame_ <= w.frame) return false;  // never twice in the frame it waited in
  switch (w.kind) {
    case SequenceWait::Kind::None:
    case SequenceWait::Kind::Frame:
      return true;
    case SequenceWait::Kind::Time:
      // until is already absolute: wait(0.5f) begun at scene time 2.0 is due from 2.5, less the
      // slack.
      return sceneTime_ + kTimeSlack >= w.until;
    case SequenceWait::Kind::Realtime:
      return realtime() + kTimeSlack >= w.until;
    case SequenceWait::Kind::Until:
      return !w.condition || w.condition();
  }
  return true;
}

void SequenceRunner::resumeDue() {
  ++passDepth_;
  const std::size_t count = entries_.size();  // sequences started during the pass wait for the next
  for (std::size_t i = 0; i < count; ++i) {
    // The entry lives on the heap, so this reference holds even when a resumed sequence starts
    // another and the vector grows.
    SequenceState& entry = *entries_[i];
    if (!entry.root || entry.stopped || entry.running || !due(entry)) continue;
    resumeEntry(entry);
  }
  --passDepth_;
  if (passDepth_ == 0) compact();
}

bool SequenceRunner::running(SequenceHandle handle) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& e) { return e->id == handle.id && e->root && !e->stopped; });
}

std::size_t SequenceRunner::count() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->root && !e->stopped; }));
}

// Leaves out a sequence stopped while it runs, which the owner's sequenceCount_ still includes
// until free.
std::size_t SequenceRunner::countOf(const Component* owner) const {
  return static_cast<std::size_t>(std::count_if(
      entries_.begin(), entries_.end(), [&](const auto& e) { return e->owner == owner && e->root && !e->stopped; }));
}

}  // namespace tt::platform
