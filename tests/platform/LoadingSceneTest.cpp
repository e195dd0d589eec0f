// The loading scene: it asks for the game scene after one frame step, shrinks
// its bar while the load runs, and the game scene then takes its place.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "lifecycle/NullScene.h"
#include "lifecycle/SceneRegistry.h"
#include "platform/SceneManager.h"

namespace tt::testing {
namespace {

TEST(NullSceneTest, BarIsTimerOverTenPlusATenthWhileTheLoadRuns) {
  // A loader that never finishes, to watch the bar over the whole countdown.
  struct SlowLoader : SceneLoader {
    std::shared_ptr<const SceneLoad> load = std::make_shared<SceneLoad>();
    int asked = -1;
    std::shared_ptr<const SceneLoad> loadSceneAsync(int index) override {
      asked = index;
      return load;
    }
  } loader;
  HeadlessServices headless;
  headless.services.scenes = &loader;
  Scene scene(headless.services);
  scene.load(buildLoadingScene);
  NullScene* loading = scene.findComponent<NullScene>();
  ASSERT_NE(loading, nullptr);
  Image* bar = loading->progressBar->image();
  scene.frame(0.5f);
  EXPECT_EQ(loader.asked, -1) << "the load starts after one frame step";
  EXPECT_FALSE(loading->loading);
  scene.frame(0.5f);
  EXPECT_EQ(loader.asked, NullScene::kGameScene);
  EXPECT_TRUE(loading->loading);
  struct Step {
    float dt;
    float timer;
    float fill;
  };
  const Step steps[] = {
      {0.5f, 9.5f, 1.0f},    // 1.05, the fill is at most full
      {0.5f, 9.0f, 1.0f},
      {1.0f, 8.0f, 0.9f},
      {3.0f, 5.0f, 0.6f},
      {4.5f, 0.5f, 0.15f},
      {2.0f, 0.0f, 0.1f},    // the timer stops at 0: the bar keeps a tenth
      {1.0f, 0.0f, 0.1f},
  };
  for (const Step& step : steps) {
    scene.frame(step.dt);
    EXPECT_FLOAT_EQ(loading->timer, step.timer);
    EXPECT_NEAR(bar->fill(), step.fill, 1e-6f);
  }
}

TEST(SceneManagerTest, TheLoadingSceneHandsOverToTheGameScene) {
  HeadlessServices headless;
  std::vector<std::string> journal;  // outlives the scenes, whose teardown writes here
  SceneManager manager(headless.services);
  EXPECT_EQ(headless.services.scenes, &manager);
  registerScenes(manager, [&](Scene& scene) {
    scene.createNode("Game").addComponent<Recorder>(journal, "game");
  });
  ASSERT_TRUE(manager.loadScene(0));
  EXPECT_EQ(manager.currentName(), "Loading");
  const std::uint64_t serial = manager.sceneSerial();
  NullScene* loading = manager.current()->findComponent<NullScene>();
  manager.frame(0.1f);  // the wait of one frame step
  manager.frame(0.1f);  // the load is asked for, and built at the end of the frame
  EXPECT_TRUE(loading->loading);
  ASSERT_TRUE(loading->asyncLoad);
  EXPECT_TRUE(loading->asyncLoad->isDone());
  EXPECT_THAT(journal, ::testing::ElementsAre("game.Awake", "game.OnEnable"));
  manager.frame(0.1f);  // the loading scene sees the load done; then the game scene takes over
  EXPECT_EQ(manager.currentIndex(), 1);
  EXPECT_EQ(manager.sceneSerial(), serial + 1);
  EXPECT_NE(manager.current()->find("Game"), nullptr);
  EXPECT_EQ(manager.current()->find("ProgressBar"), nullptr);
  manager.frame(0.1f);
  EXPECT_THAT(journal, ::testing::ElementsAre("game.Awake", "game.OnEnable", "game.Start", "game.Update"));
}

// Built in parts, the game scene takes a frame of the loading scene per part,
// then one for the creation hooks of the whole, which wake as one load would:
// the manager first, whichever part made it.
TEST(SceneManagerTest, AGameSceneInPartsIsBuiltAPartPerFrameAndWokenWhole) {
  HeadlessServices headless;
  std::vector<std::string> journal;
  SceneManager manager(headless.services);
  std::vector<SceneBuilder> parts;
  parts.emplace_back([&](Scene& scene) { scene.createNode("Table").addComponent<Recorder>(journal, "table"); });
  parts.emplace_back([&](Scene& scene) {
    Recorder& first = scene.createNode("Manager").addComponent<Recorder>(journal, "manager");
    scene.markCreateFirst(first);
  });
  parts.emplace_back([&](Scene& scene) { scene.find("Table")->addComponent<Recorder>(journal, "window"); });
  registerScenes(manager, std::move(parts));
  manager.loadInParts(true);
  ASSERT_TRUE(manager.loadScene(0));
  NullScene* loading = manager.current()->findComponent<NullScene>();
  manager.frame(0.1f);  // the wait of one frame step
  std::vector<float> progress;
  for (int frame = 0; frame < 3; ++frame) {
    manager.frame(0.1f);
    ASSERT_TRUE(loading->asyncLoad);
    EXPECT_FALSE(loading->asyncLoad->isDone()) << "part " << frame;
    progress.push_back(loading->asyncLoad->progress());
    EXPECT_TRUE(journal.empty()) << "no hook runs before the whole scene is built";
    EXPECT_EQ(manager.currentName(), "Loading");
  }
  EXPECT_THAT(progress, ::testing::ElementsAre(0.25f, 0.5f, 0.75f));
  manager.frame(0.1f);  // the creation hooks
  EXPECT_TRUE(loading->asyncLoad->isDone());
  EXPECT_THAT(journal, ::testing::ElementsAre("manager.Awake", "table.Awake", "window.Awake", "manager.OnEnable",
                                              "table.OnEnable", "window.OnEnable"));
  manager.frame(0.1f);  // the loading scene sees the load done; then the game scene takes over
  EXPECT_EQ(manager.currentIndex(), 1);
  EXPECT_NE(manager.current()->find("Manager"), nullptr);
  EXPECT_EQ(manager.current()->find("ProgressBar"), nullptr);
}

TEST(SceneManagerTest, UnknownSceneIndexIsAnErrorAndAdCallbacksDoNotOutliveTheirScene) {
  HeadlessServices headless;
  SceneManager manager(headless.services);
  registerScenes(manager);
  EXPECT_FALSE(manager.loadScene(7));
  EXPECT_EQ(manager.loadSceneAsync(7), nullptr);
  EXPECT_EQ(headless.log.count("No scene with index 7"), 2u);
  ASSERT_TRUE(manager.loadScene(1));
  EXPECT_NE(manager.current()->find("Game"), nullptr) << "the stand-in game scene";
  headless.ads.events.loaded = [] {};
  ASSERT_TRUE(manager.loadScene(0));
  EXPECT_FALSE(headless.ads.events.loaded);
}

}  // namespace
}  // namespace tt::testing
