#pragma once
// The whole game (GameHarness) seen from the producer table: tests write the
// saved state first, then load the game scene and reach producers, biome
// resources, tabs and the effect pool directly.

#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "lifecycle/GamesManager.h"
#include "platform/Scene.h"
#include "platform/pool/GameObjectPool.h"
#include "production/ObjectBehaviour.h"
#include "production/ProducerView.h"
#include "state/Keys.h"
#include "support/GameHarness.h"

namespace tt::testing {

class ProductionTest : public ::testing::Test {
 protected:
  GameHarness game{GameHarness::Options{.start = false}};
  Scene* scene = nullptr;
  GamesManager* manager = nullptr;
  GameObjectPool* pool = nullptr;

  state::Store& store() { return game.store(); }

  ProductionTest() {
    // No bonus cycles unless a test asks for them, no introduction.
    for (int k = 1; k <= 5; ++k) store().setFloat(state::keys::groupChanse("Cards_" + std::to_string(k)), -1);
    store().setString(state::keys::kLearnEnd, "yes");
    store().setFloat(state::keys::kSound, 1);
  }

  // Starts the game scene over the saved state written so far.
  void load() {
    game.start();
    scene = &game.scene();
    manager = &game.manager();
    pool = GameObjectPool::Pool;
  }

  // Takes the step panels out of the loaded scene's introduction window: a
  // scene without a guide, where no introduction can run.
  void removeIntroductionStepPanels() {
    while (Node* panel = manager->windows.npc_window->child(0)) panel->setParent(&scene->root());
  }

  ObjectBehaviour& producer(int n) { return *manager->allObjects.at(static_cast<std::size_t>(n - 1)); }
  Label& potato(int k) { return *manager->potato.at(static_cast<std::size_t>(k - 1)); }
  void setPotato(int k, std::string total) { manager->wallet.SetPotato(k, std::move(total)); }
  Label& comrades() { return *manager->allComrades; }
  void setComrades(std::string_view total) { game.setComrades(total); }
  Label& totalOI() { return *manager->all_oi; }
  TabButton& tab(int biome) { return manager->ButtonTabs(biome).at(0); }
  const content::Content& content() { return game.app().content(); }

  void frames(int n, float dt = 1.0f / 60) { game.frames(n, dt); }
  // Frames of dt until `seconds` have passed (the last one may be shorter).
  void seconds(double seconds, float dt = 1.0f / 60) {
    while (seconds > 1e-9) {
      const float step = seconds < dt ? static_cast<float>(seconds) : dt;
      game.frames(1, step);
      seconds -= step;
    }
  }

  // Copies of a template that are in use (the pool's caches: pop-ups, OI icons).
  int inUse(const Node* prefab) {
    int n = 0;
    for (const ObjectCache& cache : pool->caches) {
      if (cache.prefab != prefab) continue;
      for (Node* copy : cache.objects) n += copy->activeSelf() ? 1 : 0;
    }
    return n;
  }

  // Saved state that opens producer `name` with `count` units at the next
  // load, in its biome, which is then bought (an open producer's biome is).
  void openAtLoad(std::string_view name, std::string_view count) {
    const int biome = (std::stoi(std::string(name.substr(name.find('_') + 1))) - 1) / content::kProducersPerBiome + 1;
    if (biome >= content::kFirstBoughtBiome) store().setString(state::keys::openBiom(biome), "yes");
    store().setString(state::keys::isOpen(name), "yes");
    store().setString(state::keys::isOpenFirst(name), "yes");
    store().setString(state::keys::allCount(name), count);
  }
  // The stored base yield and cycle length (the manager writes the configured
  // ones on a first start).
  void baseAtLoad(std::string_view name, std::string_view yield, float cycle) {
    store().setString(state::keys::previosly(name), yield);
    store().setFloat(state::keys::time(name), cycle);
  }
  void autoAtLoad(std::string_view name) { store().setString(state::keys::isAuto(name), "yes"); }

  CommandResult tap(Node& node) { return scene->tap(node); }
};

}  // namespace tt::testing
