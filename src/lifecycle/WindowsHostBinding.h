#pragma once
// What the shared windows ask of the rest of the game, answered from the
// manager's parts (the bodies are in lifecycle/WindowsHostBinding.cpp).

#include "windows/WindowsHost.h"

namespace tt {

class GamesManager;

class WindowsHostBinding final : public windows::WindowsHost {
 public:
  explicit WindowsHostBinding(GamesManager& game) : game_(game) {}

  void RunSequence(Sequence sequence) override;
  void CollectionClosed() override;
  void BiomeTabSelected(int tab) override;

 private:
  GamesManager& game_;
};

}  // namespace tt
