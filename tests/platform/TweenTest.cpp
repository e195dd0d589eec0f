// Tweens end exactly at their target, start from the value at their start,
// honour delay and callback, and die with their node; those the page can
// draw are handed to it once and told again only at their end.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>

#include "SceneFixture.h"

namespace tt::testing {
namespace {

class TweenTest : public SceneTest {
 protected:
  // Both nodes belong to the scene. The pointers are set by SetUp and dangle once a test destroys
  // the node or its parent.
  Node* node = nullptr;
  Node* other = nullptr;
  void SetUp() override {
    scene.load([this](Scene& s) {
      Node& parent = s.createNode("Parent");
      // The parent is off the origin so that local and world positions differ. To reach Other at
      // (-20, 30), the node must end at (-120, -20) locally, so a tween that mixed up the two
      // spaces would miss.
      parent.setPosition({100, 50, 0});
      node = &s.createNode("Node", &parent);
      // One node carries a label, an image and a scroll, so countOn(*node) can be checked the same
      // way whichever part of it a tween changes.
      node->addLabel();
      node->addImage();
      node->addScroll();
      other = &s.createNode("Other");
      other->setPosition({-20, 30, 0});
    });
  }
};

// A tween to start and the check for its end. The functions get the nodes as arguments because the
// tables are built without knowing the fixture. A test that leaves check empty must not call it.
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
  // The cases share one node and run in turn. Each must therefore finish its tween before the next
  // one begins, which the last check of the loop confirms.
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Position, rotation and scroll are put back because an earlier case may have left them
    // elsewhere. The punch case also compares its end with this very start rotation.
    node->setPosition(start);
    node->setRotation(start);
    node->scroll()->setAnchoredPosition({5, 400});
    c.start(scene.tweens(), *node, *other);
    frames(3);
    EXPECT_EQ(scene.tweens().countOn(*node), 1u) << "still running after 0.3 of 0.35 s";
    // This frame takes the time to 0.4 s, past the 0.35 s duration. The checks compare without
    // tolerance, so the tween must set its target itself and not a value computed beyond or just
    // short of it.
    scene.frame(0.1f);
    c.check(*node);
    EXPECT_EQ(scene.tweens().countOn(*node), 0u);
  }
}

TEST_F(TweenTest, DefaultEasingIsOutQuadFromTheValueAtTheStart) {
  // The scale is set before the tween is made, so the curve runs from 0 to 1 and the value read is
  // the eased progress itself.
  node->setScale({0, 0, 0});
  scene.tweens().scale(*node, {1, 1, 1}, 1);
  frames(5);  // halfway: out-quad gives 0.75
  // Out-quad is 1 - (1 - t)^2, so t = 0.5 gives 1 - 0.25 = 0.75, where a linear tween would give
  // 0.5.
  EXPECT_NEAR(node->scale().x, 0.75f, 1e-5f);
  scene.tweens().kill(*node);
  scene.frame(0.1f);
  EXPECT_NEAR(node->scale().x, 0.75f, 1e-5f) << "a killed tween stops where it was";
}

TEST_F(TweenTest, PunchSwingsAwayAndBack) {
  scene.tweens().punchRotation(*node, {0, 0, 360}, 1, 1, 1);
  // Both extremes begin at the rest angle, so they move only if the node really swings to that
  // side.
  float largest = 0;
  float smallest = 0;
  for (int i = 0; i < 10; ++i) {
    scene.frame(0.1f);
    largest = std::max(largest, node->rotation().z);
    smallest = std::min(smallest, node->rotation().z);
  }
  // The bounds are far below the 360 asked for, because samples a tenth of a second apart need not
  // hit the peak of the swing.
  EXPECT_GT(largest, 100.0f);
  EXPECT_LT(smallest, -10.0f) << "elasticity 1 swings to the other side too";
  // The return to rest is exact, not merely near, even though the swing is computed from a curve.
  EXPECT_EQ(node->rotation().z, 0.0f);
}

TEST_F(TweenTest, DelayStartsFromTheValueThenAndCallbackRunsOnceAtTheEnd) {
  int completed = 0;
  // The delay of 0.3 s and the duration of 0.2 s put the end at 0.5 s, the fifth frame.
  scene.tweens().moveLocal(*node, {10, 0, 0}, 0.2f).delay(0.3f).onComplete([&] { ++completed; });
  frames(2);
  node->setPosition({4, 0, 0});  // moved during the delay: the tween starts from here
  scene.frame(0.1f);
  // The time is now 0.3 s: the delay has just run out, so the tween has taken its start value but
  // made no progress.
  EXPECT_EQ(node->position(), (Vec3{4, 0, 0}));
  scene.frame(0.1f);
  // At 0.4 s the tween is halfway from 4 to 10, so it must lie strictly between them.
  EXPECT_GT(node->position().x, 4.0f);
  EXPECT_LT(node->position().x, 10.0f);
  EXPECT_EQ(completed, 0);
  // Three frames reach 0.7 s. The end falls in the first of them, and the other two would raise
  // the count again if the callback were repeated.
  frames(3);
  EXPECT_EQ(node->position(), (Vec3{10, 0, 0}));
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ATweenDiesWithItsNodeWithoutItsCallback) {
  int completed = 0;
  TweenHandle handle = scene.tweens().scale(*node, {2, 2, 2}, 1).onComplete([&] { ++completed; });
  // A second tween, aimed at the label and not at the node itself, has to die with the node as
  // well.
  scene.tweens().colour(*node->label(), Colour::red(), 1);
  scene.frame(0.1f);
  node->destroy();
  scene.frame(0.1f);
  EXPECT_FALSE(handle.active());
  EXPECT_EQ(scene.tweens().count(), 0u);
  // Another 1.2 s outlasts the one-second tween, so a callback that was only postponed would show
  // up here.
  frames(12);
  EXPECT_EQ(completed, 0);
  handle.delay(1).kill();  // a handle to a dead tween is harmless
}

TEST_F(TweenTest, ATweenDiesWhenAnAncestorOfItsNodeIsDestroyed) {
  int completed = 0;
  scene.tweens().moveLocal(*node, {5, 5, 0}, 1).onComplete([&] { ++completed; });
  scene.tweens().fill(*node->image(), 0, 1);
  scene.frame(0.1f);
  // The node is not destroyed by name: it goes down with its parent, and its tweens have to notice
  // that.
  node->parent()->destroy();
  frames(12);
  EXPECT_EQ(scene.tweens().count(), 0u);
  EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, AFinishedTweenLeavesIdleFramesIdle) {
  scene.tweens().scale(*node, {2, 2, 2}, 0.2f);
  // The tween ends in the second frame. The third gives it time to leave before the reported
  // changes are drained.
  frames(3);
  (void)scene.drainChanges();
  // After the drain, whatever the list holds can only come from this one frame.
  scene.frame(0.1f);
  EXPECT_TRUE(scene.drainChanges().empty());
}

// The change bits reported for a node, or 0 when the list does not mention it. It stops at the
// first entry with the node's id, so it relies on a node having one entry per drain.
std::uint32_t changesOf(const ChangeList& list, const Node& node) {
  for (const NodeChange& change : list.changes) {
    if (change.id == node.id()) return change.groups;
  }
  return 0;
}

TEST_F(TweenTest, APageTweenIsHandedOverOnceFollowsTheSameCurveAndIsToldAgainOnlyAtItsEnd) {
  // A twin runs the same jump and fade the usual way, frame by frame.
  Node& twin = scene.createNode("Twin", node->parent());
  // The twin shares the parent, so local positions compare directly, but it needs a label of its
  // own. The first node got one in SetUp.
  twin.addLabel();
  for (Node* n : {node, &twin}) {
    n->setPosition({2, 3, 0});
    n->label()->setColour({0, 1, 0.5f, 2});  // above 1: opaque for the first part of the fade
  }
  scene.tweens().jumpLocal(*node, {8, 3, 0}, 20, 1, 2).onPage();
  scene.tweens().colour(*node->label(), Colour::clear(), 2).onPage();
  scene.tweens().jumpLocal(twin, {8, 3, 0}, 20, 1, 2);
  scene.tweens().colour(*twin.label(), Colour::clear(), 2);
  (void)scene.drainChanges();

  // 2 / 16 = 0.125 is exact in binary, so sixteen steps add up to 2 s without rounding and each
  // sample falls right on a motion frame.
  const float step = 2.0f / 16;  // one frame per motion frame
  scene.frame(step);
  EXPECT_NE(changesOf(scene.drainChanges(), *node) & kChangeMotion, 0u);
  // The motion belongs to the node and goes away when the tween ends, so the pointer is not used
  // after the loop.
  const PageMotion* motion = node->motion();
  ASSERT_NE(motion, nullptr);
  ASSERT_TRUE(motion->shift && motion->fade);
  EXPECT_EQ(motion->basePosition, (Vec3{2, 3, 0}));
  EXPECT_EQ(motion->shift->duration, 2.0f);
  // Sixteen intervals need seventeen frames, as both the start and the end are included.
  ASSERT_EQ(motion->shift->frames.size(), 17u);
  ASSERT_EQ(motion->fade->frames.size(), 17u);
  // Copies, so that the comparisons below do not depend on the node still holding its motion.
  const auto shiftFrames = motion->shift->frames;
  const auto fadeFrames = motion->fade->frames;
  // One step has already run, so at k the tweens stand at k * 0.125 s. The frame at the end of the
  // pass for k = 15 is the sixteenth and finishes them.
  for (int k = 1; k < 16; ++k) {
    SCOPED_TRACE(k);
    // The node still moves in the game, as its twin does, but the page is not told.
    EXPECT_EQ(node->position(), twin.position());
    EXPECT_EQ(node->label()->colour(), twin.label()->colour());
    // Motion frames hold shifts from the base position, not positions. Adding the base (2, 3)
    // gives the place where the twin stands.
    EXPECT_NEAR(shiftFrames[k][0] + 2, twin.position().x, 1e-4);
    EXPECT_NEAR(shiftFrames[k][1] + 3, twin.position().y, 1e-4);
    // The label started with an alpha of 2. The page sees opacity clamped to 1, so the expected
    // value stays flat until the alpha drops below 1 and then follows it.
    const Colour c = twin.label()->colour();
    EXPECT_NEAR(fadeFrames[k][0], std::clamp(c.a, 0.0f, 1.0f), 1e-4);  // of a start opacity of 1
    EXPECT_NEAR(fadeFrames[k][1], c.g, 1e-4);                          // brightness: green fell from 1
    EXPECT_EQ(changesOf(scene.drainChanges(), *node), 0u);
    scene.frame(step);
  }
  // One report at the end has to carry the final position, the final colour and the removal of the
  // motion together, or the page would keep drawing the old state.
  const std::uint32_t end = changesOf(scene.drainChanges(), *node);
  EXPECT_NE(end & kChangeTransform, 0u);
  EXPECT_NE(end & kChangeTextColour, 0u);
  EXPECT_NE(end & kChangeMotion, 0u);
  EXPECT_EQ(node->motion(), nullptr);
  EXPECT_EQ(node->position(), (Vec3{8, 3, 0}));
  EXPECT_EQ(node->label()->colour(), Colour::clear());
}

TEST_F(TweenTest, TweensThePageCannotDrawRunAsUsual) {
  const EndCase cases[] = {
      {"a fade to another hue", [](Tweens& t, Node& n, Node&) { t.colour(*n.label(), Colour::red(), 1).onPage(); }, {}},
      {"a scale", [](Tweens& t, Node& n, Node&) { t.scale(n, {2, 2, 2}, 1).onPage(); }, {}},
      {"a fade from clear", [](Tweens& t, Node& n, Node&) { t.colour(*n.label(), Colour::white(), 1).onPage(); }, {}},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A case is watched for 0.3 s of its one second, so its tween is still running and would
    // otherwise go on changing the node during the next case.
    scene.tweens().killAll();
    node->setScale(Vec3::one());
    // Fading from clear needs a start with no opacity, so it is picked by its name. The
    // string_view makes this a comparison of text and not of pointers, and renaming the case would
    // quietly give it the white start.
    node->label()->setColour(std::string_view(c.name) == "a fade from clear" ? Colour::clear() : Colour::white());
    c.start(scene.tweens(), *node, *other);
    // These frames get the start of the tween out of the way. The report checked below is from the
    // middle of its run.
    frames(2);
    (void)scene.drainChanges();
    scene.frame(0.1f);
    EXPECT_NE(changesOf(scene.drainChanges(), *node) & (kChangeTransform | kChangeTextColour), 0u);
    EXPECT_EQ(node->motion(), nullptr);
  }
}

TEST_F(TweenTest, WhereNothingDrawsAPageTweenSetsOnlyItsEndInTheFrameItsTwinEnds) {
  // Each case runs on the node asked onPage and on a twin run the usual way.
  struct UnseenCase {
    const char* name;
    // Returns the handle so that the caller can add onPage for one node and leave it off for its
    // twin, with everything else identical.
    std::function<TweenHandle(Tweens&, Node&)> start;
    bool endOnly;  // the page could draw it, so the node keeps its start until the end
  };
  const UnseenCase cases[] = {
      {"a jump", [](Tweens& t, Node& n) { return t.jumpLocal(n, {8, 3, 0}, 20, 1, 2); }, true},
      {"a local move after a delay", [](Tweens& t, Node& n) { return t.moveLocal(n, {-5, 1, 0}, 0.7f).delay(0.3f); },
       true},
      {"a fade that hides its node at the end",
       [](Tweens& t, Node& n) { return t.colour(*n.label(), Colour::clear(), 2).onComplete([&n] { n.setActive(false); }); },
       true},
      {"a fade to another hue", [](Tweens& t, Node& n) { return t.colour(*n.label(), Colour::red(), 1); }, false},
      {"a scale", [](Tweens& t, Node& n) { return t.scale(n, {2, 2, 2}, 1); }, false},
  };
  // With this set, a page tween has nobody to draw it, so the steps between its start and its end
  // can be left out.
  headless.services.unseen = true;
  Node& twin = scene.createNode("Twin", node->parent());
  twin.addLabel();
  for (const UnseenCase& c : cases) {
    SCOPED_TRACE(c.name);
    scene.tweens().killAll();
    for (Node* n : {node, &twin}) {
      // The fade that hides its node leaves both nodes inactive, so they must be woken again
      // before the next case.
      n->setActive(true);
      n->setPosition({2, 3, 0});
      n->setScale(Vec3::one());
      n->label()->setColour({0, 1, 0.5f, 1});
    }
    const Vec3 startPosition = node->position();
    const Colour startColour = node->label()->colour();
    // Both tweens start between the same two frames, which is what allows their ends to be
    // compared to the frame.
    c.start(scene.tweens(), *node).onPage();
    c.start(scene.tweens(), twin);
    int frame = 0;
    // The twin's tween sets the length of the loop. The limit of 1000 frames, over 16 s, keeps a
    // tween that never ends from hanging the test.
    for (; scene.tweens().countOn(twin) > 0 && frame < 1000; ++frame) {
      // Checked while the twin is still running, and again after the loop for zero: together they
      // pin the node's end to the very frame of the twin's.
      EXPECT_EQ(scene.tweens().countOn(*node), 1u) << "frame " << frame;
      if (c.endOnly) {
        EXPECT_EQ(node->position(), startPosition) << "frame " << frame;
        EXPECT_EQ(node->label()->colour(), startColour) << "frame " << frame;
      }
      scene.frame(1.0f / 60);
      // A tween the page could not have drawn gets no shortcut, even when unseen, and must match
      // the twin in each frame.
      if (!c.endOnly) {
        EXPECT_EQ(node->position(), twin.position());
        EXPECT_EQ(node->label()->colour(), twin.label()->colour());
      }
    }
    // The shortest case lasts one second, about 60 frames. This catches a tween that never
    // started, which would let the loop pass without checking anything.
    EXPECT_GT(frame, 30);
    EXPECT_EQ(scene.tweens().countOn(*node), 0u);
    EXPECT_EQ(node->position(), twin.position());
    EXPECT_EQ(node->scale(), twin.scale());
    EXPECT_EQ(node->label()->colour(), twin.label()->colour());
    // Equal active states show that the completion callback ran for the skipped tween too, as it
    // is what hides the node.
    EXPECT_EQ(node->activeSelf(), twin.activeSelf());
    EXPECT_EQ(node->motion(), nullptr);
  }
}

TEST_F(TweenTest, AKilledPageTweenTellsThePageWhereItsNodeStands) {
  TweenHandle jump = scene.tweens().moveLocal(*node, {10, 0, 0}, 1).onPage();
  frames(3);
  ASSERT_NE(node->motion(), nullptr);
  (void)scene.drainChanges();
  // The position is read before the kill. Although the page drew the motion itself, the game kept
  // the current value, and that is where the node has to stay.
  const Vec3 midway = node->position();
  jump.kill();
  // No frame runs between the kill and the drain, so the kill itself must report the new state.
  const std::uint32_t told = changesOf(scene.drainChanges(), *node);
  EXPECT_NE(told & kChangeTransform, 0u);
  EXPECT_NE(told & kChangeMotion, 0u);
  EXPECT_EQ(node->motion(), nullptr);
  // These 1.2 s go past the original end, so a tween that lived on would have carried the node to
  // 10.
  frames(12);
  EXPECT_EQ(node->position(), midway);
}

}  // namespace
}  // namespace tt::testing
