#include "numbers/PlainNumber.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

#include <fast_float/fast_float.h>

namespace tt::numbers {
namespace {

enum Class : std::uint8_t { kOther, kBlank, kPlus, kMinus, kDigit, kComma, kPoint, kExponent, kClassCount };

enum State : std::uint8_t {
  kLead,      // blanks before the number
  kSign,      // after the sign
  kInteger,   // integer digits (and separators)        accepting
  kPointOnly, // "." with no integer digits before it
  kFraction,  // after the point                         accepting
  kMark,      // after E
  kMarkSign,  // after E and its sign
  kPower,     // exponent digits                         accepting
  kTrail,     // blanks after the number                 accepting
  kDead,
  kStateCount
};

constexpr std::array<Class, 256> kClasses = [] {
  std::array<Class, 256> c{};
  for (auto& x : c) x = kOther;
  for (int ch = '\t'; ch <= '\r'; ++ch) c[ch] = kBlank;
  c[' '] = kBlank;
  c['+'] = kPlus;
  c['-'] = kMinus;
  for (int ch = '0'; ch <= '9'; ++ch) c[ch] = kDigit;
  c[','] = kComma;
  c['.'] = kPoint;
  c['e'] = kExponent;
  c['E'] = kExponent;
  return c;
}();

constexpr std::array<std::array<State, kClassCount>, kStateCount> kNext = [] {
  std::array<std::array<State, kClassCount>, kStateCount> t{};
  for (auto& row : t)
    for (auto& s : row) s = kDead;
  t[kLead][kBlank] = kLead;
  t[kLead][kPlus] = kSign;
  t[kLead][kMinus] = kSign;
  t[kLead][kDigit] = kInteger;
  t[kLead][kPoint] = kPointOnly;
  t[kSign][kDigit] = kInteger;
  t[kSign][kPoint] = kPointOnly;
  t[kInteger][kDigit] = kInteger;
  t[kInteger][kComma] = kInteger;
  t[kInteger][kPoint] = kFraction;
  t[kInteger][kExponent] = kMark;
  t[kInteger][kBlank] = kTrail;
  t[kPointOnly][kDigit] = kFraction;
  t[kFraction][kDigit] = kFraction;
  t[kFraction][kExponent] = kMark;
  t[kFraction][kBlank] = kTrail;
  t[kMark][kPlus] = kMarkSign;
  t[kMark][kMinus] = kMarkSign;
  t[kMark][kDigit] = kPower;
  t[kMarkSign][kDigit] = kPower;
  t[kPower][kDigit] = kPower;
  t[kPower][kBlank] = kTrail;
  t[kTrail][kBlank] = kTrail;
  return t;
}();

constexpr bool EndsNumber(State s) { return s == kInteger || s == kFraction || s == kPower; }

float Saturate(float value) noexcept {
  if (value > FLT_MAX) return FLT_MAX;
  if (value < -FLT_MAX) return -FLT_MAX;
  return value;
}

float ParseCore(const char* first, const char* last) noexcept {
  float value = 0.0f;
  fast_float::from_chars(first, last, value);
  return Saturate(value);
}

}  // namespace

// The full grammar, one state per character: for texts with blanks before
// the number, a "+" or group separators.
PlainNumberPrefix ScanPlainNumberFullGrammar(std::string_view text) noexcept {
  const std::size_t size = text.size();
  const char* data = text.data();
  State state = kLead;
  std::size_t begin = 0;        // first character of the number
  std::size_t end = 0;          // one past its last character (before trailing blanks)
  std::size_t accepted = 0;     // one past the longest accepted prefix
  std::size_t firstComma = size;
  for (std::size_t i = 0; i < size; ++i) {
    const Class c = kClasses[static_cast<unsigned char>(data[i])];
    const State next = kNext[state][c];
    if (next == kDead) break;
    if (state == kLead && next != kLead) begin = c == kPlus ? i + 1 : i;  // the core parse takes no "+"
    if (c == kComma && firstComma == size) firstComma = i;
    state = next;
    if (EndsNumber(state)) {
      end = i + 1;
      accepted = i + 1;
    } else if (state == kTrail) {
      accepted = i + 1;
    }
  }
  if (accepted == 0) return {};
  if (firstComma >= end) return {accepted, ParseCore(data + begin, data + end)};

  // Group separators: parse a copy without them.
  char local[256];
  std::string heap;
  char* out = local;
  if (end - begin > sizeof local) {
    heap.resize(end - begin);
    out = heap.data();
  }
  std::size_t n = 0;
  for (std::size_t i = begin; i < end; ++i)
    if (data[i] != ',') out[n++] = data[i];
  return {accepted, ParseCore(out, out + n)};
}

// Most texts start with a digit, "." or "-" and carry no separators. For
// them the core parser's own grammar is this one, so it finds the longest
// number prefix in the same pass that reads its value; only blanks may still
// follow it. Anything else goes through the full grammar.
PlainNumberPrefix detail::ScanLongPlainNumber(std::string_view text) noexcept {
  using detail::IsBlank;
  using detail::IsDigit;
  const char* first = text.data();
  const char* last = first + text.size();
  if (text.empty()) return {};
  const char lead = first[0];
  const bool plainStart =
      IsDigit(lead) || lead == '.' || (lead == '-' && text.size() > 1 && (IsDigit(first[1]) || first[1] == '.'));
  if (!plainStart) return ScanPlainNumberFullGrammar(text);
  float value = 0.0f;
  const auto result = fast_float::from_chars(first, last, value);
  if (result.ec != std::errc()) return {};
  const char* p = result.ptr;
  if (p != last && *p == ',') return ScanPlainNumberFullGrammar(text);
  while (p != last && IsBlank(*p)) ++p;
  return {static_cast<std::size_t>(p - first), Saturate(value)};
}

}  // namespace tt::numbers
