// Hook order: creation for the whole scene (the manager first), then shown,
// then Start before the first Update; shown and hidden again as the tree changes.

#include <gtest/gtest.h>

#include "SceneFixture.h"

namespace tt::testing {
namespace {

using ::testing::ElementsAre;

// Asks to be created first by class, through the static flag. The test puts it on the last node of
// the scene, so nothing but the flag can bring it to the front.
class Manager : public Recorder {
 public:
  static constexpr bool createFirst = true;
  using Recorder::Recorder;
};

using HooksTest = SceneTest;

TEST_F(HooksTest, LoadCreatesEverythingManagerFirstThenShowsThenStartsBeforeUpdate) {
  scene.load([&](Scene& s) {
    Node& a = s.createNode("A");
    a.addComponent<Recorder>(journal, "a");
    Node& b = s.createNode("B", &a);
    b.addComponent<Recorder>(journal, "b");
    Node& hidden = s.createNode("Hidden");
    // Hidden before the component is added, so the component has never been shown when the load
    // ends.
    hidden.setActive(false);
    hidden.addComponent<Recorder>(journal, "hidden");
    s.createNode("Camera").addComponent<Manager>(journal, "manager");
    EXPECT_TRUE(journal.empty()) << "no hook runs while the scene is being built";
  });
  // Creation runs in two passes over the scene: every Awake comes before the first OnEnable, so a
  // component may rely on the others being awake once it is shown. The hidden one gets Awake only.
  EXPECT_THAT(journal, ElementsAre("manager.Awake", "a.Awake", "b.Awake", "hidden.Awake", "manager.OnEnable",
                                   "a.OnEnable", "b.OnEnable"));
  journal.clear();
  scene.frame(0.1f);
  // Being created first moves the manager ahead for Awake, OnEnable and Start, but not for Update,
  // which keeps tree order; Camera is the last node, so its Update comes last.
  EXPECT_THAT(journal, ElementsAre("manager.Start", "a.Start", "b.Start", "a.Update", "b.Update", "manager.Update"));
  journal.clear();
  scene.frame(0.1f);
  EXPECT_THAT(journal, ElementsAre("a.Update", "b.Update", "manager.Update"));
}

TEST_F(HooksTest, MarkCreateFirstMakesAnyComponentTheFirst) {
  scene.load([&](Scene& s) {
    s.createNode("A").addComponent<Recorder>(journal, "a");
    // Does for a single component what createFirst does for a class. B is second in the tree, yet
    // b leads in both the Awake and the OnEnable pass.
    s.markCreateFirst(s.createNode("B").addComponent<Recorder>(journal, "b"));
  });
  EXPECT_THAT(journal, ElementsAre("b.Awake", "a.Awake", "b.OnEnable", "a.OnEnable"));
}

TEST_F(HooksTest, HidingAndShowingAgainRunsOnDisableAndOnEnableButStartOnlyOnce) {
  Node* parent = nullptr;
  scene.load([&](Scene& s) {
    parent = &s.createNode("Parent");
    s.createNode("Child", parent).addComponent<Recorder>(journal, "c");
  });
  // Uses up the one Start before the journal is cleared, so a second Start would show in the
  // checks below.
  scene.frame(0.1f);
  journal.clear();
  // OnDisable runs inside this call, not in the next frame: the journal is checked before any
  // frame is run.
  parent->setActive(false);
  EXPECT_THAT(journal, ElementsAre("c.OnDisable")) << "an ancestor hiding hides the child at once";
  scene.frame(0.1f);
  EXPECT_THAT(journal, ElementsAre("c.OnDisable")) << "no Update while hidden";
  parent->setActive(true);
  scene.frame(0.1f);
  EXPECT_THAT(journal, ElementsAre("c.OnDisable", "c.OnEnable", "c.Update"));
}

TEST_F(HooksTest, ComponentFirstShownLaterStartsOnlyThen) {
  Node* hidden = nullptr;
  scene.load([&](Scene& s) {
    hidden = &s.createNode("Hidden");
    hidden->setActive(false);
    hidden->addComponent<Recorder>(journal, "h");
  });
  // Being hidden holds back Start as well as Update, however many frames pass; Awake already came
  // with the load.
  frames(3);
  EXPECT_THAT(journal, ElementsAre("h.Awake"));
  hidden->setActive(true);
  scene.frame(0.1f);
  EXPECT_THAT(journal, ElementsAre("h.Awake", "h.OnEnable", "h.Start", "h.Update"));
}

TEST_F(HooksTest, ComponentsAddedOrCopiedLaterGetAwakeAndOnEnableAtOnceAndStartNextFrame) {
  // Nothing is built here, so the components below arrive after the load is over and their first
  // two hooks run inside addComponent and instantiate.
  scene.load([](Scene&) {});
  Node& node = scene.createNode("Late");
  node.addComponent<Recorder>(journal, "late");
  EXPECT_THAT(journal, ElementsAre("late.Awake", "late.OnEnable"));
  // The copy's Recorder keeps the name and the journal of the original, so its hooks appear as the
  // same lines a second time.
  Node& copy = scene.instantiate(node);
  EXPECT_THAT(journal, ElementsAre("late.Awake", "late.OnEnable", "late.Awake", "late.OnEnable"));
  journal.clear();
  scene.frame(0.1f);
  // Both Starts come before either Update, so a component can count on its peers having started,
  // even those added since the last frame.
  EXPECT_THAT(journal, ElementsAre("late.Start", "late.Start", "late.Update", "late.Update"));
  EXPECT_NE(copy.getComponent<Recorder>(), node.getComponent<Recorder>());
}

TEST_F(HooksTest, DisablingTheComponentItselfRunsOnDisableAndStopsUpdate) {
  Recorder* r = nullptr;
  scene.load([&](Scene& s) { r = &s.createNode("A").addComponent<Recorder>(journal, "a"); });
  scene.frame(0.1f);
  journal.clear();
  // Switches off the component while its node stays active. The frame in between adds nothing to
  // the journal, and switching on again does not repeat Start.
  r->setEnabled(false);
  scene.frame(0.1f);
  r->setEnabled(true);
  EXPECT_THAT(journal, ElementsAre("a.OnDisable", "a.OnEnable"));
}

TEST_F(HooksTest, DestroyIsDeferredToTheEndOfTheFrameAndRunsOnDisableThenOnDestroy) {
  Node* doomed = nullptr;
  scene.load([&](Scene& s) {
    doomed = &s.createNode("Doomed");
    s.createNode("Child", doomed).addComponent<Recorder>(journal, "child");
  });
  scene.frame(0.1f);
  journal.clear();
  // Taken while the node still exists: after the frame the pointer is stale, and only the id can
  // be used to ask whether the node is gone.
  const NodeId id = doomed->id();
  doomed->destroy();
  EXPECT_EQ(scene.node(id), doomed) << "still there until the frame ends";
  EXPECT_TRUE(journal.empty());
  scene.frame(0.1f);
  // The node lives through its last frame as usual, so the child still gets an Update before it is
  // taken down, and destroying the parent takes the child along.
  EXPECT_THAT(journal, ElementsAre("child.Update", "child.OnDisable", "child.OnDestroy"));
  EXPECT_EQ(scene.node(id), nullptr);
  EXPECT_EQ(scene.find("Child"), nullptr);
}

// A component that hides its own node from Update, and one that destroys it.
class SelfHider : public Component {
 public:
  int updates = 0;
  void Update(float) override {
    ++updates;
    // Hides the node while the frame is still going through the components to update. The count is
    // raised first, so a further Update in a later frame would make it 2.
    node().setActive(false);
  }
};

class SelfDestroyer : public Component {
 public:
  // Static because the component no longer exists when the test reads the count.
  static inline int destroyed = 0;
  // Removal waits for the end of the frame, so this object stays valid until its Update has
  // returned.
  void Update(float) override { node().destroy(); }
  void OnDestroy() override { ++destroyed; }
};

TEST_F(HooksTest, AComponentMayHideOrDestroyItsOwnNodeFromAHook) {
  SelfHider* hider = nullptr;
  scene.load([&](Scene& s) {
    hider = &s.createNode("Hider").addComponent<SelfHider>();
    s.createNode("Destroyer").addComponent<SelfDestroyer>();
  });
  // A static count survives from one test run to the next in the same process, so it is reset
  // before the frames.
  SelfDestroyer::destroyed = 0;
  frames(3);
  EXPECT_EQ(hider->updates, 1);
  EXPECT_FALSE(hider->node().activeSelf());
  EXPECT_EQ(scene.find("Destroyer"), nullptr);
  EXPECT_EQ(SelfDestroyer::destroyed, 1);
}

// Toggles its own node while being removed, which must not show it again.
class Toggler : public Recorder {
 public:
  using Recorder::Recorder;
  void OnDisable() override {
    // Recorded before the node is toggled, so hooks set off by the toggling would appear after
    // this entry.
    Recorder::OnDisable();
    node().setActive(false);
    node().setActive(true);
  }
};

TEST_F(HooksTest, AComponentBeingRemovedIsNotShownAgainByItsOwnHooks) {
  Node* node = nullptr;
  scene.load([&](Scene& s) {
    node = &s.createNode("N");
    node->addComponent<Toggler>(journal, "t");
  });
  journal.clear();
  // Destroyed before its first frame, yet Start and Update still run in that frame, because the
  // removal comes at its end.
  node->destroy();
  scene.frame(0.1f);
  // One OnDisable and no OnEnable: toggling the node during removal neither shows it nor calls
  // OnDisable again.
  EXPECT_THAT(journal, ElementsAre("t.Start", "t.Update", "t.OnDisable", "t.OnDestroy"));
}

TEST_F(HooksTest, ReparentingUnderAHiddenNodeHidesTheComponent) {
  Node* hidden = nullptr;
  Node* moving = nullptr;
  scene.load([&](Scene& s) {
    hidden = &s.createNode("Hidden");
    hidden->setActive(false);
    moving = &s.createNode("Moving");
    moving->addComponent<Recorder>(journal, "m");
  });
  journal.clear();
  // The node's own active flag is untouched; the new parent alone decides. Moving it back to the
  // top level shows it again, without a second Awake.
  moving->setParent(hidden);
  moving->setParent(nullptr);
  EXPECT_THAT(journal, ElementsAre("m.OnDisable", "m.OnEnable"));
}

// The frame keeps its own list of the components with an Update: it must follow
// the tree through moves, new and removed components.
TEST_F(HooksTest, UpdateOrderFollowsTheTreeThroughMovesAdditionsAndRemovals) {
  Node* a = nullptr;
  Node* b = nullptr;
  Node* c = nullptr;
  scene.load([&](Scene& s) {
    a = &s.createNode("A");
    a->addComponent<Recorder>(journal, "a");
    b = &s.createNode("B");
    b->addComponent<Recorder>(journal, "b");
    c = &s.createNode("C");
    c->addComponent<Recorder>(journal, "c");
  });
  scene.frame(0.1f);
  // Returns a copy of the journal with the lines of exactly one frame, since it clears the older
  // ones first.
  auto updatesOfOneFrame = [&] {
    journal.clear();
    scene.frame(0.1f);
    return journal;
  };
  c->setSiblingIndex(0);
  EXPECT_THAT(updatesOfOneFrame(), ElementsAre("c.Update", "a.Update", "b.Update"));
  // Update order is depth first with the parent before its children, so c moves from the front to
  // just behind b.
  c->setParent(b);
  EXPECT_THAT(updatesOfOneFrame(), ElementsAre("a.Update", "b.Update", "c.Update"));
  b->setParent(a);
  a->setSiblingIndex(2);  // a (with b and c below it) after the new node
  Node& late = scene.createNode("Late");
  late.setSiblingIndex(0);
  // Added after the node has moved to the front, so the component must take its place by tree
  // position and not by age: it starts and updates ahead of a in the same frame.
  late.addComponent<Recorder>(journal, "late");
  EXPECT_THAT(updatesOfOneFrame(), ElementsAre("late.Start", "late.Update", "a.Update", "b.Update", "c.Update"));
  b->destroy();
  // c goes with its parent b. Both still update in this frame, then b gets both of its removal
  // hooks before c gets its own.
  EXPECT_THAT(updatesOfOneFrame(), ElementsAre("late.Update", "a.Update", "b.Update", "c.Update", "b.OnDisable",
                                               "b.OnDestroy", "c.OnDisable", "c.OnDestroy"));
  EXPECT_THAT(updatesOfOneFrame(), ElementsAre("late.Update", "a.Update"));
}

// Shows or hides another node from its Update.
class Switcher : public Recorder {
 public:
  // Takes the caller's pointer by reference and keeps its address, because the target node is
  // created after the switcher. The pointer must be set, and still exist, by the time armed is
  // true.
  Switcher(std::vector<std::string>& journal, Node*& target, bool show)
      : Recorder(journal, "switcher"), target_(&target), show_(show) {}
  void Update(float dt) override {
    Recorder::Update(dt);
    // Stays idle until the test sets armed, so the first frame can start both components
    // undisturbed.
    if (armed) (*target_)->setActive(show_);
  }
  bool armed = false;

 private:
  Node** target_;
  bool show_;
};

TEST_F(HooksTest, ANodeShownDuringThePassWaitsForTheNextFrameAndOneHiddenIsSkippedAtOnce) {
  for (const bool show : {true, false}) {
    SCOPED_TRACE(show ? "shown by an earlier Update" : "hidden by an earlier Update");
    // Removes what the previous round's scene wrote to the journal when it was destroyed at the
    // end of the loop body.
    journal.clear();
    Scene local(headless.services);
    Node* target = nullptr;
    Switcher* switcher = nullptr;
    local.load([&](Scene& s) {
      // Created before the target, so its Update runs earlier in the same pass and the target's
      // turn is still to come.
      switcher = &s.createNode("Switcher").addComponent<Switcher>(journal, target, show);
      target = &s.createNode("Target");
      target->addComponent<Recorder>(journal, "t");
    });
    local.frame(0.1f);  // both started
    // Puts the target in the state opposite to the one the switcher will set, so the switch is a
    // real change; the lines this causes are cleared below.
    target->setActive(!show);
    switcher->armed = true;
    journal.clear();
    local.frame(0.1f);
    if (show) {
      // The target gets OnEnable at once but no Update in this pass, although its place in the
      // order comes later.
      EXPECT_THAT(journal, ElementsAre("switcher.Update", "t.OnEnable"));
    } else {
      EXPECT_THAT(journal, ElementsAre("switcher.Update", "t.OnDisable"));
    }
    journal.clear();
    local.frame(0.1f);
    if (show) {
      // Update without Start, because the target had already started in the first frame.
      EXPECT_THAT(journal, ElementsAre("switcher.Update", "t.Update"));
    } else {
      EXPECT_THAT(journal, ElementsAre("switcher.Update"));
    }
    journal.clear();
  }
}

// Update comes from a base class: the class itself declares none.
class InheritsUpdate : public Recorder {
 public:
  using Recorder::Recorder;
};

// Has no Update and writes nothing; it sits on the same node as the inheriting component, so the
// two must be told apart one by one.
class NoUpdate : public Component {};

TEST_F(HooksTest, AnUpdateInheritedFromABaseClassRunsAndCopiesKeepIt) {
  Node* holder = nullptr;
  scene.load([&](Scene& s) {
    holder = &s.createNode("Holder");
    holder->addComponent<NoUpdate>();
    holder->addComponent<InheritsUpdate>(journal, "inherited");
  });
  scene.instantiate(*holder);
  journal.clear();
  frames(2);
  // Two components, the original and the copy, over two frames: two Starts in the first frame and
  // 2 x 2 = 4 Updates.
  EXPECT_THAT(journal, ElementsAre("inherited.Start", "inherited.Start", "inherited.Update", "inherited.Update",
                                   "inherited.Update", "inherited.Update"));
}

TEST_F(HooksTest, DestroyingTheSceneRunsOnDisableAndOnDestroyForEveryComponent) {
  {
    // The inner block ends this scene's life while the journal, a member of the fixture, is still
    // there to be written to.
    Scene temporary(headless.services);
    temporary.load([&](Scene& s) {
      s.createNode("A").addComponent<Recorder>(journal, "a");
      Node& hidden = s.createNode("Hidden");
      hidden.setActive(false);
      hidden.addComponent<Recorder>(journal, "h");
    });
    journal.clear();
  }
  // The hidden component was never shown, so it gets OnDestroy without OnDisable. The check leaves
  // the order between components open.
  EXPECT_THAT(journal, ::testing::UnorderedElementsAre("a.OnDisable", "a.OnDestroy", "h.OnDestroy"));
}

}  // namespace
}  // namespace tt::testing
