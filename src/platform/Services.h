#pragma once
// The platform services the game reaches, bundled. The bundle is owned
// outside the scene (by the app, a test or the sim) so each build plugs in
// its own implementations: headless ones under platform/headless, the
// browser's in the web bridge. Every pointer is set before a scene loads.

#include "platform/Ads.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/GameServices.h"
#include "platform/Layout.h"
#include "platform/Localisation.h"
#include "platform/Log.h"
#include "platform/Notifications.h"
#include "platform/Random.h"
#include "platform/SaveTransfer.h"
#include "platform/SceneLoader.h"
#include "state/Store.h"

namespace tt::platform {

struct Services {
  Clock* clock = nullptr;
  Random* random = nullptr;
  state::Store* store = nullptr;
  Localisation* localisation = nullptr;
  Ads* ads = nullptr;
  Notifications* notifications = nullptr;
  GameServices* gameServices = nullptr;
  SaveTransfer* saveTransfer = nullptr;
  Device* device = nullptr;
  Audio* audio = nullptr;
  Log* log = nullptr;
  SceneLoader* scenes = nullptr;  // set by the SceneManager
  const Layout* layout = nullptr;  // only where a renderer lays nodes out
  // Nothing draws the scenes (the sim): a motion the page would draw by
  // itself only needs its end, at the same frame.
  bool unseen = false;
};

}  // namespace tt::platform

namespace tt {
using namespace platform;
}
