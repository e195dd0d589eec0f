/*
 * Keeps ready-made copies of each cache's template and lends them out by switching them on and
 * off. Awake fills the caches and makes this pool the current one; Spawn then takes a free copy or
 * reuses a busy one, and Unspawn frees it. Each copy is tracked by address with its node id beside
 * it, because a later node could occupy the address of a destroyed one.
 */
#include "platform/pool/GameObjectPool.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Scene.h"

namespace tt::platform {

GameObjectPool* GameObjectPool::Pool = nullptr;

void GameObjectPool::Awake() {
  Pool = this;
  std::size_t total = 0;
  for (const ObjectCache& cache : caches) total += static_cast<std::size_t>(std::max(cache.cacheSize, 0));
  activeCachedObjects.reserve(total);
  for (ObjectCache& cache : caches) {
    if (!cache.prefab) continue;
    cache.objects.clear();
    for (int i = 0; i < cache.cacheSize; ++i) {
      Node& copy = scene().instantiate(*cache.prefab, nullptr, false);
      copy.setName(cache.prefab->name() + std::to_string(i));
      cache.objects.push_back(&copy);
      ids_[&copy] = copy.id();
      activeCachedObjects[&copy] = false;
    }
  }
}

void GameObjectPool::OnDestroy() {
  // Another pool's Awake may have taken over Pool already, and that one must stay reachable.
  if (Pool == this) Pool = nullptr;
}

bool GameObjectPool::allAlive() {
  const std::uint64_t removals = scene().removals();
  // Spares the walk over the copies while the scene has removed nothing. Removing even an
  // unrelated node costs one new walk, and a dead copy makes the walk repeat until it is replaced.
  if (aliveAt_ == removals) return true;
  for (const auto& [object, id] : ids_) {
    if (scene().node(id) != object) return false;
  }
  aliveAt_ = removals;
  return true;
}

// A pooled copy that game code destroyed is made again, so the cache never
// hands out a dangling object.
Node* GameObjectPool::alive(ObjectCache& cache, int slot) {
  Node* object = cache.objects[static_cast<std::size_t>(slot)];
  auto id = ids_.find(object);
  if (id != ids_.end() && (allAlive() || scene().node(id->second) == object)) return object;
  activeCachedObjects.erase(object);
  ids_.erase(object);
  Node& copy = scene().instantiate(*cache.prefab, nullptr, false);
  copy.setName(cache.prefab->name() + std::to_string(slot));
  cache.objects[static_cast<std::size_t>(slot)] = &copy;
  ids_[&copy] = copy.id();
  activeCachedObjects[&copy] = false;
  return &copy;
}

// Needs at least one copy in the cache, which Spawn checks, since the index is taken modulo size.
// Each slot is tried once from cacheIndex on: with three slots, 0 and 1 busy and cacheIndex 0, it
// returns slot 2 and leaves cacheIndex at 0.
Node* GameObjectPool::nextObjectInCache(ObjectCache& cache) {
  const int size = static_cast<int>(cache.objects.size());
  Node* object = nullptr;
  for (int i = 0; i < size; ++i) {
    cache.cacheIndex %= size;
    object = alive(cache, cache.cacheIndex);
    if (!activeCachedObjects[object]) break;
    cache.cacheIndex = (cache.cacheIndex + 1) % size;
  }
  if (!activeCachedObjects[object]) {
    cache.overflowReported = false;
  } else {
    if (services().log && !cache.overflowReported) {
      services().log->warning("Spawn of " + cache.prefab->name() + " exceeds cache size of " +
                              std::to_string(cache.cacheSize) + "! Reusing already active object.");
    }
    cache.overflowReported = true;
    // Switched off here so that setActive(true) in Spawn is a real change and the effect starts
    // over.
    Unspawn(*object);
  }
  cache.cacheIndex = (cache.cacheIndex + 1) % size;
  return object;
}

Node* GameObjectPool::Spawn(Node& prefab, Vec3 position, Vec3 rotation) {
  GameObjectPool* pool = Pool;
  // A pool in another scene is passed over, so the object belongs to the prefab's own scene.
  if (pool && &pool->scene() == &prefab.scene()) {
    ObjectCache* match = nullptr;
    for (ObjectCache& cache : pool->caches) {
      if (cache.prefab == &prefab) match = &cache;  // the last match wins
    }
    if (match && !match->objects.empty()) {
      Node* object = pool->nextObjectInCache(*match);
      // Placed before it is activated, so code that runs on enabling finds it at its new position.
      object->setWorldPosition(position);
      object->setRotation(rotation);
      object->setActive(true);
      pool->activeCachedObjects[object] = true;
      return object;
    }
  }
  Node& copy = prefab.scene().instantiate(prefab, nullptr);
  copy.setWorldPosition(position);
  copy.setRotation(rotation);
  return &copy;
}

void GameObjectPool::Unspawn(Node& objectToDestroy) {
  GameObjectPool* pool = Pool;
  if (!pool) return;
  auto it = pool->activeCachedObjects.find(&objectToDestroy);
  if (it == pool->activeCachedObjects.end() || !pool->holds(objectToDestroy)) return;
  objectToDestroy.setActive(false);
  it->second = false;
}

bool GameObjectPool::holds(const Node& object) const {
  auto id = ids_.find(&object);
  return id != ids_.end() && id->second == object.id();
}

int GameObjectPool::inUse() const {
  return static_cast<int>(std::count_if(activeCachedObjects.begin(), activeCachedObjects.end(),
                                        [](const auto& entry) { return entry.second; }));
}

}  // namespace tt::platform
