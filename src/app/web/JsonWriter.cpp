/*
 * Builds JSON by appending straight to the caller's string. Values, keys and opening brackets
 * first pass through one step that decides on the comma, using a stack with a flag per open
 * container and a flag for a key just written. Begin and end calls must pair up, as each end pops
 * the flag its begin pushed.
 */
#include "app/web/JsonWriter.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>

namespace tt::web {

// Copies unescaped text in runs and stops only at bytes that need an escape. For a"b the quote at
// index 1 flushes "a", writes the escape and moves plain to 2; the last append then copies "b".
void appendJsonString(std::string& out, std::string_view text) {
  out.push_back('"');
  std::size_t plain = 0;  // start of the run not yet copied
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A plain char may be signed, and then UTF-8 bytes from 0x80 up would compare below 0x20 and
    // be escaped as control characters.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text, plain, i - plain);
    plain = i + 1;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: fmt::format_to(std::back_inserter(out), "\\u{:04x}", c); break;
    }
  }
  out.append(text, plain, text.size() - plain);
  out.push_back('"');
}

// In an array of 1 and 2, the first value finds false and sets it to true, so the second writes a
// comma. A value after a key returns early, because the key has already done this for the pair. At
// the top level the stack is empty and nothing is written.
void JsonWriter::separate() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!hasItem_.empty()) {
    if (hasItem_.back()) out_.push_back(',');
    hasItem_.back() = true;
  }
}

void JsonWriter::beginObject() {
  separate();
  out_.push_back('{');
  // Pushed after separate(), which must mark the new object as an item of the container around it.
  hasItem_.push_back(false);
}

void JsonWriter::endObject() {
  out_.push_back('}');
  hasItem_.pop_back();
}

void JsonWriter::beginArray() {
  separate();
  out_.push_back('[');
  hasItem_.push_back(false);
}

void JsonWriter::endArray() {
  out_.push_back(']');
  hasItem_.pop_back();
}

JsonWriter& JsonWriter::key(std::string_view name) {
  separate();
  appendJsonString(out_, name);
  out_.push_back(':');
  afterKey_ = true;
  return *this;
}

void JsonWriter::value(std::string_view text) {
  separate();
  appendJsonString(out_, text);
}

void JsonWriter::value(bool flag) {
  separate();
  out_ += flag ? "true" : "false";
}

void JsonWriter::value(int number) {
  separate();
  fmt::format_to(std::back_inserter(out_), "{}", number);
}

void JsonWriter::value(std::uint32_t number) {
  separate();
  fmt::format_to(std::back_inserter(out_), "{}", number);
}

void JsonWriter::value(std::uint64_t number) {
  separate();
  fmt::format_to(std::back_inserter(out_), "{}", number);
}

void JsonWriter::value(double number) {
  separate();
  if (!std::isfinite(number)) number = 0;
  // Shortest text that reads back as the same number.
  fmt::format_to(std::back_inserter(out_), "{}", number);
}

void JsonWriter::value(float number) {
  separate();
  if (!std::isfinite(number)) number = 0;
  fmt::format_to(std::back_inserter(out_), "{}", number);
}

void JsonWriter::null() {
  separate();
  out_ += "null";
}

// Copied without quotes or escapes and counted as one item for the commas, so the text must be one
// complete JSON value.
void JsonWriter::raw(std::string_view json) {
  separate();
  out_ += json;
}

}  // namespace tt::web
