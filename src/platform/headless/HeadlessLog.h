#pragma once
// A log that keeps its entries so tests can assert on them.

#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"

namespace tt::platform {

class HeadlessLog final : public Log {
 public:
  struct Entry {
    LogLevel level;
    std::string message;
  };

  void write(LogLevel level, std::string_view message) override;
  const std::vector<Entry>& entries() const { return entries_; }
  // How many entries equal the message.
  std::size_t count(std::string_view message) const;
  // How many entries contain the text.
  std::size_t countContaining(std::string_view text) const;
  void clear() { entries_.clear(); }
  // Also print each entry to stderr (the sim's --verbose).
  void setEcho(bool echo) { echo_ = echo; }

 private:
  std::vector<Entry> entries_;
  bool echo_ = false;
};

}  // namespace tt::platform
