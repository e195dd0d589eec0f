#pragma once
// The error that stops start-up when a content file is broken; it names the
// file, the entry and the field so that whoever edits the data can find it.

#include <stdexcept>
#include <string>

namespace tt::content {

class ContentError : public std::runtime_error {
 public:
  // entry and field may be empty when the fault is in the file as a whole.
  ContentError(std::string file, std::string entry, std::string field, std::string problem);

  const std::string& file() const { return file_; }
  const std::string& entry() const { return entry_; }
  const std::string& field() const { return field_; }
  const std::string& problem() const { return problem_; }

 private:
  std::string file_, entry_, field_, problem_;
};

// "file: entry: field: problem", leaving out the parts that are empty.
std::string DescribeContentFault(const std::string& file, const std::string& entry,
                                 const std::string& field, const std::string& problem);

}  // namespace tt::content
