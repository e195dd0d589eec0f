#pragma once
// Whether effects move or only fade: the player's choice in the settings, or
// the system's reduce-motion setting while the player has made none. Only how
// effects look depends on it, never what the game does.

#include <string>

#include "platform/Services.h"
#include "state/Keys.h"
#include "state/StoreKey.h"
#include "state/StoreWatch.h"

namespace tt::presentation {

enum class MotionChoice { AsDevice = 0, Reduced = 1, Full = 2 };

MotionChoice StoredMotionChoice(const state::Store& store);
bool ReducedMotion(const Services& services);

// ReducedMotion for a component that asks every frame: the stored choice is
// read again only after a write to the store; the device is asked each time.
class MotionWatch {
 public:
  bool Reduced(const Services& services);

 private:
  state::StoreWatch watch_;
  // The store is written all the time: its read after each write is kept cheap.
  state::StoreKey key_{std::string(state::keys::kReducedMotion)};
  MotionChoice stored_ = MotionChoice::AsDevice;
};

}  // namespace tt::presentation
