#pragma once
// What the ringing call asks of the rest of the game, answered from the
// manager's parts (the bodies are in lifecycle/CallsHostBinding.cpp).

#include "comrades/Calling.h"

namespace tt {

class GamesManager;

class CallHostBinding final : public comrades::CallHost {
 public:
  explicit CallHostBinding(GamesManager& game) : game_(game) {}

  bool IntroductionRuns() const override;
  bool VideoLoaded() const override;

 private:
  GamesManager& game_;
};

}  // namespace tt
