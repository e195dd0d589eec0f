// Look-up, shown state, copying, re-parenting and the change list.

#include <gtest/gtest.h>

#include "SceneFixture.h"

namespace tt::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks the node tree on one small scene that SetUp builds anew for each test: look-up, shown
// state, re-parenting, copying and the list of changes a scene hands out. The fixture keeps plain
// pointers into that scene, so the test that destroys a subtree and later compares ids reads them
// before the destroy. Building the scene leaves its nodes waiting in the change list, so the
// change tests drain once before they act; otherwise the nodes would still count as newly created.
class SceneTreeTest : public SceneTest {
 protected:
  // Canvas / Window / Panel / Label, Canvas / Other / Label
  Node* canvas = nullptr;
  Node* window = nullptr;
  Node* panel = nullptr;
  Node* label = nullptr;
  Node* otherLabel = nullptr;

  // Two nodes are named "Label" and two are tagged "Sound", so look-ups have to choose by order.
  // Window is made before Other, which puts the Label under Panel first in depth-first order.
  void SetUp() override {
    scene.load([this](Scene& s) {
      canvas = &s.createNode("Canvas");
      window = &s.createNode("Window", canvas);
      panel = &s.createNode("Panel", window);
      label = &s.createNode("Label", panel);
      label->setTag("Sound");
      label->addLabel().setText("12");
      Node& other = s.createNode("Other", canvas);
      other.setTag("Sound");
      otherLabel = &s.createNode("Label", &other);
    });
  }
};

TEST_F(SceneTreeTest, FindByNamePathAndTag) {
  EXPECT_EQ(scene.find("Label"), label) << "first in depth-first order";
  EXPECT_EQ(scene.findPath("Other/Label"), otherLabel);
  EXPECT_EQ(scene.findPath("Window/Label"), label) << "a path step may skip levels";
  EXPECT_EQ(scene.findPath("Canvas/Missing"), nullptr);
  // A one-step path also reaches a node two levels below the canvas.
  EXPECT_EQ(scene.findPath("Panel"), panel);
  EXPECT_EQ(window->find("Label"), label);
  EXPECT_EQ(label->find("Label"), nullptr) << "a node's find looks at descendants only";
  // The tagged nodes come depth-first: the Label deep inside Window precedes Other, the canvas's
  // second child, although it lies lower in the tree.
  EXPECT_THAT(scene.findWithTag("Sound"), ElementsAre(label, canvas->child(1)));
  // The canvas has two children, so an index past the end gives null.
  EXPECT_EQ(canvas->child(5), nullptr);
}

TEST_F(SceneTreeTest, ShownNeedsEveryAncestorActive) {
  window->setActive(false);
  EXPECT_TRUE(label->activeSelf());
  EXPECT_FALSE(label->shown());
  EXPECT_TRUE(otherLabel->shown());
  window->setActive(true);
  EXPECT_TRUE(label->shown());
}

TEST_F(SceneTreeTest, ShownFollowsMovesAndCopiesIntoAndOutOfHiddenSubtrees) {
  window->setActive(false);
  // The last argument sets the copy's own active flag. Window is inactive here, yet its copy is
  // shown because true was passed.
  Node& copy = scene.instantiate(*window, canvas, true);
  EXPECT_TRUE(copy.findPath("Panel/Label")->shown()) << "the copy's own flag is given";
  Node& hiddenCopy = scene.instantiate(*panel, &copy, false);
  EXPECT_FALSE(hiddenCopy.find("Label")->shown());
  // Without the flag argument the copy has the active flag of otherLabel, so only its hidden
  // parent keeps it from being shown.
  Node& underHidden = scene.instantiate(*otherLabel, window);
  EXPECT_TRUE(underHidden.activeSelf());
  EXPECT_FALSE(underHidden.shown()) << "copied under a hidden parent";
  Node& fresh = scene.createNode("Fresh", panel);
  EXPECT_FALSE(fresh.shown()) << "made under a hidden parent";
  // Moving Panel from the hidden Window to the visible Other shows its whole subtree at once,
  // including the node made while it was hidden; underHidden stays behind in Window.
  panel->setParent(canvas->child(1));
  EXPECT_TRUE(label->shown());
  EXPECT_TRUE(fresh.shown());
  EXPECT_FALSE(underHidden.shown());
  canvas->setActive(false);
  EXPECT_FALSE(label->shown());
  EXPECT_FALSE(hiddenCopy.find("Label")->shown());
  // The node's own flag changes while an ancestor is hidden. Nothing shows yet, but the flag must
  // be remembered for when the canvas returns.
  hiddenCopy.setActive(true);
  EXPECT_FALSE(hiddenCopy.find("Label")->shown()) << "the canvas above is still hidden";
  canvas->setActive(true);
  EXPECT_TRUE(hiddenCopy.find("Label")->shown());
  EXPECT_FALSE(underHidden.shown());
  window->setActive(true);
  EXPECT_TRUE(underHidden.shown());
}

TEST_F(SceneTreeTest, ReparentKeepsTheScenePositionAndRefusesCycles) {
  window->setPosition({10, 20, 0});
  panel->setPosition({1, 2, 0});
  // Window and Panel offsets add up to (11, 22, 0). Other stands at the origin, so after the move
  // the label's local position equals this value as well, which the last check relies on.
  const Vec3 before = label->worldPosition();
  EXPECT_TRUE(label->setParent(canvas->child(1)));
  EXPECT_EQ(label->worldPosition(), before);
  EXPECT_EQ(label->parent(), canvas->child(1));
  // A refused move returns false. A node counts as its own descendant here, as the next check
  // shows.
  EXPECT_FALSE(window->setParent(panel)) << "a node cannot go under its own descendant";
  EXPECT_FALSE(window->setParent(window));
  EXPECT_TRUE(label->setParent(panel, /*worldPositionStays=*/false));
  EXPECT_EQ(label->position(), before) << "without worldPositionStays the local position stays";
}

TEST_F(SceneTreeTest, InstantiateCopiesPartsAndChildrenWithNewIds) {
  panel->addImage().setPicture("Buy_on");
  // Passing false hides only the copy; the look-ups below still search inside an inactive subtree.
  Node& copy = scene.instantiate(*window, canvas, false);
  EXPECT_NE(copy.id(), window->id());
  EXPECT_FALSE(copy.activeSelf());
  Node* copiedLabel = copy.findPath("Panel/Label");
  ASSERT_NE(copiedLabel, nullptr);
  EXPECT_NE(copiedLabel, label);
  EXPECT_EQ(copiedLabel->label()->text(), "12");
  EXPECT_EQ(copiedLabel->tag(), "Sound");
  EXPECT_EQ(copy.find("Panel")->image()->picture(), "Buy_on");
  copiedLabel->label()->setText("13");
  EXPECT_EQ(label->label()->text(), "12") << "the copy does not share the original's parts";
}

TEST_F(SceneTreeTest, CopiedButtonsPointAtTheCopyWhenTheyPointedIntoTheOriginal) {
  Button& button = panel->addButton();
  // Window is the root of the copied subtree and the label lies inside it, so both the target and
  // the node argument must be redirected to their copies. The canvas lies above Window and must
  // stay as it is.
  button.bind(*window, "Window.Close", {label});
  button.bind(*canvas, "Canvas.Other");
  Node& copy = scene.instantiate(*window);
  const Button* copied = copy.find("Panel")->button();
  ASSERT_EQ(copied->bindings().size(), 2u);
  EXPECT_EQ(copied->bindings()[0].target, copy.id());
  EXPECT_EQ(copied->bindings()[0].nodeArgs[0], copy.findPath("Panel/Label")->id());
  EXPECT_EQ(copied->bindings()[1].target, canvas->id()) << "outside references are kept";
}

TEST_F(SceneTreeTest, AnIdleFrameHasNoChanges) {
  (void)scene.drainChanges();
  scene.frame(0.1f);
  EXPECT_FALSE(scene.hasChanges());
  EXPECT_TRUE(scene.drainChanges().empty());
  label->label()->setText("12");  // the same text
  // The label was never moved, so its position is already zero.
  label->setPosition({});
  label->setActive(true);
  EXPECT_TRUE(scene.drainChanges().empty()) << "setting a value it already has is no change";
}

TEST_F(SceneTreeTest, ChangesAreGroupedPerNodeAndDrainedOnce) {
  (void)scene.drainChanges();
  label->label()->setText("13");
  label->setScale({0, 0, 1});
  panel->setActive(false);
  // The label already has an entry, so this second text change adds neither a new entry nor a new
  // place in the order: the label stays before Panel. Hiding Panel also hides the label, yet the
  // label's entry gets no active flag.
  label->label()->setText("14");
  ChangeList changes = scene.drainChanges();
  ASSERT_EQ(changes.changes.size(), 2u);
  EXPECT_EQ(changes.changes[0].id, label->id());
  EXPECT_EQ(changes.changes[0].groups, kChangeText | kChangeTransform);
  EXPECT_EQ(changes.changes[1].id, panel->id());
  EXPECT_EQ(changes.changes[1].groups, static_cast<std::uint32_t>(kChangeActive));
  EXPECT_TRUE(scene.drainChanges().empty());
}

TEST_F(SceneTreeTest, CreatedNodesComeParentsFirstAndDestroyedOnesAreListed) {
  (void)scene.drainChanges();
  Node& a = scene.createNode("A");
  Node& b = scene.createNode("B");
  a.setParent(&b);  // made before its new parent
  a.addLabel().setText("x");
  // The ids are read now because the nodes are gone after the next frame.
  const NodeId windowId = window->id();
  const NodeId panelId = panel->id();
  const NodeId labelId = label->id();
  window->destroy();
  Node& gone = scene.createNode("Gone");
  gone.destroy();
  scene.frame(0.1f);
  ChangeList changes = scene.drainChanges();
  EXPECT_THAT(changes.created, ElementsAre(b.id(), a.id()));
  EXPECT_THAT(changes.changes, IsEmpty()) << "a new node is sent whole, not as changes";
  EXPECT_THAT(changes.destroyed, ElementsAre(windowId, panelId, labelId))
      << "a node made and removed between two drains is never mentioned";
}

// Four nodes change in the order otherLabel, label, panel, canvas. Destroying Window drops the
// middle two, so the canvas moves from fourth to second place.
TEST_F(SceneTreeTest, ChangesOfARemovedSubtreeAreDroppedAndTheOthersKeepTheirOrder) {
  (void)scene.drainChanges();
  otherLabel->setName("First");
  label->label()->setText("13");
  panel->setActive(false);
  canvas->setPosition({1, 0, 0});
  window->destroy();
  scene.frame(0.1f);
  // A change after the removal must still join the node's existing entry, so name and style end up
  // in one record.
  otherLabel->setStyle("late");
  ChangeList changes = scene.drainChanges();
  ASSERT_EQ(changes.changes.size(), 2u);
  EXPECT_EQ(changes.changes[0].id, otherLabel->id());
  EXPECT_EQ(changes.changes[0].groups, kChangeName | kChangeStyle);
  EXPECT_EQ(changes.changes[1].id, canvas->id());
  EXPECT_EQ(changes.destroyed.size(), 3u);
  otherLabel->setName("Again");
  changes = scene.drainChanges();
  ASSERT_EQ(changes.changes.size(), 1u);
  // Only the name is listed: the style flag from the drained entry must not carry over.
  EXPECT_EQ(changes.changes[0].groups, static_cast<std::uint32_t>(kChangeName));
}

TEST_F(SceneTreeTest, ScaleZeroAncestorMeansNoSize) {
  window->setScale({0, 0, 0});
  // Shown depends on active flags alone; a zero scale on an ancestor is seen only by hasSize.
  EXPECT_TRUE(label->shown());
  EXPECT_FALSE(label->hasSize());
  EXPECT_TRUE(otherLabel->hasSize());
}

}  // namespace
}  // namespace tt::testing
