#pragma once
// The effect pool: short-lived effect objects (flying icons, number pop-ups)
// are copied from their templates once and recycled instead of made anew.

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Change.h"
#include "platform/Component.h"
#include "platform/Geometry.h"
#include "platform/pool/ObjectCache.h"

namespace tt::platform {

class GameObjectPool : public Component {
 public:
  std::vector<ObjectCache> caches;
  std::unordered_map<const Node*, bool> activeCachedObjects;  // pooled copy → in use

  // The pool of the running scene (nullptr when there is none).
  static GameObjectPool* Pool;

  std::string_view typeName() const override { return "GameObjectPool"; }
  void Awake() override;
  void OnDestroy() override;

  // An object for the template at the scene-wide position and rotation: from
  // the template's cache (the last cache of that template), or a new copy when
  // there is no pool or no cache for it.
  static Node* Spawn(Node& prefab, Vec3 position, Vec3 rotation);
  // Hands a pooled object back (deactivated, free again); others are left alone.
  static void Unspawn(Node& objectToDestroy);

  // Whether the object is one of the pool's copies.
  bool holds(const Node& object) const;
  // Copies in use, for tests and diagnostics.
  int inUse() const;

 private:
  Node* nextObjectInCache(ObjectCache& cache);
  Node* alive(ObjectCache& cache, int slot);
  // Whether every copy was seen alive and the scene has removed no node since.
  bool allAlive();
  std::unordered_map<const Node*, NodeId> ids_;
  std::uint64_t aliveAt_ = ~std::uint64_t{0};  // the scene's removals when every copy was seen alive
};

}  // namespace tt::platform
