/*
 * Turns a store's contents into one checked text and back. Writing emits a header, the generation
 * and the entries, escaping keys and texts so that raw tabs and line feeds serve only as
 * separators, then closes with an end line computed over what was written. Reading works from the
 * outside in: header, end line and check sum first, then the body line by line into a fresh
 * Snapshot, giving up at the first fault. Both directions share the three line words, so a change
 * to one side's format must be matched on the other.
 */
#include "state/Snapshot.h"

#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <vector>

#include "state/Crc32.h"
#include "state/IntegerText.h"

namespace tt::state {
namespace {

// Each word keeps its trailing blank, so the text right after it parses directly as a number.
constexpr std::string_view kMagic = "tuber-store ";
constexpr std::string_view kSaveWord = "save ";
constexpr std::string_view kEndWord = "end ";

// Length of the well-formed UTF-8 sequence at s[i] (a byte >= 0x80), or 0.
std::size_t utf8Length(std::string_view s, std::size_t i) {
  auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b = at(i);
  std::size_t len;
  unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
  if (b >= 0xC2 && b <= 0xDF) {
    len = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    len = 3;
    if (b == 0xE0) lo = 0xA0;  // no overlong forms
    if (b == 0xED) hi = 0x9F;  // no surrogates
  } else if (b >= 0xF0 && b <= 0xF4) {
    len = 4;
    if (b == 0xF0) lo = 0x90;
    if (b == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
  } else {
    // Stray continuation bytes (80 to BF), C0 and C1, which could only start overlong forms, and
    // F5 upwards.
    return 0;
  }
  // Must come before the reads below, which would otherwise run past the end of a sequence cut
  // short.
  if (i + len > s.size()) return 0;
  if (at(i + 1) < lo || at(i + 1) > hi) return 0;
  for (std::size_t k = 2; k < len; ++k)
    if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
  return len;
}

// Well-formed UTF-8 sequences are copied whole. A high byte that starts none falls through to the
// switch, is written as \xHH and advances by one byte only, so the byte after it is judged afresh:
// FF 41 becomes \xffA.
void appendEscaped(std::string& out, std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) {
      if (std::size_t len = utf8Length(s, i)) {
        out.append(s.substr(i, len));
        i += len;
        continue;
      }
    }
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default:
        if (c < 0x20 || c >= 0x7F)
          fmt::format_to(std::back_inserter(out), "\\x{:02x}", c);
        else
          out += static_cast<char>(c);
    }
    ++i;
  }
}

// Value of a hex digit in either case, or -1 for any other character.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reverses appendEscaped. On false, out holds whatever was decoded before the bad escape, so
// callers must not use it.
bool unescape(std::string_view field, std::string& out) {
  out.clear();
  out.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    const char c = field[i];
    if (c != '\\') {
      out += c;
      continue;
    }
    // A lone backslash at the end escapes nothing.
    if (++i == field.size()) return false;
    switch (field[i]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 'x': {
        // Both digits must lie inside the field. For \x41 they give 4 * 16 + 1 = 65, the letter A.
        if (i + 2 >= field.size()) return false;
        const int h = hexDigit(field[i + 1]), l = hexDigit(field[i + 2]);
        if (h < 0 || l < 0) return false;
        out += static_cast<char>(h * 16 + l);
        i += 2;
        break;
      }
      default: return false;
    }
  }
  return true;
}

// Leaves value untouched when the text does not parse.
template <class T>
bool parseWhole(std::string_view text, T& value) {
  const std::optional<T> read = ReadInteger<T>(text);
  if (read) value = *read;
  return read.has_value();
}

// The number must fill the whole text: 0.1 passes, while 0.1x stops before the end and fails.
bool parseFloat(std::string_view text, float& value) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = fast_float::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

// The fault stays at its default, StoreFault::Unreadable; lines count from 1, the header being the
// first.
StoreError damaged(std::size_t line, std::string_view what) {
  return StoreError{fmt::format("snapshot damaged at line {}: {}", line, what)};
}

}  // namespace

// The iterator appends to the same string as the += lines, so the two can be mixed freely.
std::string writeSnapshot(const StoreContents& contents, std::uint64_t generation) {
  std::string out;
  auto it = std::back_inserter(out);
  fmt::format_to(it, "{}{}\n{}{}\n", kMagic, kSnapshotVersion, kSaveWord, generation);
  for (const auto* e : sortedEntries(contents.ints)) {
    out += "i\t";
    appendEscaped(out, e->first);
    fmt::format_to(it, "\t{}\n", e->second);
  }
  for (const auto* e : sortedEntries(contents.floats)) {
    out += "f\t";
    appendEscaped(out, e->first);
    // fmt's shortest form reads back to the same float (with fast_float).
    fmt::format_to(it, "\t{}\n", e->second);
  }
  for (const auto* e : sortedEntries(contents.strings)) {
    out += "s\t";
    appendEscaped(out, e->first);
    out += '\t';
    appendEscaped(out, e->second);
    out += '\n';
  }
  // The sum is computed before format_to appends anything, so it covers the text up to the end
  // line but not the line itself.
  fmt::format_to(it, "{}{} {:08x}\n", kEndWord, contents.size(), crc32(out));
  return out;
}

Result<Snapshot> readSnapshot(std::string_view text) {
  // Header: the version decides how the rest reads.
  if (text.substr(0, kMagic.size()) != kMagic) return StoreError{"not a store snapshot"};
  const std::size_t headerEnd = text.find('\n');
  if (headerEnd == std::string_view::npos) return StoreError{"snapshot cut short in its header"};
  int version = 0;
  if (!parseWhole(text.substr(kMagic.size(), headerEnd - kMagic.size()), version))
    return damaged(1, "bad version");
  // End line and check sum before anything else is believed.
  if (text.back() != '\n') return StoreError{"snapshot cut short: no end line"};
  // Starts the search before the final line feed, so it finds the one that ends the line above the
  // end line. The header check guarantees the text is long enough for the subtraction.
  const std::size_t before = text.rfind('\n', text.size() - 2);
  const std::size_t endStart = before == std::string_view::npos ? 0 : before + 1;
  // With the header as the only line, endStart is 0 and there is no end line to read.
  if (endStart <= headerEnd) return StoreError{"snapshot cut short: no end line"};
  const std::string_view endLine = text.substr(endStart, text.size() - 1 - endStart);
  // In "end 3 1a2b3c4d" the last blank is at 5: the count is the text from 4 to 5, and 8
  // characters follow. In "end 1a2b3c4d" it is at 3, inside the word itself, and the line is
  // refused before the count's length could wrap below zero.
  const std::size_t blank = endLine.rfind(' ');
  std::size_t count = 0;
  std::uint32_t sum = 0;
  if (endLine.substr(0, kEndWord.size()) != kEndWord || blank == std::string_view::npos ||
      blank < kEndWord.size() || endLine.size() - blank - 1 != 8 ||
      !parseWhole(endLine.substr(kEndWord.size(), blank - kEndWord.size()), count))
    return StoreError{"snapshot cut short: no end line"};
  const std::string_view sumText = endLine.substr(blank + 1);
  // from_chars would also take capitals, or stop early at a character that is no digit, so all
  // eight are checked first; the writer only emits lower case.
  if (!std::all_of(sumText.begin(), sumText.end(), [](char c) { return hexDigit(c) >= 0 && !(c >= 'A' && c <= 'F'); }) ||
      std::from_chars(sumText.data(), sumText.data() + sumText.size(), sum, 16).ec != std::errc())
    return StoreError{"snapshot end line damaged"};
  if (crc32(text.substr(0, endStart)) != sum) return StoreError{"snapshot damaged: check sum mismatch"};
  // Only a text that checks out is believed to come from a newer build; a
  // damaged header is just damage.
  if (version > kSnapshotVersion)
    return StoreError{fmt::format("snapshot format {} is newer than this build reads ({})", version, kSnapshotVersion),
                      StoreFault::NewerVersion};
  if (version != kSnapshotVersion)
    return StoreError{fmt::format("snapshot version {} is not supported (this build reads {})", version,
                                  kSnapshotVersion)};

  // Body: the generation, then one entry per line.
  Snapshot snapshot;
  std::string_view body = text.substr(headerEnd + 1, endStart - headerEnd - 1);
  std::size_t lineNo = 1;
  std::string key, value;
  bool sawGeneration = false;
  while (!body.empty()) {
    ++lineNo;
    const std::size_t nl = body.find('\n');  // present: the body ends where the end line begins
    const std::string_view line = body.substr(0, nl);
    body.remove_prefix(nl + 1);
    if (!sawGeneration) {
      if (line.substr(0, kSaveWord.size()) != kSaveWord ||
          !parseWhole(line.substr(kSaveWord.size()), snapshot.generation))
        return damaged(lineNo, "bad save line");
      sawGeneration = true;
      continue;
    }
    // The shortest entry is a kind and two tabs, which means an empty key is accepted.
    if (line.size() < 3 || line[1] != '\t') return damaged(lineNo, "bad entry");
    // Position 1 holds the first tab, so the search starts at 2. In an entry i, tab, key, tab, -12
    // it finds 5: the key is the three characters from 2, the value starts at 6.
    const std::size_t tab = line.find('\t', 2);
    if (tab == std::string_view::npos) return damaged(lineNo, "entry has no value");
    const std::string_view valueText = line.substr(tab + 1);
    if (valueText.find('\t') != std::string_view::npos) return damaged(lineNo, "stray tab");
    if (!unescape(line.substr(2, tab - 2), key)) return damaged(lineNo, "bad escape in key");
    // Set by emplace, which refuses a key its map already holds. Each kind has its own map, so the
    // same key may appear once under each kind. The order of the lines is not checked.
    bool fresh = false;
    switch (line[0]) {
      case 'i': {
        int v = 0;
        if (!parseWhole(valueText, v)) return damaged(lineNo, "bad int");
        fresh = snapshot.contents.ints.emplace(key, v).second;
        break;
      }
      case 'f': {
        float v = 0;
        if (!parseFloat(valueText, v)) return damaged(lineNo, "bad float");
        fresh = snapshot.contents.floats.emplace(key, v).second;
        break;
      }
      case 's':
        if (!unescape(valueText, value)) return damaged(lineNo, "bad escape in text");
        fresh = snapshot.contents.strings.emplace(key, value).second;
        break;
      default: return damaged(lineNo, "unknown kind");
    }
    if (!fresh) return damaged(lineNo, "key written twice");
  }
  // Reached only with an empty body, since the first body line either sets the flag or returns.
  if (!sawGeneration) return damaged(2, "no save line");
  if (snapshot.contents.size() != count) return StoreError{"snapshot damaged: entry count mismatch"};
  return snapshot;
}

Status restoreSnapshot(std::string_view text, StoreContents& target) {
  // Reads into a separate result and touches target only after every check has passed. The old
  // entries are then replaced, not merged.
  Result<Snapshot> read = readSnapshot(text);
  if (!read) return read.status();
  target = std::move(read->contents);
  return {};
}

}  // namespace tt::state
