/*
 * Points the service bundle at this struct's own members, so the bundle must not be used after the
 * struct is gone.
 */
#include "platform/headless/HeadlessServices.h"

namespace tt::platform {

HeadlessServices::HeadlessServices() {
  // Set directly, so replacing services.log later does not change this pointer.
  localisation.setLog(&log);
  services.clock = &clock;
  services.random = &random;
  services.store = &store;
  services.localisation = &localisation;
  services.ads = &ads;
  services.notifications = &notifications;
  services.gameServices = &gameServices;
  services.saveTransfer = &saveTransfer;
  services.device = &device;
  services.audio = &audio;
  services.log = &log;
}

}  // namespace tt::platform
