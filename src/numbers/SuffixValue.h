#pragma once
// A suffix number held as a number: a mantissa and the rank of its suffix
// (the power of 1000 it is scaled by), with the arithmetic of the suffix
// notation done on the parts. Text is made only at the edges (Parse, Text).
//
// Every operation gives the number its text counterpart in ForConvertNumbers
// gives, to the bit: Sum is FormatMoney, Minus is FormatMoney("-" + b, a),
// Times is ConvertNumbersFactor, DividedBy is ConvertNumbersDivision, and
// AtLeast is IsMoney, each applied to the operands' texts. The text
// functions are this type's operations between a Parse and a Text.
//
// A result holds the number its text reads back as (the display rounding is
// applied to the mantissa), so chained operations match chained texts, and
// Text() of a result is the text the text function returns. Text() of a
// parsed value is the notation's own form of that number ("1500" → "1500 ").

#include <cstdint>
#include <string>
#include <string_view>

namespace tt::numbers {

class SuffixValue {
 public:
  // 0, whose text is "0".
  constexpr SuffixValue() noexcept = default;

  // Reads text as the operations read an operand (never fails; see
  // ForConvertNumbers.h for texts outside the notation).
  static SuffixValue Parse(std::string_view text) noexcept;

  // numberWithLetter + money. As in FormatMoney, money counts only when its
  // text is a plain number or begins with a digit (".5K" and "-1K" add
  // nothing), and x + (-x) is 0.
  static SuffixValue Sum(const SuffixValue& numberWithLetter, const SuffixValue& money) noexcept;
  SuffixValue Plus(const SuffixValue& money) const noexcept { return Sum(*this, money); }
  // this − amount, as FormatMoney("-" + amount, this); x − x is 0.
  SuffixValue Minus(const SuffixValue& amount) const noexcept;
  // this × factor (ConvertNumbersFactor).
  SuffixValue Times(const SuffixValue& factor) const noexcept;
  // this ÷ division in the suffix notation (ConvertNumbersDivision without
  // withoutLetters).
  SuffixValue DividedBy(const SuffixValue& division, bool isFloatReturn, bool returnInt) const noexcept;
  // this ÷ division as a plain float (ConvertNumbersDivision's withoutLetters
  // form before it is written in the general float form); 0 when either
  // reads as zero.
  float PlainQuotient(const SuffixValue& division) const noexcept;

  // this >= other by suffix rank, then mantissa (IsMoney).
  bool AtLeast(const SuffixValue& other) const noexcept {
    if (rank_ != other.rank_) return rank_ > other.rank_;
    return mantissa_ >= other.mantissa_;
  }
  bool IsZero() const noexcept { return mantissa_ == 0.0f; }

  std::string Text() const;

  float mantissa() const noexcept { return mantissa_; }
  int rank() const noexcept { return rank_; }

  // Same number and same text form.
  friend bool operator==(const SuffixValue&, const SuffixValue&) = default;

  // What an operation worked out before it is written or held: the mantissa
  // before display rounding and how it is written.
  struct Outcome {
    enum class Form : std::uint8_t { kLettered, kWhole };
    float value = 0.0f;
    int rank = 0;
    Form form = Form::kLettered;
    std::string Text() const;
  };
  static SuffixValue FromOutcome(const Outcome& outcome) noexcept;
  // The operations on split parts, shared with the text functions.
  struct Parts {
    float mantissa = 0.0f;
    int rank = 0;
  };
  static Outcome AddParts(Parts numberWithLetter, Parts money) noexcept;
  static Outcome MultiplyParts(Parts x, Parts y) noexcept;
  static Outcome DivideParts(Parts x, Parts y, bool isFloatReturn, bool returnInt) noexcept;
  static float PlainQuotientParts(Parts x, Parts y) noexcept;

 private:
  float mantissa_ = 0.0f;  // the number, as its text reads back
  float written_ = 0.0f;   // what its text is written from
  std::uint32_t thousandths_ = 0;  // of a result below 1000, to write it without rounding again
  std::int16_t rank_ = 0;
  bool whole_ = false;   // written in the whole-number form at the blank suffix ("10 ")
  bool amount_ = true;   // counts as the money operand of a sum
};

}  // namespace tt::numbers
