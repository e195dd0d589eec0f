#pragma once
// The whole game started headless for a benchmark: the introduction over, the
// first start behind it, whatever else `seed` writes to the store, and a few
// frames run so every component has had its first frame.

#include <functional>
#include <memory>

#include "lifecycle/GameApp.h"
#include "lifecycle/GamesManager.h"
#include "missions/MissionBehaviour.h"
#include "platform/headless/HeadlessServices.h"
#include "state/Keys.h"

struct BenchGame {
  tt::platform::HeadlessServices services;
  std::unique_ptr<tt::GameApp> app;

  explicit BenchGame(const std::function<void(tt::state::Store&)>& seed = {}) {
    services.store.setString(tt::state::keys::kLearnEnd, "yes");
    services.store.setString(tt::state::keys::kFirstGame, "yes");
    if (seed) seed(services.store);
    app = std::make_unique<tt::GameApp>(services.services, TUBER_SOURCE_DIR "/data");
    app->startGame();
    for (int i = 0; i < 10; ++i) app->frame(1.0f / 60);
  }
  tt::GamesManager& manager() { return *app->manager(); }
  tt::MissionBehaviour& carrier() { return *manager().missionBoard.slots.front(); }
};
