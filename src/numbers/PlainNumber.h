#pragma once
// Reading a plain number in the en-US form: optional blanks, an optional
// sign, digits with optional "," group separators, an optional "." and
// fraction, an optional exponent ("E" or "e", optional sign, digits), optional
// blanks. Blanks are ASCII white space (tab to carriage return, and space).

#include <cstddef>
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
PlainNumberPrefix ScanPlainNumber(std::string_view text) noexcept;

// The same answer computed by the character-by-character grammar alone,
// which ScanPlainNumber falls back to; the fuzzers check the two agree.
PlainNumberPrefix ScanPlainNumberFullGrammar(std::string_view text) noexcept;

}  // namespace tt::numbers
