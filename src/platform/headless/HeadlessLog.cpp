/*
 * Stores each message in the bounded record, echoes it to stderr when asked, and answers counts by
 * scanning the kept entries.
 */
#include "platform/headless/HeadlessLog.h"

#include <algorithm>
#include <cstdio>

namespace tt::platform {

void HeadlessLog::write(LogLevel level, std::string_view message) {
  entries_.add({level, std::string(message)});
  if (echo_) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // A string_view need not end in a null character, so its length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
  }
}

std::size_t HeadlessLog::count(std::string_view message) const {
  return static_cast<std::size_t>(
      std::count_if(entries().begin(), entries().end(), [&](const Entry& e) { return e.message == message; }));
}

std::size_t HeadlessLog::countContaining(std::string_view text) const {
  return static_cast<std::size_t>(std::count_if(entries().begin(), entries().end(), [&](const Entry& e) {
    // An empty text is found at position 0, so it counts each kept entry.
    return e.message.find(text) != std::string::npos;
  }));
}

}  // namespace tt::platform
