// The effects: the reward burst's timing and flight (or fade, with reduced
// motion), a card's pop-in and its sound, the looped stars, light and
// background the page plays, the motion choice and the frame-rate label.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../platform/SceneFixture.h"
#include "../support/GameHarness.h"
#include "platform/pool/GameObjectPool.h"
#include "presentation/FPSDisplay3D.h"
#include "presentation/Motion.h"
#include "presentation/MotionMark.h"
#include "presentation/MoveBackground.h"
#include "presentation/PoliceLight.h"
#include "presentation/ScaleOnEnabled.h"
#include "presentation/StarSize.h"
#include "state/Keys.h"

namespace tt::testing {
namespace {

using presentation::FPSDisplay3D;
using presentation::MoveBackground;
using presentation::PoliceLight;
using presentation::StarSize;
namespace keys = state::keys;

// ---- The reward burst, in the whole game.

struct Spawned {
  // Seconds of scene time since the burst began.
  double at;
  // Icons return to the pool after their flight, so what is read from this node later is its state
  // then. The position is kept separately for that reason.
  Node* object;
  Vec3 position;  // where it was when it appeared
};

// The parameter is true for reduced motion. The suite runs on the whole game because the burst
// uses its canvas, its pool and its coroutines.
class BurstTest : public ::testing::TestWithParam<bool> {
 protected:
  GameHarness game;
  // Five frames to a tenth of a second. A spawn can be noticed up to one step late, and the
  // tolerances below are built from this value.
  static constexpr float kStep = 0.02f;

  // Runs a burst from (0, -100) to (50, 200) and notes each object it spawns.
  std::vector<Spawned> burst(std::string amount) {
    GamesManager& manager = game.manager();
    Node& from = game.scene().createNode("Burst_from", manager.canvas);
    Node& to = game.scene().createNode("Burst_to", manager.canvas);
    from.setWorldPosition({0, -100, 0});
    to.setWorldPosition({50, 200, 0});
    std::vector<Spawned> seen;
    const double start = game.scene().time();
    // Cleared so that an object left by an earlier burst is not taken for the first one of this
    // run.
    manager.tempFlyObj = nullptr;
    manager.StartCoroutine(manager.CreateFlyObject(manager.fly_oi, &from, &to, std::move(amount)));
    Node* last = nullptr;
    // 120 steps make 2.4 s, which covers the amount at 0.5 s and the one-second life of the last
    // icon, started at 0.4 s.
    for (int i = 0; i < 120; ++i) {
      // A spawn shows as a change of tempFlyObj. The check comes before the frame, so the first
      // icon, made as the coroutine starts, is noted at time 0 and before it has moved.
      if (manager.tempFlyObj != last) {
        last = manager.tempFlyObj;
        seen.push_back({game.scene().time() - start, last, last->worldPosition()});
      }
      game.frames(1, kStep);
    }
    return seen;
  }
};

TEST_P(BurstTest, FiveIconsATenthApartThenTheAmountAtTheCounterWithOrWithoutMotion) {
  const bool reduced = GetParam();
  // A stored 1 asks for reduced motion and 2 for full motion. Either outranks the device setting,
  // so the result does not depend on the device.
  game.store().setInt(keys::kReducedMotion, reduced ? 1 : 2);
  const std::vector<Spawned> seen = burst("1.5K");
  ASSERT_EQ(seen.size(), 6u);
  for (int i = 0; i < 5; ++i) {
    const Spawned& icon = seen[static_cast<std::size_t>(i)];
    // The centre and the tolerance are both half a step, which accepts times from 0.1 * i to one
    // step later. Icon 3 may appear from 0.30 to 0.32 s, with a millisecond to spare on either
    // side for rounding.
    EXPECT_NEAR(icon.at, 0.1 * i + kStep / 2, kStep / 2 + 1e-3) << "icon " << i;
    // rfind with position 0 matches at the start of the name alone, so this is a prefix test that
    // allows for a suffix.
    EXPECT_EQ(icon.object->name().rfind("Fly_oi", 0), 0u) << icon.object->name();
    EXPECT_FLOAT_EQ(icon.object->scale().x, 0.3f);
    // Flying, an icon leaves from the source; fading, it shows at the counter.
    if (reduced) EXPECT_FLOAT_EQ(icon.position.y, 200) << "icon " << i;
    else EXPECT_LT(icon.position.y, -50) << "icon " << i;
  }
  EXPECT_NEAR(seen[4].at - seen[0].at, 0.4 + kStep / 2, kStep / 2 + 1e-3);
  // The sixth object is the amount and not an icon. It comes a tenth of a second after the last
  // icon and stands at the counter in both modes.
  const Spawned& label = seen[5];
  EXPECT_NEAR(label.at - seen[0].at, 0.5 + kStep / 2, kStep / 2 + 1e-3);
  ASSERT_NE(label.object->label(), nullptr);
  EXPECT_EQ(label.object->label()->text(), "+1.5K");
  EXPECT_NEAR(label.position.y, 200, 1);
  // Every icon reached the counter and went back to the pool after its second.
  for (int i = 0; i < 5; ++i) {
    Node& icon = *seen[static_cast<std::size_t>(i)].object;
    EXPECT_FALSE(icon.activeSelf()) << "icon " << i;
    // Being hidden is not enough: the pool must hold the icon again, or later bursts could not
    // reuse it.
    EXPECT_TRUE(GameObjectPool::Pool->holds(icon));
  }
}

TEST_P(BurstTest, AnIconTravelsHalfWayInHalfASecondOrRestsAtTheCounter) {
  const bool reduced = GetParam();
  game.store().setInt(keys::kReducedMotion, reduced ? 1 : 2);
  GamesManager& manager = game.manager();
  Node& from = game.scene().createNode("Burst_from", manager.canvas);
  Node& to = game.scene().createNode("Burst_to", manager.canvas);
  from.setWorldPosition({0, 0, 0});
  to.setWorldPosition({0, 300, 0});
  manager.StartCoroutine(manager.CreateFlyObject(manager.fly_oi, &from, &to, "7"));
  // Read before any frame has run: the coroutine goes as far as its first wait inside
  // StartCoroutine, so the first icon already exists.
  Node* first = manager.tempFlyObj;
  ASSERT_NE(first, nullptr);
  // 25 steps of 0.02 s are half a second, the middle of the icon's one-second life.
  game.frames(25, kStep);
  const float y = first->worldPosition().y;
  if (reduced) {
    EXPECT_FLOAT_EQ(y, 300);
    EXPECT_FLOAT_EQ(first->rotation().z, 0);
  } else {
    // Wide bounds on purpose: they say that the icon has left the source and not yet arrived,
    // without fixing the easing of the flight.
    EXPECT_GT(y, 10);
    EXPECT_LT(y, 299);
  }
}

// The names replace the numeric suffixes, so a failing run shows which motion setting it used.
INSTANTIATE_TEST_SUITE_P(Motion, BurstTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Reduced" : "Full"; });

// ---- A card's pop-in.

class PopInTest : public ::testing::Test {
 protected:
  // Declared before the scene, which uses these services until it is destroyed. They outlive a
  // reload as well, so sounds played in earlier scenes stay in the count.
  HeadlessServices headless;
  std::unique_ptr<Scene> scene;
  // Points into the current scene, so it is stale after the next load until that load sets it
  // again.
  ScaleOnEnabled* card = nullptr;

  // A fresh scene with a hidden card view showing `picture`.
  void load(const std::string& picture, bool newRank = false) {
    headless.store.setFloat(keys::kSound, 0.4f);
    scene = std::make_unique<Scene>(headless.services);
    scene->load([&](Scene& s) {
      Node& view = s.createNode("Card_view");
      // Hidden before the component is added, so the pop-in waits for the test to activate the
      // view.
      view.setActive(false);
      view.addAudio();
      // An empty name leaves the view without an image altogether, which is the case that has to
      // stay silent.
      if (!picture.empty()) view.addImage().setPicture(picture);
      card = &view.addComponent<ScaleOnEnabled>();
      // The clips get distinct names, so the clip that was played tells which of these fields was
      // chosen.
      card->_money = "money";
      card->_oi = "oi";
      card->_gold = "gold";
      card->_card = "card";
      card->_cardNewCard = "new-card";
      card->newRankCard = newRank;
    });
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) scene->frame(0.01f);
  }
};

TEST_F(PopInTest, ASingleCardPlaysTheSoundOfWhatItShowsAtTheStoredVolume) {
  struct Case {
    std::string picture;
    bool newRank;
    std::string clip;  // empty: no sound
  };
  // The picture decides the clip. Card_7 appears twice to show that the new-rank flag alone
  // changes the sound for the same picture.
  const std::vector<Case> cases = {
      {"Potato_1", false, "money"},         {"main_resource_blue", false, "oi"},
      {"main_resource_yellow", false, "gold"}, {"Card_7", false, "card"},
      {"Card_7", true, "new-card"},         {"", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture + (c.newRank ? " (new rank)" : ""));
    load(c.picture, c.newRank);
    // Taken after the load and compared as a difference, because the audio record is shared by all
    // the cases.
    const std::size_t before = headless.audio.playCount();
    card->node().setActive(true);
    EXPECT_EQ(headless.audio.playCount(), before) << "the sound comes with the pop-in, a frame later";
    frames(2);
    if (c.clip.empty()) {
      EXPECT_EQ(headless.audio.playCount(), before);
    } else {
      ASSERT_EQ(headless.audio.playCount(), before + 1);
      EXPECT_EQ(headless.audio.played().back().clip, c.clip);
      EXPECT_FLOAT_EQ(headless.audio.played().back().volume, 0.4f);
    }
  }
}

TEST_F(PopInTest, ACardGrowsFromNothingOrWithReducedMotionFadesInAtFullSize) {
  load("Card_7");
  Node& view = card->node();
  view.setActive(true);
  frames(2);
  // After 0.02 s the card must still be small, which proves that it grows and is not simply shown
  // at full size.
  EXPECT_LT(view.scale().x, 0.5f);
  // The total is now 0.32 s, by which time the pop-in must have finished at exactly 1.
  frames(30);
  EXPECT_FLOAT_EQ(view.scale().x, 1);

  // Changed while the same card lives on, so the choice must be read at each showing and not once
  // when the card is made.
  headless.store.setInt(keys::kReducedMotion, 1);
  // The second pass is the telling one: the first leaves the fade flag set, and it has to be
  // cleared when the card is shown again, or the fade would not restart.
  for (int showing = 0; showing < 2; ++showing) {
    SCOPED_TRACE("reduced showing " + std::to_string(showing));
    view.setActive(false);
    frames(1);
    view.setActive(true);
    // The card has no animator before its first reduced showing, so there is no flag to check on
    // that pass.
    if (view.animator()) {
      EXPECT_FALSE(view.animator()->getBool(ScaleOnEnabled::kFadeFlag)) << "a new showing starts its fade afresh";
    }
    frames(1);
    EXPECT_FLOAT_EQ(view.scale().x, 1);
    EXPECT_FLOAT_EQ(view.rotation().z, 0);
    ASSERT_NE(view.animator(), nullptr);
    EXPECT_TRUE(view.animator()->getBool(ScaleOnEnabled::kFadeFlag));
  }
}

// ---- The loops the page plays.

TEST(LoopShapes, StarsTwinkleOverTheirTimeAndTheLightDimsToAThirdAndBack) {
  // Offsets are fractions of the cycle: 0.5 s of a 5 s cycle is 0.1, and twice that is 0.2. The
  // star stays gone for the rest of the cycle.
  const Loop star = StarSize::Twinkle(0.5f, 3, 5, false);
  EXPECT_FLOAT_EQ(star.duration, 5);
  EXPECT_FLOAT_EQ(star.delay, 3);
  ASSERT_EQ(star.frames.size(), 4u);
  EXPECT_FLOAT_EQ(star.frames[1].offset, 0.1f);  // full size after timeScale
  EXPECT_EQ(star.frames[1].scale, 1.0f);
  EXPECT_FLOAT_EQ(star.frames[2].offset, 0.2f);  // gone again after twice timeScale
  EXPECT_EQ(star.frames[2].scale, 0.0f);
  // With full motion the twinkle is done by scale alone, so the opacity is left unset and not set
  // to 1.
  EXPECT_FALSE(star.frames[1].opacity.has_value());
  // Reduced: the same timing as a fade, at full size.
  const Loop faded = StarSize::Twinkle(0.5f, 3, 5, true);
  EXPECT_EQ(faded.frames[0].opacity, 0.0f);
  EXPECT_EQ(faded.frames[1].opacity, 1.0f);
  EXPECT_EQ(faded.frames[1].scale, 1.0f);
  // A cycle too short for a twinkle is stretched to hold one.
  EXPECT_FLOAT_EQ(StarSize::Twinkle(0.5f, 0, 0.2f, false).duration, 1);

  const Loop blink = PoliceLight::Blink(2, 0.5f, 3);
  EXPECT_FLOAT_EQ(blink.delay, 2);
  // The cycle is the dimming time plus the wait, 0.5 + 3, but never less than the 2 * 0.5 = 1 s
  // needed to dim and come back.
  EXPECT_FLOAT_EQ(blink.duration, 3.5f);
  ASSERT_EQ(blink.frames.size(), 4u);
  EXPECT_NEAR(blink.frames[1].offset, 0.5 / 3.5, 1e-6);
  EXPECT_EQ(blink.frames[1].opacity, PoliceLight::kDimmed);
  // The light is fully back after 1 s of the 3.5 s and stays bright until the cycle ends.
  EXPECT_NEAR(blink.frames[2].offset, 1 / 3.5, 1e-6);
  EXPECT_EQ(blink.frames[2].opacity, 1.0f);
  // A wait shorter than the dimming still lets the light come all the way back.
  EXPECT_FLOAT_EQ(PoliceLight::Blink(0, 0.5f, 0.1f).duration, 1);
}

TEST(LoopShapes, TheBackgroundScrollsOnePictureWidthAtItsSpeedUnlessMotionIsReduced) {
  const auto left = MoveBackground::Scroll(-0.1f, false);
  ASSERT_TRUE(left.has_value());
  // One width at 0.1 widths a second takes 1 / 0.1 = 10 s. The sign of the speed sets the
  // direction of the shift and leaves the duration positive.
  EXPECT_FLOAT_EQ(left->duration, 10);
  EXPECT_EQ(left->frames.front().shift, 0.0f);
  EXPECT_EQ(left->frames.back().shift, -1.0f);
  EXPECT_EQ(MoveBackground::Scroll(0.25f, false)->frames.back().shift, 1.0f);
  EXPECT_FLOAT_EQ(MoveBackground::Scroll(0.25f, false)->duration, 4);
  EXPECT_FALSE(MoveBackground::Scroll(-0.1f, true).has_value());
  // At speed 0 one width would take forever, so there is no loop at all.
  EXPECT_FALSE(MoveBackground::Scroll(0, false).has_value());
}

class AmbientTest : public SceneTest {};

TEST_F(AmbientTest, StarsLightAndBackgroundHandTheirLoopsOverWithoutMovingTheGamesDraws) {
  StarSize* stars = nullptr;
  MoveBackground* back = nullptr;
  Image* light = nullptr;
  scene.load([&](Scene& s) {
    Node& layer = s.createNode("Stars");
    stars = &layer.addComponent<StarSize>();
    // The list is filled inside load, before the first frame hands out the loops, so the component
    // finds its stars in place.
    for (int i = 0; i < 3; ++i) stars->all_stars.push_back(&s.createNode("Star", &layer).addImage());
    Node& lamp = s.createNode("Light");
    light = &lamp.addImage();
    lamp.addComponent<PoliceLight>();
    Node& backdrop = s.createNode("Back");
    backdrop.addImage();
    back = &backdrop.addComponent<MoveBackground>();
  });
  frames(1);
  // Must be seeded with the number the headless services start from. If the two then agree on
  // their next draw, the decoration has taken nothing from the game's source.
  Random untouched(5489u);
  // A copy, so that the comparison is made without drawing from the services directly.
  Random game = headless.random;
  EXPECT_EQ(game.range(0, 1000000), untouched.range(0, 1000000)) << "decoration draws from its own numbers";

  for (Image* star : stars->all_stars) {
    ASSERT_TRUE(star->loop().has_value());
    EXPECT_GE(star->loop()->delay, StarSize::kFirstWait + StarSize::kGapMin);
    // The cycle has room for three stars, each with 0.5 s plus a random gap. The sum therefore
    // lies between three times the shortest and three times the longest slot, with 1e-4 allowed
    // for float rounding.
    EXPECT_GE(star->loop()->duration, 3 * (0.5f + StarSize::kGapMin) - 1e-4f);
    EXPECT_LE(star->loop()->duration, 3 * (0.5f + StarSize::kGapMax) + 1e-4f);
  }
  ASSERT_TRUE(light->loop().has_value());
  EXPECT_EQ(light->loop()->delay, light->node().getComponent<PoliceLight>()->timeBetween);
  ASSERT_TRUE(back->myRenderer->loop().has_value());

  // Switching to reduced motion: the stars fade, the background stands still.
  headless.store.setInt(keys::kReducedMotion, 1);
  frames(1);
  EXPECT_TRUE(stars->all_stars[0]->loop()->frames[1].opacity.has_value());
  // The loop is taken away again, not just withheld from a background that starts with reduced
  // motion.
  EXPECT_FALSE(back->myRenderer->loop().has_value());
}

// ---- The motion choice.

TEST(MotionChoice, ThePlayersChoiceWinsAndOtherwiseTheDeviceDecides) {
  struct Case {
    int stored;
    bool device;
    bool reduced;
  };
  // Stored 1 means reduced and 2 means full whatever the device says. Any other number, such as 0,
  // 7 or -1, counts as no choice and falls back to the device.
  const std::vector<Case> cases = {
      {0, false, false}, {0, true, true},  {1, false, true}, {1, true, true},
      {2, true, false},  {2, false, false}, {7, true, true},  {-1, false, false},
  };
  for (const Case& c : cases) {
    HeadlessServices headless;
    headless.store.setInt(keys::kReducedMotion, c.stored);
    headless.device.setPrefersReducedMotion(c.device);
    EXPECT_EQ(presentation::ReducedMotion(headless.services), c.reduced)
        << "stored " << c.stored << ", device " << c.device;
  }
}

TEST_F(AmbientTest, TheScreenLayerFollowsTheDeviceSettingWhileTheGameRuns) {
  Node* canvas = nullptr;
  scene.load([&](Scene& s) {
    canvas = &s.createNode("Canvas");
    canvas->addComponent<presentation::MotionMark>();
  });
  frames(1);
  // The test adds no animator, so the component must have provided one by the first frame.
  ASSERT_NE(canvas->animator(), nullptr);
  EXPECT_FALSE(canvas->animator()->getBool(presentation::MotionMark::kFlag));
  headless.device.setPrefersReducedMotion(true);
  frames(1);
  EXPECT_TRUE(canvas->animator()->getBool(presentation::MotionMark::kFlag));
  // The device still asks for reduced motion here, so the flag can only drop because the stored
  // choice outranks it.
  headless.store.setInt(keys::kReducedMotion, 2);
  frames(1);
  EXPECT_FALSE(canvas->animator()->getBool(presentation::MotionMark::kFlag));
}

TEST(MotionSettingRow, AChoiceIsStoredAndMarkedAndTheDeviceDecidesUntilOneIsMade) {
  GameHarness game;
  game.frames(2);
  game.manager().windows.OpenSettings();
  game.seconds(0.4);
  // Joins the names of all the options whose mark, their first child, is active. Two marks at once
  // would give a longer string and none an empty one, so comparing with one name also proves there
  // is exactly one mark.
  auto marked = [&] {
    std::string chosen;
    for (const char* name : {"Motion_device", "Motion_reduced", "Motion_full"}) {
      if (game.node(name).child(0)->activeSelf()) chosen += name;
    }
    return chosen;
  };
  EXPECT_EQ(marked(), "Motion_device");
  // The last step returns to 0, which shows that a choice can be undone and the device put back in
  // charge.
  const std::vector<std::pair<std::string, int>> steps = {
      {"Motion_reduced", 1}, {"Motion_full", 2}, {"Motion_device", 0}};
  for (const auto& [option, stored] : steps) {
    const CommandResult tapped = game.tap(option);
    ASSERT_TRUE(tapped.ok) << tapped.error;
    EXPECT_EQ(game.store().getInt(keys::kReducedMotion), stored);
    EXPECT_EQ(marked(), option);
  }
}

// ---- The frame-rate label.

TEST(FrameRate, FramesOverRealSecondsToTheNearestWhole) {
  struct Case {
    int frames;
    double seconds;
    int fps;
  };
  // 61 frames in 1.02 s are 59.8 and round up to 60, while 89 in 1.5 s are 59.3 and round down to
  // 59. A time of zero or less gives 0 instead of a division.
  const std::vector<Case> cases = {{60, 1.0, 60}, {59, 1.0, 59}, {30, 0.5, 60}, {61, 1.02, 60},
                                   {89, 1.5, 59}, {0, 1.0, 0},   {10, 0.0, 0},  {10, -1.0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(FPSDisplay3D::FramesPerSecond(c.frames, c.seconds), c.fps) << c.frames << " in " << c.seconds;
  }
}

TEST(FrameRateLabel, CountsEachSecondWhenAskedForAndIsHiddenOtherwise) {
  for (bool asked : {true, false}) {
    SCOPED_TRACE(asked ? "asked for" : "not asked for");
    HeadlessServices headless;
    // Set before the scene exists, so the label finds the answer on its first frame.
    headless.device.setShowsFrameRate(asked);
    Scene scene(headless.services);
    FPSDisplay3D* fps = nullptr;
    scene.load([&](Scene& s) {
      Node& node = s.createNode("FPS_label");
      node.addLabel();
      fps = &node.addComponent<FPSDisplay3D>();
    });
    auto frames = [&](int n, float dt) {
      for (int i = 0; i < n; ++i) scene.frame(dt);
    };
    frames(1, 0.05f);
    EXPECT_EQ(fps->node().activeSelf(), asked);
    if (!asked) continue;
    EXPECT_EQ(fps->fpsString->text(), "0fps") << "nothing counted yet";
    frames(20, 0.05f);
    // Just over a second has passed. The exact number depends on how the first frame is counted,
    // so the test only asks that some count has appeared.
    EXPECT_NE(fps->fpsString->text(), "0fps") << "a count after a second";
    // A full second of slower frames. The label must show 10 and not a blend with the faster ones
    // before, so the count starts afresh each second.
    frames(10, 0.1f);
    EXPECT_EQ(fps->fps, 10);
    EXPECT_EQ(fps->fpsString->text(), "10fps");
    frames(40, 0.025f);
    EXPECT_EQ(fps->fpsString->text(), "40fps");
  }
}

}  // namespace
}  // namespace tt::testing
