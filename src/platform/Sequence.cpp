#include "platform/Sequence.h"

#include "platform/SequenceRunner.h"

namespace tt::platform {

Sequence& Sequence::operator=(Sequence&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Sequence::~Sequence() {
  if (handle_) handle_.destroy();
}

// The awaited sequence runs at once, in the awaiting one's place; if it waits,
// its runner entry resumes it, and resumes the awaiting one when it ends
// (no symmetric transfer: wasm here has no tail calls).
bool Sequence::await_suspend(Handle awaiting) {
  promise_type& inner = handle_.promise();
  inner.state = awaiting.promise().state;
  inner.continuation = awaiting;
  handle_.resume();
  return !handle_.done();
}

bool WaitAwaiter::await_suspend(Sequence::Handle handle) {
  SequenceState* state = handle.promise().state;
  if (!state || !state->runner) return false;  // not started by a runner: nothing would resume it
  SequenceRunner& runner = *state->runner;
  state->resume = handle;
  state->wait = std::move(wait_);
  state->wait.frame = runner.frame();
  if (state->wait.kind == SequenceWait::Kind::Time) state->wait.until += runner.sceneTime();
  if (state->wait.kind == SequenceWait::Kind::Realtime) state->wait.until += runner.realtime();
  return true;
}

WaitAwaiter wait(float seconds) {
  SequenceWait w;
  w.kind = SequenceWait::Kind::Time;
  w.until = seconds;
  return WaitAwaiter(std::move(w));
}

WaitAwaiter nextFrame() {
  SequenceWait w;
  w.kind = SequenceWait::Kind::Frame;
  return WaitAwaiter(std::move(w));
}

WaitAwaiter waitRealtime(float seconds) {
  SequenceWait w;
  w.kind = SequenceWait::Kind::Realtime;
  w.until = seconds;
  return WaitAwaiter(std::move(w));
}

WaitAwaiter waitUntil(std::function<bool()> condition) {
  SequenceWait w;
  w.kind = SequenceWait::Kind::Until;
  w.condition = std::move(condition);
  return WaitAwaiter(std::move(w));
}

}  // namespace tt::platform
