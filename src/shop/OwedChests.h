#pragma once
// The chests a purchase paid for that the player has not claimed yet. They
// are kept in the store, so a tab killed before the claim loses none, and
// only the claim of one of them lowers what is owed.
//
// "SuperChest" holds how many are owed and "SuperChestOwed" their kinds in
// the order they open. A save from before the kinds were kept owes its count
// in chests of "SuperChestName"; a negative count (older builds took one off
// at every chest closed) owes nothing.

#include <string>
#include <string_view>
#include <vector>

namespace tt::state {
class Store;
}

namespace tt::shop {

class OwedChests {
 public:
  // Binds to the game's store and writes what it owes in the form above, so
  // that a later change of "SuperChestName" (the super item on show) cannot
  // change the kind of chests already bought.
  void Open(state::Store& store);

  int Count() const;
  // The kind of the next owed chest; empty when none is owed.
  std::string Next() const;

  // A purchase of `count` chests: the first of kind `first`, the others of
  // kind `rest`. They come after any still owed.
  void Owe(int count, std::string_view first, std::string_view rest);

  // The loot-box window now shows the next owed chest (true) or some other
  // chest (false).
  void Showing(bool owed) { showing_ = owed; }

  // A chest of `kind` shown in the loot-box window is claimed. When it is
  // the owed chest on show it is no longer owed (true); the claim's credit
  // and this write land in the same save. Any other chest changes nothing.
  bool Claim(std::string_view kind);

 private:
  std::vector<std::string> Kinds() const;
  void Write(const std::vector<std::string>& kinds);

  state::Store* store_ = nullptr;
  bool showing_ = false;
};

}  // namespace tt::shop
