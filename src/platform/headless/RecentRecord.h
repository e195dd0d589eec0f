#pragma once
// The last entries of a headless record and how many were ever added, so a
// long soak run keeps a fixed amount of memory while tests still read what
// just happened.

#include <cstddef>
#include <deque>

namespace tt::platform {

template <typename T>
class RecentRecord {
 public:
  explicit RecentRecord(std::size_t capacity) : capacity_(capacity) {}

  void add(T entry) {
    if (entries_.size() == capacity_) entries_.pop_front();
    entries_.push_back(std::move(entry));
    ++total_;
  }
  void clear() {
    entries_.clear();
    total_ = 0;
  }

  // The kept entries, oldest first: the last `capacity()` added.
  const std::deque<T>& recent() const { return entries_; }
  // Every entry added since the start or the last clear, kept or not.
  std::size_t total() const { return total_; }
  std::size_t capacity() const { return capacity_; }

 private:
  std::deque<T> entries_;
  std::size_t capacity_;
  std::size_t total_ = 0;
};

}  // namespace tt::platform
