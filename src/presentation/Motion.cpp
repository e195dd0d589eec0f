/*
 * Turns a stored number into a choice and the choice into a yes or no; the device is asked only
 * when the choice is AsDevice.
 */
#include "presentation/Motion.h"

#include "state/Keys.h"

namespace tt::presentation {

MotionChoice StoredMotionChoice(const state::Store& store) {
  switch (store.getInt(state::keys::kReducedMotion)) {
    // These numbers are the enum values MotionSetting stores, so both must change together.
    case 1: return MotionChoice::Reduced;
    case 2: return MotionChoice::Full;
    default: return MotionChoice::AsDevice;  // unset, or a value this build does not know
  }
}

bool ReducedMotion(const Services& services) {
  const MotionChoice choice = services.store ? StoredMotionChoice(*services.store) : MotionChoice::AsDevice;
  if (choice != MotionChoice::AsDevice) return choice == MotionChoice::Reduced;
  return services.device && services.device->prefersReducedMotion();
}

}  // namespace tt::presentation
