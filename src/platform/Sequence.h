#pragma once
// Timed sequences: coroutines that a component starts and the frame loop
// resumes after their waits. Inside one:
//   co_await wait(0.5f);        // seconds of frame time (at least one frame)
//   co_await nextFrame();       // the next frame
//   co_await waitRealtime(1);   // seconds of real time
//   co_await waitUntil([&]{ return done; });
//   co_await otherSequence();   // runs another sequence to its end, in line

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "platform/Coroutine.h"

namespace tt::platform {

class SequenceRunner;

// What a suspended sequence waits for; one per started sequence, shared by the
// sequences it awaits in line.
struct SequenceWait {
  enum class Kind { None, Frame, Time, Realtime, Until };
  Kind kind = Kind::None;
  double until = 0;                // scene time or real time to wake at
  std::uint64_t frame = 0;         // frame in which it suspended
  std::function<bool()> condition;  // for Until
};

struct SequenceState;

class [[nodiscard]] Sequence {
 public:
  struct promise_type;
  using Handle = coro::coroutine_handle<promise_type>;

  struct promise_type {
    SequenceState* state = nullptr;
    Handle continuation;  // the sequence that awaits this one in line
    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence();

  bool valid() const { return static_cast<bool>(handle_); }
  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a sequence runs it in line; the awaiting one goes on when it ends.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  bool await_suspend(Handle awaiting);
  void await_resume() const noexcept {}

 private:
  explicit Sequence(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// Identifies a started sequence; stays safe to use after it ended.
struct SequenceHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(SequenceHandle, SequenceHandle) = default;
};

// Awaitable of the waits below.
class WaitAwaiter {
 public:
  explicit WaitAwaiter(SequenceWait wait) : wait_(std::move(wait)) {}
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Sequence::Handle handle);
  void await_resume() const noexcept {}

 private:
  SequenceWait wait_;
};

WaitAwaiter wait(float seconds);
WaitAwaiter nextFrame();
WaitAwaiter waitRealtime(float seconds);
WaitAwaiter waitUntil(std::function<bool()> condition);

}  // namespace tt::platform

namespace tt {
using namespace platform;
}
