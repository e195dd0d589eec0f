// What a node in a closed window would tell the page waits until the window
// opens, then comes out once, whole; the window itself and what makes a node
// be there are never held.

#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "platform/ClosedWindowHold.h"

namespace tt::testing {
namespace {

// Changes nodes inside and outside a closed window and checks which change groups get through the
// hold. Each step edits the scene, calls drain to pass the scene's change list through the hold,
// then reads the groups left for a node with groupsOf. The hold lives as long as the fixture, so
// what one drain keeps back can come out in a later one.
class ClosedWindowHoldTest : public SceneTest {
 protected:
  Node* window = nullptr;
  Node* bar = nullptr;
  Node* count = nullptr;
  Node* outside = nullptr;
  ClosedWindowHold hold;

  void SetUp() override {
    scene.load([this](Scene& s) {
      window = &s.createNode("Window");
      Node& panel = s.createNode("Panel", window);
      bar = &s.createNode("Bar", &panel);
      bar->addImage();
      count = &s.createNode("Count", &panel);
      count->addLabel();
      outside = &s.createNode("Outside");
      outside->addLabel();
    });
    // Zero width and height make the window closed. The drain that follows clears the changes from
    // building the scene, so tests see only their own.
    window->setScale({0, 0, 1});
    (void)drain();
  }

  // Sifting edits the list in place: what remains is what the page would be told now.
  ChangeList drain() {
    ChangeList list = scene.drainChanges();
    hold.sift(scene, list);
    return list;
  }

  // Returns 0 for a node that is not listed. Two entries for one node fail the test, since a
  // released part must be merged with any new change.
  static std::uint32_t groupsOf(const ChangeList& list, const Node& node) {
    std::uint32_t groups = 0;
    int entries = 0;
    for (const NodeChange& c : list.changes) {
      if (c.id == node.id()) {
        groups |= c.groups;
        ++entries;
      }
    }
    EXPECT_LE(entries, 1) << node.name() << " is listed twice";
    return groups;
  }
};

TEST_F(ClosedWindowHoldTest, FillsAndTextsWaitWhileTheWindowIsClosedAndComeOutOnceWhenItOpens) {
  bar->image()->setFill(0.3f);
  count->label()->setText("12");
  outside->label()->setText("seen");
  ChangeList list = drain();
  EXPECT_EQ(groupsOf(list, *bar), 0u);
  EXPECT_EQ(groupsOf(list, *count), 0u);
  EXPECT_EQ(groupsOf(list, *outside), kChangeText);
  bar->image()->setFill(0.6f);  // merged with what already waits
  (void)drain();

  window->setScale({1, 1, 1});
  list = drain();
  EXPECT_EQ(groupsOf(list, *window), kChangeTransform);
  EXPECT_EQ(groupsOf(list, *bar), kChangeFill);
  EXPECT_EQ(groupsOf(list, *count), kChangeText);
  EXPECT_EQ(hold.size(), 0u);
  // A second drain finds nothing, so the waiting changes were released only once.
  EXPECT_TRUE(drain().empty());
}

// The active change passes at once while the text of the same node keeps waiting. After opening,
// that text and the new colour arrive in one entry.
TEST_F(ClosedWindowHoldTest, WhatMakesANodeBeThereIsNeverHeldAndAHeldPartJoinsANewChange) {
  count->label()->setText("12");
  count->setActive(false);
  ChangeList list = drain();
  EXPECT_EQ(groupsOf(list, *count), kChangeActive);

  window->setScale({1, 1, 1});
  count->label()->setColour(Colour::red());
  list = drain();
  EXPECT_EQ(groupsOf(list, *count), kChangeText | kChangeTextColour);
}

TEST_F(ClosedWindowHoldTest, ANodeMovedOutOfTheClosedWindowTellsWhatWaited) {
  bar->image()->setFill(0.5f);
  (void)drain();
  // The window is still closed here; leaving it is enough to release the fill. The checks test
  // single bits because the move may report other groups too.
  bar->setParent(nullptr);
  ChangeList list = drain();
  EXPECT_NE(groupsOf(list, *bar) & kChangeFill, 0u);
  EXPECT_NE(groupsOf(list, *bar) & kChangeParent, 0u);
}

TEST_F(ClosedWindowHoldTest, ADestroyedNodeIsForgotten) {
  bar->image()->setFill(0.5f);
  (void)drain();
  bar->destroy();
  scene.frame(0.1f);
  (void)drain();
  // The waiting fill must go with its node, or opening the window would report a node that no
  // longer exists.
  EXPECT_EQ(hold.size(), 0u);
  window->setScale({1, 1, 1});
  ChangeList list = drain();
  EXPECT_EQ(groupsOf(list, *window), kChangeTransform);
  EXPECT_EQ(list.changes.size(), 1u);
}

}  // namespace
}  // namespace tt::testing
