/*
 * Keeps the owed chests as a queue in the store, read afresh on each call rather than cached. Owe
 * appends at the back and Claim removes from the front, both rebuilding the whole list through
 * Kinds and Write. Until Open binds a store, nothing is owed or recorded.
 */
#include "shop/OwedChests.h"

#include <algorithm>

#include "state/Keys.h"
#include "state/Store.h"

namespace tt::shop {

namespace keys = state::keys;

namespace {

constexpr char kSeparator = ',';

std::string Joined(const std::vector<std::string>& kinds) {
  std::string listed;
  for (const std::string& kind : kinds) {
    if (!listed.empty()) listed += kSeparator;
    listed += kind;
  }
  return listed;
}

}  // namespace

void OwedChests::Open(state::Store& store) {
  store_ = &store;
  showing_ = false;
  // Kinds treats a negative count as none, so a stored -2 differs from 0 here and is rewritten.
  const std::vector<std::string> kinds = Kinds();
  // A game that owes nothing and never did gains no keys.
  if (store.getInt(keys::kSuperChest) != static_cast<int>(kinds.size()) ||
      store.viewString(keys::kSuperChestOwed) != Joined(kinds))
    Write(kinds);
}

int OwedChests::Count() const { return store_ ? std::max(0, store_->getInt(keys::kSuperChest)) : 0; }

std::string OwedChests::Next() const {
  const std::vector<std::string> kinds = Kinds();
  return kinds.empty() ? std::string() : kinds.front();
}

void OwedChests::Owe(int count, std::string_view first, std::string_view rest) {
  if (!store_ || count <= 0) return;
  std::vector<std::string> kinds = Kinds();
  kinds.emplace_back(first);
  // Starts at 1 as `first` is already in: 3 of chest_8 then chest_7 adds chest_8, chest_7,
  // chest_7.
  for (int i = 1; i < count; ++i) kinds.emplace_back(rest);
  Write(kinds);
}

bool OwedChests::Claim(std::string_view kind) {
  const bool owed = showing_;
  // Cleared before any check, so a repeated claim fails until Showing(true) is called again.
  showing_ = false;
  if (!owed || !store_) return false;
  std::vector<std::string> kinds = Kinds();
  if (kinds.empty() || kinds.front() != kind) return false;
  kinds.erase(kinds.begin());
  Write(kinds);
  return true;
}

std::vector<std::string> OwedChests::Kinds() const {
  std::vector<std::string> kinds;
  const auto count = static_cast<std::size_t>(Count());
  if (count == 0) return kinds;
  kinds.reserve(count);
  std::string_view listed = store_->viewString(keys::kSuperChestOwed);
  while (!listed.empty() && kinds.size() < count) {
    // With no separator left, find gives npos, clamped here to take the whole remainder.
    const std::size_t end = std::min(listed.find(kSeparator), listed.size());
    if (end > 0) kinds.emplace_back(listed.substr(0, end));
    listed.remove_prefix(std::min(end + 1, listed.size()));
  }
  // Chests counted but not listed were bought by an older build, which
  // opened them all as "SuperChestName".
  const std::string older = store_->getString(keys::kSuperChestName);
  // Only pads, since the loop stops at count: 3 counted with 2 listed gains one `older`.
  kinds.resize(count, older);
  return kinds;
}

void OwedChests::Write(const std::vector<std::string>& kinds) {
  if (!store_) return;
  store_->setInt(keys::kSuperChest, static_cast<int>(kinds.size()));
  store_->setString(keys::kSuperChestOwed, Joined(kinds));
}

}  // namespace tt::shop
