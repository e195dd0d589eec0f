#pragma once
// Appends JSON to a string as it goes: the bridge writes one change list per
// frame, so it builds no document tree. Commas are placed by the writer.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tt::web {

class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out) {}

  void beginObject();
  void endObject();
  void beginArray();
  void endArray();
  // Starts a member of the current object; the next value is its value.
  JsonWriter& key(std::string_view name);

  void value(std::string_view text);
  void value(const char* text) { value(std::string_view(text)); }
  void value(bool flag);
  void value(int number);
  void value(std::uint32_t number);
  void value(std::uint64_t number);
  // Non-finite numbers are written as 0: JSON has no form for them.
  void value(double number);
  // The shortest text that reads back as the same float ("0.1", not 0.10000000149).
  void value(float number);
  void null();
  // Text that is already JSON.
  void raw(std::string_view json);

 private:
  void separate();

  std::string& out_;
  // One entry per open object or array: whether it has a member yet.
  std::vector<bool> hasItem_;
  bool afterKey_ = false;
};

// `text` as a JSON string literal (with the quotes), appended to `out`.
void appendJsonString(std::string& out, std::string_view text);

}  // namespace tt::web
