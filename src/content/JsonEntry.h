#pragma once
// Reads the fields of one JSON object of a content file, checking each as it
// goes; every fault becomes a ContentError naming the file, the entry and the
// field.

#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tt::content {

// Parses a whole content file. A syntax error, or a key given twice in one
// object (which JSON readers silently resolve to the last), is a ContentError.
nlohmann::json ParseContentJson(std::string_view text, const std::string& file);

class JsonEntry {
 public:
  // object must be a JSON object (else the error names entry, "not an
  // object"); its first key outside `allowed` is reported as unknown.
  // fieldPrefix is put before field names in messages ("title.").
  JsonEntry(const nlohmann::json& object, std::string file, std::string entry,
            std::initializer_list<std::string_view> allowed, std::string fieldPrefix = {});

  bool Has(std::string_view field) const;
  const nlohmann::json& Require(std::string_view field) const;

  std::string Text(std::string_view field) const;  // a non-empty string
  // A suffix-number text; positive unless allowZero.
  std::string SuffixNumber(std::string_view field, bool allowZero = false) const;
  float PositiveSeconds(std::string_view field) const;  // a finite number above 0
  int PositiveWhole(std::string_view field) const;      // an integer 1 … 2^31 - 1
  int Whole(std::string_view field) const;              // any integer in int range
  JsonEntry Object(std::string_view field, std::initializer_list<std::string_view> allowed) const;

  [[noreturn]] void Fail(std::string_view field, std::string problem) const;
  const std::string& file() const { return file_; }
  const std::string& entry() const { return entry_; }

 private:
  const nlohmann::json& object_;
  std::string file_;
  std::string entry_;
  std::string prefix_;
};

// The JSON text of a value for a message: strings in quotes, as written.
std::string Quoted(const nlohmann::json& value);

}  // namespace tt::content
