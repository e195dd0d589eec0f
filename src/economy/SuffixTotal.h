#pragma once
// A balance in the suffix notation (the comrades), held as a number: its
// sums and charges as the game has always worked them out, and its text made
// only when it changes, for the label and the store.

#include <string>
#include <string_view>

#include "numbers/SuffixValue.h"

namespace tt::economy {

// Which operand leads a suffix sum. The notation reads the second operand as
// an amount (one that does not start with a digit adds nothing), so each
// source keeps the order it has always added in.
enum class Lead { Total, Amount };

class SuffixTotal {
 public:
  SuffixTotal() = default;
  // A saved total keeps its text until it first changes, so it is written
  // back byte for byte.
  explicit SuffixTotal(std::string text) : value_(numbers::SuffixValue::Parse(text)), text_(std::move(text)) {}

  const std::string& Text() const { return text_; }
  const numbers::SuffixValue& Value() const { return value_; }
  void Add(std::string_view amount, Lead lead);
  // The same sum for an amount held as a number. A value carries whether
  // its text counts as money in a sum (".5K" does not), so this adds what
  // Add(amount.Text(), lead) adds.
  void Add(const numbers::SuffixValue& amount, Lead lead);
  // What is left after `amount`: "0" rather than below zero, and a whole
  // number written in its plain form.
  void Subtract(std::string_view amount);
  bool Covers(std::string_view price) const { return value_.AtLeast(numbers::SuffixValue::Parse(price)); }

 private:
  void Hold(numbers::SuffixValue value);

  numbers::SuffixValue value_{};
  std::string text_ = "0";
};

// The charge rule every suffix balance shares (comrades, potato, a
// producer's count): total − amount, "0" rather than below zero, a plain
// result rounded to a whole number.
std::string LeftAfterSpending(std::string_view total, std::string_view amount);

}  // namespace tt::economy
