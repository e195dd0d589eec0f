/*
 * Joins the parts of a content fault into one message, skipping empty ones, and keeps each part
 * for separate reading.
 */
#include "content/ContentError.h"

#include <utility>

namespace tt::content {

std::string DescribeContentFault(const std::string& file, const std::string& entry,
                                 const std::string& field, const std::string& problem) {
  std::string text = file;
  for (const std::string* part : {&entry, &field, &problem}) {
    if (part->empty()) continue;
    if (!text.empty()) text += ": ";
    text += *part;
  }
  return text;
}

// The base class is initialised first, so the message is composed before the parameters are moved
// into the members.
ContentError::ContentError(std::string file, std::string entry, std::string field, std::string problem)
    : std::runtime_error(DescribeContentFault(file, entry, field, problem)),
      file_(std::move(file)),
      entry_(std::move(entry)),
      field_(std::move(field)),
      problem_(std::move(problem)) {}

}  // namespace tt::content
