// The effect pool: copies made once, handed out in turn, reused with a warning
// when all are in use; effect objects fade their text and hand themselves back.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "SceneFixture.h"
#include "platform/pool/FlyObjects.h"
#include "platform/pool/GameObjectPool.h"

namespace tt::testing {
namespace {

// The text names one template and one size, so it counts warnings of the ten-copy icon cache only.
const char* const kWarning = "Spawn of Fly_OI exceeds cache size of 10! Reusing already active object.";

// Every test starts from a freshly loaded scene with ten icon copies and three number copies, none
// in use. The third template has no cache, so spawning it takes the uncached path.
class PoolTest : public SceneTest {
 protected:
  Node* icon = nullptr;     // template of a flying icon: lives 1 s
  Node* number = nullptr;   // template of an amount label with a sound: lives 2 s
  Node* loose = nullptr;    // template without a cache
  Node* canvas = nullptr;
  GameObjectPool* pool = nullptr;

  void SetUp() override {
    scene.load([this](Scene& s) {
      Node& templates = s.createNode("Templates");
      // With the parent switched off, the templates stay out of sight without changing their own
      // active flags.
      templates.setActive(false);
      icon = &s.createNode("Fly_OI", &templates);
      icon->addImage().setPicture("main_resource_blue");
      icon->addComponent<FlyObjects>().timeDestroy = 1;
      number = &s.createNode("NumberMesh", &templates);
      number->addLabel().setText("+0");
      number->addAudio().setClip("coin");
      // The colour is the end of the fade, with alpha 0. The lifetime is left at its default,
      // which the fade test below relies on being 2.
      number->addComponent<FlyObjects>().tempColorSprite = {0, 1, 0, 0};
      loose = &s.createNode("Loose", &templates);
      loose->addComponent<FlyObjects>().timeDestroy = 1;
      canvas = &s.createNode("Canvas");
      // Off the origin, so world and local positions differ under it: a child at world (10, 20, 0)
      // sits at (-40, -30, 0) locally.
      canvas->setPosition({50, 50, 0});
      pool = &s.createNode("Manager").addComponent<GameObjectPool>();
      // The order matters, because the tests reach the icon cache as caches[0] and the number
      // cache as caches[1].
      pool->caches.push_back({icon, 10});
      pool->caches.push_back({number, 3});
    });
  }
  Node* spawn(Node& prefab) { return GameObjectPool::Spawn(prefab, {10, 20, 0}, {0, 0, 45}); }
};

TEST_F(PoolTest, CreationMakesInactiveNamedCopiesOfEveryTemplate) {
  EXPECT_EQ(GameObjectPool::Pool, pool);
  ASSERT_EQ(pool->caches[0].objects.size(), 10u);
  EXPECT_EQ(pool->caches[0].objects[0]->name(), "Fly_OI0");
  EXPECT_EQ(pool->caches[0].objects[9]->name(), "Fly_OI9");
  EXPECT_EQ(pool->caches[1].objects[2]->name(), "NumberMesh2");
  for (Node* copy : pool->caches[0].objects) EXPECT_FALSE(copy->activeSelf());
  // One entry per copy, 10 + 3, even while none is in use; the number in use comes from inUse().
  EXPECT_EQ(pool->activeCachedObjects.size(), 13u);
  EXPECT_EQ(pool->inUse(), 0);
}

TEST_F(PoolTest, SpawnHandsOutFreeCopiesInTurnAtThePlaceGiven) {
  std::set<Node*> handed;
  for (int i = 0; i < 10; ++i) {
    Node* object = spawn(*icon);
    EXPECT_EQ(object, pool->caches[0].objects[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(object->shown());
    EXPECT_EQ(object->worldPosition(), (Vec3{10, 20, 0}));
    EXPECT_EQ(object->rotation(), (Vec3{0, 0, 45}));
    handed.insert(object);
  }
  EXPECT_EQ(handed.size(), 10u);
  EXPECT_EQ(pool->inUse(), 10);
  EXPECT_EQ(headless.log.count(kWarning), 0u);
  // Ten spawns have brought the search back to index 0. With only index 3 free, the next spawn has
  // to pass 0, 1 and 2 to find it.
  GameObjectPool::Unspawn(*pool->caches[0].objects[3]);
  EXPECT_FALSE(pool->caches[0].objects[3]->activeSelf());
  EXPECT_EQ(spawn(*icon), pool->caches[0].objects[3]) << "the search goes round to the free one";
  EXPECT_EQ(headless.log.count(kWarning), 0u);
}

TEST_F(PoolTest, TheEleventhSpawnFromACacheOfTenWarnsAndReusesAnObjectInUse) {
  for (int i = 0; i < 10; ++i) spawn(*icon);
  (void)scene.drainChanges();
  Node* reused = spawn(*icon);
  EXPECT_EQ(headless.log.count(kWarning), 1u);
  EXPECT_EQ(reused, pool->caches[0].objects[9]) << "the last one looked at";
  EXPECT_TRUE(reused->shown());
  EXPECT_EQ(pool->inUse(), 10);
  EXPECT_TRUE(scene.drainChanges().created.empty()) << "no new copy";
  // The failed search goes through all ten from index 0 and ends on index 9. The start then moves
  // on by one, so repeated reuse does not keep taking the same object.
  EXPECT_EQ(pool->caches[0].cacheIndex, 1);
}

TEST_F(PoolTest, AFullCacheWarnsOnceUntilAnObjectIsFreeAgain) {
  for (int i = 0; i < 13; ++i) spawn(*icon);
  EXPECT_EQ(headless.log.count(kWarning), 1u) << "three spawns past the size, one warning";
  // Finding a free copy rearms the warning. This spawn fills the cache again silently, and the
  // next one finds nothing free and warns a second time.
  GameObjectPool::Unspawn(*pool->caches[0].objects[5]);
  spawn(*icon);  // takes the free one
  EXPECT_EQ(headless.log.count(kWarning), 1u);
  spawn(*icon);
  EXPECT_EQ(headless.log.count(kWarning), 2u) << "full again: said again";
}

TEST_F(PoolTest, AnEffectObjectHandsItselfBackAfterItsLifetimeDetachedFromItsParent) {
  Node* object = spawn(*icon);
  object->setParent(canvas);
  frames(9);
  EXPECT_TRUE(object->shown());
  EXPECT_EQ(object->parent(), canvas);
  scene.frame(0.1f);
  EXPECT_FALSE(object->activeSelf());
  EXPECT_TRUE(object->parent()->isRoot());
  EXPECT_EQ(object->worldPosition(), (Vec3{10, 20, 0})) << "detaching keeps where it was";
  EXPECT_EQ(pool->inUse(), 0);
  // Index 0 is free again, yet index 1 is handed out: the search carries on after the last copy
  // given.
  EXPECT_EQ(spawn(*icon), pool->caches[0].objects[1]);
}

TEST_F(PoolTest, AnEffectTextStartsAtAlphaOfItsLifetimeAndFadesToItsColourWithItsSound) {
  // Set before the spawn, since the sound is played at that moment with this volume.
  headless.store.setFloat("Sound", 0.4f);
  Node* object = spawn(*number);
  EXPECT_EQ(object->label()->colour().a, 2.0f) << "alpha = timeDestroy: opaque at the default";
  ASSERT_EQ(headless.audio.played().size(), 1u);
  EXPECT_EQ(headless.audio.played()[0].clip, "coin");
  EXPECT_EQ(headless.audio.played()[0].volume, 0.4f);
  frames(10);
  EXPECT_GT(object->label()->colour().a, 0.0f);
  EXPECT_TRUE(object->activeSelf());
  frames(10);
  // The label still holds the end colour after the object has been switched off.
  EXPECT_EQ(object->label()->colour(), (Colour{0, 1, 0, 0}));
  EXPECT_FALSE(object->activeSelf());
}

TEST_F(PoolTest, ReusingAnObjectInUseRestartsItsLifetime) {
  for (int i = 0; i < 10; ++i) spawn(*icon);
  frames(5);
  Node* reused = spawn(*icon);
  // Eleven steps since the first spawn, past the ten of one lifetime, but only six since the
  // reuse. Five more complete the second lifetime.
  frames(6);  // the first lifetime would have ended here
  EXPECT_TRUE(reused->activeSelf());
  frames(5);
  EXPECT_FALSE(reused->activeSelf());
}

TEST_F(PoolTest, WithoutACacheSpawnMakesANewCopyThatGoesAwayAfterItsLifetime) {
  Node* object = spawn(*loose);
  EXPECT_NE(object, loose);
  EXPECT_TRUE(object->shown());
  EXPECT_FALSE(pool->holds(*object));
  // The id is kept because the node is gone after its lifetime and the pointer must not be
  // followed then.
  const NodeId id = object->id();
  GameObjectPool::Unspawn(*object);
  EXPECT_TRUE(object->activeSelf()) << "the pool leaves objects it does not hold alone";
  frames(10);
  EXPECT_EQ(scene.node(id), nullptr);
}

TEST_F(PoolTest, TheLastCacheOfATemplateServesIt) {
  pool->caches.push_back({icon, 2});
  // The second cache borrows copies 8 and 9 of the first. The first cache would hand out index 0,
  // so getting index 8 shows which cache served the call.
  pool->caches.back().objects = {pool->caches[0].objects[8], pool->caches[0].objects[9]};
  EXPECT_EQ(spawn(*icon), pool->caches[0].objects[8]);
}

TEST_F(PoolTest, APooledCopyDestroyedByTheGameIsMadeAgain) {
  Node* first = pool->caches[0].objects[0];
  first->destroy();
  scene.frame(0.1f);
  Node* object = spawn(*icon);
  // The slot is read again after the spawn, as it now holds the replacement; the old pointer is
  // not used.
  EXPECT_EQ(object, pool->caches[0].objects[0]);
  EXPECT_EQ(object->name(), "Fly_OI0");
  EXPECT_TRUE(object->shown());
  EXPECT_TRUE(pool->holds(*object));
}

TEST_F(PoolTest, ACopyDestroyedAfterItWasHandedOutIsMadeAgainWhenItsTurnComes) {
  for (int i = 0; i < 10; ++i) spawn(*icon);
  frames(11);  // every copy went back
  // Compared by id, since a new node could be given the address of the destroyed one.
  const NodeId gone = pool->caches[0].objects[0]->id();
  pool->caches[0].objects[0]->destroy();
  scene.frame(0.1f);
  Node* object = spawn(*icon);
  EXPECT_EQ(object, pool->caches[0].objects[0]);
  EXPECT_NE(object->id(), gone);
  EXPECT_TRUE(object->shown());
  EXPECT_TRUE(pool->holds(*object));
}

// The shared pointer is static, so without this it would dangle once the pool's node is gone.
TEST_F(PoolTest, DestroyingThePoolClearsTheSharedPool) {
  pool->node().destroy();
  scene.frame(0.1f);
  EXPECT_EQ(GameObjectPool::Pool, nullptr);
}

}  // namespace
}  // namespace tt::testing
