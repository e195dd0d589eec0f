// Scene-wide positions under a renderer that lays nodes out: they start at
// the nearest laid-out ancestor's point, so an effect spawned at a label and
// moved under another holder stays over that label.

#include <gtest/gtest.h>

#include <unordered_map>

#include "SceneFixture.h"
#include "platform/Layout.h"
#include "platform/pool/GameObjectPool.h"

namespace tt::testing {
namespace {

// Laid-out points by node; every other node is placed by its position alone.
struct FakeLayout : Layout {
  std::unordered_map<const Node*, Vec3> points;
  std::optional<Vec3> originOf(const Node& node) const override {
    auto it = points.find(&node);
    if (it == points.end()) return std::nullopt;
    return it->second;
  }
};

class LayoutTest : public SceneTest {
 protected:
  FakeLayout layout;
  Node* page = nullptr;
  Node* counter = nullptr;
  Node* label = nullptr;
  Node* effect = nullptr;

  void SetUp() override {
    headless.services.layout = &layout;
    scene.load([this](Scene& s) {
      page = &s.createNode("Page");
      counter = &s.createNode("Counter", page);
      label = &s.createNode("Label", counter);
      label->addLabel().setText("0");
      effect = &s.createNode("Effect");
    });
    layout.points[page] = {0, -100, 0};
    layout.points[label] = {-40, 300, 0};
  }
};

TEST_F(LayoutTest, PositionsStartAtTheNearestLaidOutNode) {
  label->setPosition({5, 0, 0});
  EXPECT_EQ(label->worldPosition(), (Vec3{-35, 300, 0})) << "its own point plus its position";
  counter->setPosition({1, 2, 0});
  EXPECT_EQ(counter->worldPosition(), (Vec3{1, -98, 0})) << "not laid out: the page's point plus the positions";
  EXPECT_EQ(effect->worldPosition(), Vec3{}) << "a top-level node the renderer does not place";
}

TEST_F(LayoutTest, AnEffectMovedUnderAnotherHolderKeepsItsPlaceOverTheAnchor) {
  effect->setWorldPosition(label->worldPosition());
  ASSERT_TRUE(effect->setParent(page, true));
  EXPECT_EQ(effect->position(), (Vec3{-40, 400, 0})) << "relative to the page's point";
  EXPECT_EQ(effect->worldPosition(), label->worldPosition());
  scene.tweens().move(*effect, *counter, 1);
  frames(11);
  EXPECT_EQ(effect->worldPosition(), counter->worldPosition()) << "a move ends at the target's point";
}

TEST_F(LayoutTest, WithoutALayoutPositionsAddUp) {
  headless.services.layout = nullptr;
  counter->setPosition({1, 2, 0});
  label->setPosition({5, 0, 0});
  EXPECT_EQ(label->worldPosition(), (Vec3{6, 2, 0}));
}

}  // namespace
}  // namespace tt::testing
