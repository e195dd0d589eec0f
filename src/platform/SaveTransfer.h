#pragma once
// Where the player takes the saved game out (as a code or a file) and brings
// one in. The page owns that window: it reaches the device's clipboard and
// files, and an import replaces the game from outside, before it starts.

namespace tt::platform {

class SaveTransfer {
 public:
  virtual ~SaveTransfer() = default;
  virtual void open() = 0;
};

}  // namespace tt::platform
