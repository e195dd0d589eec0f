#pragma once
// Outcomes of saved-state operations that can fail (a damaged file, a cut
// snapshot). Errors are values, not exceptions, because the web build catches
// no exceptions: a throw there would end the game instead of skipping a step.

#include <string>
#include <utility>
#include <variant>

namespace tt::state {

// What kind of failure it was, for callers that answer them differently.
enum class StoreFault {
  Unreadable,    // damaged, cut, or not a store at all
  NewerVersion,  // written by a newer build: keep it, never save over it
  ImpossibleValue,  // holds a value the game can never write
};

// Why a saved-state operation failed, in words fit for a log line.
struct StoreError {
  std::string message;
  StoreFault fault = StoreFault::Unreadable;
};

// Success, or the reason for a failure.
class [[nodiscard]] Status {
 public:
  Status() = default;  // success
  Status(StoreError error) : error_(std::move(error.message)), fault_(error.fault), failed_(true) {}

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  // The reason; empty on success.
  const std::string& error() const { return error_; }
  // The kind of failure; only when !ok().
  StoreFault fault() const { return fault_; }

 private:
  std::string error_;
  StoreFault fault_ = StoreFault::Unreadable;
  bool failed_ = false;
};

// A value, or the reason it could not be produced.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(StoreError error) : state_(std::in_place_index<1>, std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // Only when ok().
  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  // The reason; empty when ok().
  const std::string& error() const {
    static const std::string none;
    return ok() ? none : std::get<1>(state_).message;
  }
  // The kind of failure; only when !ok().
  StoreFault fault() const { return std::get<1>(state_).fault; }
  // The failure as a Status, to pass it on.
  Status status() const { return ok() ? Status() : Status(std::get<1>(state_)); }


 private:
  std::variant<T, StoreError> state_;
};

}  // namespace tt::state
