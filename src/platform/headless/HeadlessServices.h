#pragma once
// Every service in its headless form, owned together, for tests and the sim.
// services() is the bundle to hand to a scene; any pointer in it may be
// replaced (a store on a test medium, say).

#include "platform/Localisation.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/headless/HeadlessAds.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessClock.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/HeadlessGameServices.h"
#include "platform/headless/HeadlessLog.h"
#include "platform/headless/HeadlessNotifications.h"
#include "platform/headless/HeadlessSaveTransfer.h"
#include "state/Store.h"

namespace tt::platform {

struct HeadlessServices {
  HeadlessServices();
  HeadlessServices(const HeadlessServices&) = delete;
  HeadlessServices& operator=(const HeadlessServices&) = delete;

  HeadlessClock clock;
  Random random;
  state::Store store;  // memory only; point services.store elsewhere for durability
  HeadlessLog log;
  Localisation localisation;
  HeadlessAds ads;
  HeadlessNotifications notifications;
  HeadlessGameServices gameServices;
  HeadlessSaveTransfer saveTransfer;
  HeadlessDevice device;
  HeadlessAudio audio;

  Services services;
};

}  // namespace tt::platform
