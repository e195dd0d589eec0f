#pragma once
// What can be read off the shop's labels: a price, and a balance as a label
// shows it, for a player's eye such as the bot's. The shop's own purchases
// take their prices from the content and charge through the wallet.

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

}  // namespace tt::shop
