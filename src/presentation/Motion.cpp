/*
 * Settles reduced motion as one yes or no from the stored choice and the device's preference.
 * ReducedMotion reads the store on each call, while MotionWatch keeps the last choice and reads
 * again only when its watch reports a change.
 */
#include "presentation/Motion.h"

#include "state/Keys.h"

namespace tt::presentation {

namespace {
MotionChoice ChoiceOf(int stored) {
  switch (stored) {
    case 1: return MotionChoice::Reduced;
    case 2: return MotionChoice::Full;
    default: return MotionChoice::AsDevice;  // unset, or a value this build does not know
  }
}
}  // namespace

MotionChoice StoredMotionChoice(const state::Store& store) { return ChoiceOf(store.getInt(state::keys::kReducedMotion)); }

namespace {
bool Reduced(MotionChoice choice, const Services& services) {
  // A stored Full wins even over a device that asks for less motion; with no device the answer is
  // false.
  if (choice != MotionChoice::AsDevice) return choice == MotionChoice::Reduced;
  return services.device && services.device->prefersReducedMotion();
}
}  // namespace

bool ReducedMotion(const Services& services) {
  return Reduced(services.store ? StoredMotionChoice(*services.store) : MotionChoice::AsDevice, services);
}

bool MotionWatch::Reduced(const Services& services) {
  if (!services.store) {
    stored_ = MotionChoice::AsDevice;
    watch_.Forget();
  } else if (watch_.Changed(*services.store)) {
    stored_ = ChoiceOf(services.store->getInt(key_));
  }
  return presentation::Reduced(stored_, services);
}

}  // namespace tt::presentation
