// Tweens end exactly at their target, start from the value at their start,
// honour delay and callback, and die with their node.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "SceneFixture.h"

namespace tt::testing {
namespace {

class TweenTest : public SceneTest {
 protected:
  Node* node = nullptr;
  Node* other = nullptr;
  void SetUp() override {
    scene.load([this](Scene& s) {
      Node& parent = s.createNode("Parent");
      parent.setPosition({100, 50, 0});
      node = &s.createNode("Node", &parent);
      node->addLabel();
      node->addImage();
      node->addScroll();
      other = &s.createNode("Other");
      other->setPosition({-20, 30, 0});
    });
  }
};

struct EndCase {
  const char* name;
  std::function<void(Tweens&, Node&, Node&)> start;
  std::function<void(Node&)> check;
};

TEST_F(TweenTest, EachKindEndsExactlyAtItsTarget) {
  const Vec3 start{1, 2, 3};
  const EndCase cases[] = {
      {"scale", [](Tweens& t, Node& n, Node&) { t.scale(n, {0.3f, 0.3f, 1}, 0.35f); },
       [](Node& n) { EXPECT_EQ(n.scale(), (Vec3{0.3f, 0.3f, 1})); }},
      {"moveLocal", [](Tweens& t, Node& n, Node&) { t.moveLocal(n, {7, -9, 0}, 0.35f); },
       [](Node& n) { EXPECT_EQ(n.position(), (Vec3{7, -9, 0})); }},
      {"move to a node", [](Tweens& t, Node& n, Node& o) { t.move(n, o, 0.35f); },
       [](Node& n) { EXPECT_EQ(n.worldPosition(), (Vec3{-20, 30, 0})); }},
      {"jump", [](Tweens& t, Node& n, Node&) { t.jumpLocal(n, {10, 0, 0}, 20, 1, 0.35f); },
       [](Node& n) { EXPECT_EQ(n.position(), (Vec3{10, 0, 0})); }},
      {"rotate", [](Tweens& t, Node& n, Node&) { t.rotate(n, {0, 180, 0}, 0.35f); },
       [](Node& n) { EXPECT_EQ(n.rotation(), (Vec3{0, 180, 0})); }},
      {"punch returns to the start",
       [](Tweens& t, Node& n, Node&) { t.punchRotation(n, {0, 0, 720}, 0.35f, 1, 1); },
       [start](Node& n) { EXPECT_EQ(n.rotation(), start); }},
      {"label colour", [](Tweens& t, Node& n, Node&) { t.colour(*n.label(), {0, 1, 0, 0}, 0.35f); },
       [](Node& n) { EXPECT_EQ(n.label()->colour(), (Colour{0, 1, 0, 0})); }},
      {"image colour", [](Tweens& t, Node& n, Node&) { t.colour(*n.image(), {1, 1, 1, 0.35f}, 0.35f); },
       [](Node& n) { EXPECT_EQ(n.image()->colour(), (Colour{1, 1, 1, 0.35f})); }},
      {"fill", [](Tweens& t, Node& n, Node&) { t.fill(*n.image(), 0.25f, 0.35f); },
       [](Node& n) { EXPECT_EQ(n.image()->fill(), 0.25f); }},
      {"scroll", [](Tweens& t, Node& n, Node&) { t.scroll(*n.scroll(), {0, 0}, 0.35f); },
       [](Node& n) { EXPECT_EQ(n.scroll()->anchoredPosition(), (Vec2{0, 0})); }},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    node->setPosition(start);
    node->setRotation(start);
    node->scroll()->setAnchoredPosition({5, 400});
    c.start(scene.tweens(), *node, *other);
    frames(3);
    EXPECT_EQ(scene.tweens().countOn(*node), 1u) << "still running after 0.3 of 0.35 s";
    scene.frame(0.1f);
    c.check(*node);
    EXPECT_EQ(scene.tweens().countOn(*node), 0u);
  }
}

TEST_F(TweenTest, DefaultEasingIsOutQuadFromTheValueAtTheStart) {
  node->setScale({0, 0, 0});
  scene.tweens().scale(*node, {1, 1, 1}, 1);
  frames(5);  // halfway: out-quad gives 0.75
  EXPECT_NEAR(node->scale().x, 0.75f, 1e-5f);
  scene.tweens().kill(*node);
  scene.frame(0.1f);
  EXPECT_NEAR(node->scale().x, 0.75f, 1e-5f) << "a killed tween stops where it was";
}

TEST_F(TweenTest, PunchSwingsAwayAndBack) {
  scene.tweens().punchRotation(*node, {0, 0, 360}, 1, 1, 1);
  float largest = 0;
  float smallest = 0;
  for (int i = 0; i < 10; ++i) {
    scene.frame(0.1f);
    largest = std::max(largest, node->rotation().z);
    smallest = std::min(smallest, node->rotation().z);
  }
  EXPECT_GT(largest, 100.0f);
  EXPECT_LT(smallest, -10.0f) << "elasticity 1 swings to the other side too";
  EXPECT_EQ(node->rotation().z, 0.0f);
}

TEST_F(TweenTest, DelayStartsFromTheValueThenAndCallbackRunsOnceAtTheEnd) {
  int completed = 0;
  scene.tweens().moveLocal(*node, {10, 0, 0}, 0.2f).delay(0.3f).onComplete([&] { ++completed; });
  frames(2);
  node->setPosition({4, 0, 0});  // moved during the delay: the tween starts from here
  scene.frame(0.1f);
  EXPECT_EQ(node->position(), (Vec3{4, 0, 0}));
  scene.frame(0.1f);
  EXPECT_GT(node->position().x, 4.0f);
  EXPECT_LT(node->position().x, 10.0f);
  EXPECT_EQ(completed, 0);
  frames(3);
  EXPECT_EQ(node->position(), (Vec3{10, 0, 0}));
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ATweenDiesWithItsNodeWithoutItsCallback) {
  int completed = 0;
  TweenHandle handle = scene.tweens().scale(*node, {2, 2, 2}, 1).onComplete([&] { ++completed; });
  scene.tweens().colour(*node->label(), Colour::red(), 1);
  scene.frame(0.1f);
  node->destroy();
  scene.frame(0.1f);
  EXPECT_FALSE(handle.active());
  EXPECT_EQ(scene.tweens().count(), 0u);
  frames(12);
  EXPECT_EQ(completed, 0);
  handle.delay(1).kill();  // a handle to a dead tween is harmless
}

TEST_F(TweenTest, ATweenDiesWhenAnAncestorOfItsNodeIsDestroyed) {
  int completed = 0;
  scene.tweens().moveLocal(*node, {5, 5, 0}, 1).onComplete([&] { ++completed; });
  scene.tweens().fill(*node->image(), 0, 1);
  scene.frame(0.1f);
  node->parent()->destroy();
  frames(12);
  EXPECT_EQ(scene.tweens().count(), 0u);
  EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, AFinishedTweenLeavesIdleFramesIdle) {
  scene.tweens().scale(*node, {2, 2, 2}, 0.2f);
  frames(3);
  (void)scene.drainChanges();
  scene.frame(0.1f);
  EXPECT_TRUE(scene.drainChanges().empty());
}

}  // namespace
}  // namespace tt::testing
