#pragma once
// A log that keeps its last entries so tests can assert on them; a long run
// keeps a fixed number and counts the rest.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "platform/Log.h"
#include "platform/headless/RecentRecord.h"

namespace tt::platform {

class HeadlessLog final : public Log {
 public:
  struct Entry {
    LogLevel level;
    std::string message;
  };
  // Entries kept; older ones are counted in written(), not kept.
  static constexpr std::size_t kKept = 1024;

  void write(LogLevel level, std::string_view message) override;
  // The last entries, oldest first.
  const std::deque<Entry>& entries() const { return entries_.recent(); }
  // Every entry written since the start or the last clear, kept or not.
  std::size_t written() const { return entries_.total(); }
  // How many kept entries equal the message.
  std::size_t count(std::string_view message) const;
  // How many kept entries contain the text.
  std::size_t countContaining(std::string_view text) const;
  void clear() { entries_.clear(); }
  // Also print each entry to stderr (the sim's --verbose).
  void setEcho(bool echo) { echo_ = echo; }

 private:
  RecentRecord<Entry> entries_{kKept};
  bool echo_ = false;
};

}  // namespace tt::platform
