#pragma once
// The whole-number currencies of the shop as their labels hold them, and the
// one check every purchase makes before anything changes.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Node.h"
#include "state/IntegerText.h"
#include "state/Store.h"
#include "state/WholeBalance.h"

namespace tt::shop {

// The label's whole number (0 for none).
inline std::int64_t Balance(const Label* label) { return state::BalanceOf(label); }

// The integer a price label starts with; -1 (never affordable) when it holds
// none, so an empty price sells nothing.
inline std::int64_t PriceOf(const Label* label) {
  if (!label) return -1;
  const std::string& text = label->text();
  if (text.empty() || text[0] < '0' || text[0] > '9') return -1;
  return state::LeadingInteger<std::int64_t>(text, -1);
}

inline bool CanPay(const Label* currency, std::int64_t price) { return price >= 0 && Balance(currency) >= price; }

// What the player lacks to pay `price`: 0 when it can be paid or sells nothing.
inline std::int64_t Shortfall(const Label* currency, std::int64_t price) {
  const std::int64_t balance = Balance(currency);
  return price > balance ? price - balance : 0;
}

// label += amount, held at the 64-bit limits; the total is stored under `key` at once.
using state::AddToBalance;

// `text` without its last `count` code points (a Russian letter is two bytes).
inline std::string DropLastCodePoints(std::string_view text, int count) {
  std::size_t end = text.size();
  while (count > 0 && end > 0) {
    --end;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    --count;
  }
  return std::string(text.substr(0, end));
}

}  // namespace tt::shop
