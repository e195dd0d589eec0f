// Timed sequences: waits, order, stopping, and that none outlives its owner.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneFixture.h"

namespace tt::testing {
namespace {

using ::testing::ElementsAre;

// Counts the sequence frames alive: a local of this type lives in each.
struct Alive {
  // Shared by all tests in the process, so SetUp resets it.
  static inline int count = 0;
  Alive() { ++count; }
  ~Alive() { --count; }
  // A copy would run the destructor without having counted up, and the count would drift.
  Alive(const Alive&) = delete;
};

// Supplies the coroutines the tests run; each writes to the journal with the frame count, so an
// entry such as "s0@6" tells both the step and the frame it resumed in. The names are taken by
// value so that every coroutine frame holds its own string: a reference to the caller's temporary
// would dangle after the first wait.
class Stepper : public Component {
 public:
  // Must be set before a sequence writes; each test that adds another Stepper sets it by hand.
  std::vector<std::string>* journal = nullptr;

  Sequence Steps(std::string name, float seconds, int steps) {
    Alive alive;
    for (int i = 0; i < steps; ++i) {
      co_await wait(seconds);
      journal->push_back(name + std::to_string(i) + "@" + std::to_string(scene().frameCount()));
    }
  }
  Sequence Frames(std::string name, int frames) {
    Alive alive;
    for (int i = 0; i < frames; ++i) {
      co_await nextFrame();
      journal->push_back(name + "@" + std::to_string(scene().frameCount()));
    }
  }
  Sequence Inner(std::string name) {
    Alive alive;
    journal->push_back(name + ">");
    co_await wait(0.2f);
    journal->push_back(name + "<@" + std::to_string(scene().frameCount()));
  }
  Sequence Outer() {
    Alive alive;
    co_await Inner("a");
    co_await Inner("b");
    journal->push_back("outer@" + std::to_string(scene().frameCount()));
  }
  // Stopping from inside does not cut the running step short. It goes on to its next wait and is
  // ended there, so the first entry is written and the second is not.
  Sequence StopsItself() {
    Alive alive;
    co_await nextFrame();
    StopAllCoroutines();
    journal->push_back("after stop, same step");
    co_await nextFrame();
    journal->push_back("never");
  }
  Sequence HidesOwnNode() {
    Alive alive;
    co_await nextFrame();
    node().setActive(false);
    co_await nextFrame();
    journal->push_back("never");
  }
};

class SequenceTest : public SceneTest {
 protected:
  Stepper* stepper = nullptr;
  void SetUp() override {
    Alive::count = 0;
    scene.load([this](Scene& s) { stepper = &s.createNode("Owner").addComponent<Stepper>(); });
    stepper->journal = &journal;
  }
  // This runs while the scene still exists, so frames must have been freed by the sequences ending
  // or being stopped, not by the scene's teardown.
  void TearDown() override { EXPECT_EQ(Alive::count, 0) << "every sequence frame is freed"; }
};

TEST_F(SequenceTest, WaitResumesOnTheFirstFrameAtOrPastItsTime) {
  scene.frame(0.1f);  // frame 1: started from a hook, time 0.1
  // Started at 0.1 s, the first wait is due at 0.6 s, in frame 6, and the second counts from there
  // to 1.1 s, in frame 11.
  stepper->StartCoroutine(stepper->Steps("s", 0.5f, 2));
  frames(10);
  EXPECT_THAT(journal, ElementsAre("s0@6", "s1@11"));
}

TEST_F(SequenceTest, WaitZeroAndNextFrameResumeInTheNextFrame) {
  stepper->StartCoroutine(stepper->Steps("z", 0, 1));
  // A zero wait still gives up the current step, so neither sequence writes before the first
  // frame.
  stepper->StartCoroutine(stepper->Frames("f", 2));
  scene.frame(0.1f);
  scene.frame(0.1f);
  EXPECT_THAT(journal, ElementsAre("z0@1", "f@1", "f@2"));
}

TEST_F(SequenceTest, DueSequencesResumeInTheOrderTheyStarted) {
  stepper->StartCoroutine(stepper->Steps("late", 0.3f, 1));
  stepper->StartCoroutine(stepper->Steps("early", 0.1f, 1));
  // It falls due in frame 3 together with "late", and comes second because it was started later.
  stepper->StartCoroutine(stepper->Steps("same", 0.3f, 1));
  frames(3);
  EXPECT_THAT(journal, ElementsAre("early0@1", "late0@3", "same0@3"));
}

TEST_F(SequenceTest, StopOneLeavesTheOthers) {
  SequenceHandle a = stepper->StartCoroutine(stepper->Steps("a", 0.1f, 3));
  stepper->StartCoroutine(stepper->Steps("b", 0.1f, 3));
  scene.frame(0.1f);
  stepper->StopCoroutine(a);
  EXPECT_FALSE(scene.sequences().running(a));
  // The one left is the frame of "b"; no further scene frame is needed to free "a".
  EXPECT_EQ(Alive::count, 1) << "the stopped sequence's frame is freed at once";
  frames(2);
  EXPECT_THAT(journal, ElementsAre("a0@1", "b0@1", "b1@2", "b2@3"));
  stepper->StopCoroutine(a);  // stopping again is harmless
}

TEST_F(SequenceTest, StopAllStopsOnlyTheOwnersSequences) {
  Stepper& other = scene.createNode("Other").addComponent<Stepper>();
  other.journal = &journal;
  stepper->StartCoroutine(stepper->Steps("mine", 0.1f, 3));
  stepper->StartCoroutine(stepper->Frames("mine-f", 3));
  other.StartCoroutine(other.Steps("theirs", 0.1f, 1));
  // Called before any frame has run, so neither of the owner's sequences gets to write. The other
  // Stepper shares the journal but is a different owner.
  stepper->StopAllCoroutines();
  frames(2);
  EXPECT_THAT(journal, ElementsAre("theirs0@1"));
}

TEST_F(SequenceTest, OwnerDestroyedMidWaitFreesTheSequence) {
  stepper->StartCoroutine(stepper->Steps("s", 1, 5));
  stepper->StartCoroutine(stepper->Outer());
  scene.frame(0.1f);
  EXPECT_GT(Alive::count, 0);
  // Only marks the node. In frame 2, at 0.2 s, the first Inner is still due, finishes and lets
  // Outer begin the second, and then the node is removed with all its sequences.
  stepper->node().destroy();
  scene.frame(0.1f);
  EXPECT_EQ(Alive::count, 0);
  EXPECT_EQ(scene.sequences().count(), 0u);
  frames(20);
  EXPECT_THAT(journal, ElementsAre("a>", "a<@2", "b>"))
      << "the node goes at the end of the frame, after that frame's due steps";
}

TEST_F(SequenceTest, HidingTheOwnerStopsItsSequencesAndAHiddenOwnerCannotStartOne) {
  Node& parent = scene.createNode("Parent");
  stepper->node().setParent(&parent);
  stepper->StartCoroutine(stepper->Steps("s", 0.1f, 5));
  scene.frame(0.1f);
  // Hiding an ancestor is enough: the owner's own flag stays set, but it is no longer shown.
  parent.setActive(false);
  EXPECT_EQ(scene.sequences().countOf(stepper), 0u);
  // The refused call has already created a coroutine object, which must be freed too; TearDown
  // would notice a leftover count.
  EXPECT_FALSE(stepper->StartCoroutine(stepper->Steps("refused", 0.1f, 1)));
  EXPECT_EQ(headless.log.countContaining("not started"), 1u);
  parent.setActive(true);
  frames(3);
  EXPECT_THAT(journal, ElementsAre("s0@1")) << "shown again, the sequence does not come back";
}

TEST_F(SequenceTest, AwaitedSequencesRunInLineAndTheOuterGoesOnAfterThem) {
  stepper->StartCoroutine(stepper->Outer());
  EXPECT_THAT(journal, ElementsAre("a>")) << "a sequence runs at once up to its first wait";
  // The first Inner ends in frame 2 and the second begins in that same frame, so its 0.2 s are
  // over in frame 4, where Outer also writes its last entry without waiting another frame.
  frames(5);
  EXPECT_THAT(journal, ElementsAre("a>", "a<@2", "b>", "b<@4", "outer@4"));
  EXPECT_EQ(scene.sequences().count(), 0u);
}

TEST_F(SequenceTest, ASequenceMayStopItselfOrHideItsOwnNode) {
  stepper->StartCoroutine(stepper->StopsItself());
  frames(3);
  EXPECT_THAT(journal, ElementsAre("after stop, same step"));
  Stepper& hider = scene.createNode("Hider").addComponent<Stepper>();
  hider.journal = &journal;
  hider.StartCoroutine(hider.HidesOwnNode());
  frames(3);
  EXPECT_THAT(journal, ElementsAre("after stop, same step"));
  EXPECT_EQ(scene.sequences().count(), 0u);
}

TEST_F(SequenceTest, WaitUntilAndRealtime) {
  bool ready = false;
  struct Waiter : Component {
    // Both pointers are used after waits, so what they point to must outlive the sequence.
    Sequence Run(bool* ready, std::vector<std::string>* journal) {
      co_await waitUntil([ready] { return *ready; });
      journal->push_back("ready@" + std::to_string(scene().frameCount()));
      co_await waitRealtime(1);
      journal->push_back("real@" + std::to_string(scene().frameCount()));
    }
  };
  Waiter& waiter = scene.createNode("Waiter").addComponent<Waiter>();
  waiter.StartCoroutine(waiter.Run(&ready, &journal));
  frames(2);
  ready = true;
  scene.frame(0.1f);
  // Frame 4 adds only 0.1 s of scene time, so a wait of one second can end there only by the real
  // clock.
  headless.clock.advance(1);  // real time passes without frames
  scene.frame(0.1f);
  EXPECT_THAT(journal, ElementsAre("ready@3", "real@4"));
}

}  // namespace
}  // namespace tt::testing
