// The game scene built a part per frame of the loading scene (the page's
// start) is the scene built at once: the same nodes, parts and components.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/ContentTestSources.h"
#include "lifecycle/GameApp.h"
#include "platform/headless/HeadlessServices.h"

namespace tt {
namespace {

// Every node in tree order: id, name, style, active, parts and component types.
std::vector<std::string> Dump(const Node& top) {
  std::vector<std::string> out;
  const auto walk = [&out](const auto& self, const Node& node) -> void {
    std::string line = std::to_string(node.id()) + " " + node.name() + " [" + node.style() + "]" +
                       (node.activeSelf() ? "" : " inactive") + (node.label() ? " label:" + node.label()->text() : "") +
                       (node.image() ? " image:" + node.image()->picture() : "") + (node.button() ? " button" : "");
    for (const auto& component : node.components()) line += " " + std::string(component->typeName());
    out.push_back(std::move(line));
    for (const auto& child : node.children()) self(self, *child);
  };
  walk(walk, top);
  return out;
}

struct Started {
  platform::HeadlessServices services;
  std::unique_ptr<GameApp> app;
  int loadingFrames = 0;

  explicit Started(bool inParts) {
    app = std::make_unique<GameApp>(services.services, content::testing::ShippedDataDir().string());
    app->scenes().loadInParts(inParts);
    app->start();
    while (app->scenes().currentIndex() != 1 && loadingFrames < 100) {
      app->frame(1.0f / 60);
      ++loadingFrames;
    }
  }
};

TEST(GameSceneInParts, IsTheSceneBuiltAtOnce) {
  Started whole(false);
  Started parts(true);
  ASSERT_EQ(whole.app->scenes().currentIndex(), 1);
  ASSERT_EQ(parts.app->scenes().currentIndex(), 1);
  EXPECT_GT(parts.loadingFrames, whole.loadingFrames + 3) << "the parts took frames of their own";
  const std::vector<std::string> expected = Dump(whole.app->scene()->root());
  const std::vector<std::string> built = Dump(parts.app->scene()->root());
  ASSERT_GT(expected.size(), 1000u);
  ASSERT_EQ(built.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(built[i], expected[i]) << "node " << i;
  // Both go on alike: the first frames of the game run the same.
  for (int i = 0; i < 5; ++i) {
    whole.app->frame(1.0f / 60);
    parts.app->frame(1.0f / 60);
  }
  EXPECT_EQ(Dump(parts.app->scene()->root()), Dump(whole.app->scene()->root()));
}

}  // namespace
}  // namespace tt
