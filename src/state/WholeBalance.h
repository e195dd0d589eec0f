#pragma once
// Whole-number balance maths: the credit every reward and charge of the
// wallet goes through stops at the 64-bit limits instead of wrapping round to
// the other sign; and the whole number a label shows (a price, or a balance
// as a player reads it off the screen).

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "state/IntegerText.h"

namespace tt::state {

// balance + amount, held at the nearest 64-bit limit when it would pass it.
constexpr std::int64_t AddSaturating(std::int64_t balance, std::int64_t amount) {
  constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
  if (amount > 0 && balance > kHighest - amount) return kHighest;
  if (amount < 0 && balance < kLowest - amount) return kLowest;
  return balance + amount;
}

// Anything that shows a balance as text (the scene's labels); kept generic so
// that the saved state needs nothing of the scene.
template <class L>
concept BalanceLabel = requires(L& label, std::string text) {
  { label.text() } -> std::convertible_to<std::string_view>;
  label.setText(text);
};

// The whole number a balance label starts with; 0 for no label or no number.
template <BalanceLabel L>
std::int64_t BalanceOf(const L* label) {
  return label ? LeadingInteger<std::int64_t>(std::string_view(label->text())) : 0;
}

}  // namespace tt::state
