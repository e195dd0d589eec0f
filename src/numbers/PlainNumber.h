#pragma once
// Reading a plain number in the en-US form: optional blanks, an optional
// sign, digits with optional "," group separators, an optional "." and
// fraction, an optional exponent ("E" or "e", optional sign, digits), optional
// blanks. Blanks are ASCII white space (tab to carriage return, and space).

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tt::numbers {

struct PlainNumberPrefix {
  // Bytes of the longest prefix of the text that is a plain number, 0 when
  // no prefix is one. The whole text is a plain number when length == size.
  std::size_t length = 0;
  // Its value as the nearest float. A value beyond the float range reads as
  // the largest float of its sign, so no reading is ever infinite.
  float value = 0.0f;
};

// One pass over the text; allocates only for a number longer than 256 bytes
// that has group separators.
inline PlainNumberPrefix ScanPlainNumber(std::string_view text) noexcept;

// The same answer computed by the character-by-character grammar alone,
// which ScanPlainNumber falls back to; the fuzzers check the two agree.
PlainNumberPrefix ScanPlainNumberFullGrammar(std::string_view text) noexcept;

}  // namespace tt::numbers

namespace tt::numbers {
namespace detail {

// Every other text: exponents, group separators, blanks or "+" before the
// number, and mantissas of more digits than a float holds exactly.
PlainNumberPrefix ScanLongPlainNumber(std::string_view text) noexcept;

inline constexpr float kPowersOfTen[9] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f};

inline bool IsDigit(char c) noexcept { return static_cast<unsigned char>(c - '0') < 10; }
inline bool IsBlank(char c) noexcept { return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t'; }

}  // namespace detail

// The game writes short mantissas ("12", "1.5", "-999.999"): at most 8
// digits whose value w fits the 24 bits of a float. Then w and 10^decimals
// are exact floats and their quotient is the correctly rounded value, the
// same float any exact parser gives.
inline PlainNumberPrefix ScanPlainNumber(std::string_view text) noexcept {
  const char* const first = text.data();
  const char* const last = first + text.size();
  const char* p = first;
  const bool negative = p != last && *p == '-';
  if (negative) ++p;
  std::uint32_t w = 0;  // wraps harmlessly past 9 digits, which go the long way
  std::size_t digits = 0;
  std::size_t decimals = 0;
  std::size_t points = 0;
  for (; p != last; ++p) {
    const auto d = static_cast<std::uint32_t>(static_cast<unsigned char>(*p) - '0');
    if (d < 10) {
      w = w * 10 + d;
      ++digits;
      decimals += points;
    } else if (*p == '.' && points == 0) {
      points = 1;
    } else {
      break;
    }
  }
  if (digits == 0 || digits > 8 || w > (1u << 24)) return detail::ScanLongPlainNumber(text);
  if (p != last && *p == ',') return detail::ScanLongPlainNumber(text);
  if (p != last && (*p == 'e' || *p == 'E')) {
    // An exponent only when digits follow; otherwise the E begins a suffix
    // ("5EE") and the number ends before it.
    const char* q = p + 1;
    if (q != last && (*q == '+' || *q == '-')) ++q;
    if (q != last && detail::IsDigit(*q)) return detail::ScanLongPlainNumber(text);
  }
  float value = static_cast<float>(w) / detail::kPowersOfTen[decimals];
  if (negative) value = -value;
  while (p != last && detail::IsBlank(*p)) ++p;
  return {static_cast<std::size_t>(p - first), value};
}

}  // namespace tt::numbers
