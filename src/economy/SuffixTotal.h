#pragma once
// A balance in the suffix notation (the comrades): its sums and charges as
// the game has always worked them out, kept in one place so that the number
// held can change form without any caller changing.

#include <string>
#include <string_view>

namespace tt::economy {

// Which operand leads a suffix sum. The notation reads the second operand as
// an amount (one that does not start with a digit adds nothing), so each
// source keeps the order it has always added in.
enum class Lead { Total, Amount };

class SuffixTotal {
 public:
  SuffixTotal() = default;
  explicit SuffixTotal(std::string text) : text_(std::move(text)) {}

  const std::string& Text() const { return text_; }
  void Add(std::string_view amount, Lead lead);
  // What is left after `amount`: "0" rather than below zero, and a whole
  // number written in its plain form.
  void Subtract(std::string_view amount);
  bool Covers(std::string_view price) const;

 private:
  std::string text_ = "0";
};

// The charge rule every suffix balance shares (comrades, potato, a
// producer's count): total − amount, "0" rather than below zero, a plain
// result rounded to a whole number.
std::string LeftAfterSpending(std::string_view total, std::string_view amount);

}  // namespace tt::economy
