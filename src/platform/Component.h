#pragma once
// Base of every scene component: the hooks the frame loop calls and the
// component's timed sequences.
//
// Hook order: Awake once when created; OnEnable each time it becomes shown
// (the first time right after creation); Start once, before its first Update;
// Update every frame while shown; OnDisable when it stops being shown (its
// sequences stop then); OnDestroy when its node is destroyed.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Sequence.h"

namespace tt::platform {

class Node;
class NodeMap;
class Scene;
struct Services;

class Component {
 public:
  virtual ~Component();

  Node& node() const { return *node_; }
  Scene& scene() const;
  Services& services() const;

  // The class name without namespace ("ObjectBehaviour").
  virtual std::string_view typeName() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update(float dt) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // After the node was cloned: point references into the template's subtree
  // at the copy's nodes (fields are copied as they are).
  virtual void remapReferences(const NodeMap& map) {}

  // A disabled component gets no Update and counts as hidden for the hooks;
  // its sequences keep running, as they only stop when the node is hidden.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }

  // Runs the sequence at once up to its first wait. A component that is not
  // shown cannot start one: the call logs a warning and returns an empty handle.
  SequenceHandle StartCoroutine(Sequence sequence);
  void StopCoroutine(SequenceHandle handle);
  void StopAllCoroutines();

 protected:
  Component() = default;
  // Copies (made when a node is cloned) start fresh: the run state is not copied.
  Component(const Component&) {}
  Component& operator=(const Component&) { return *this; }

 private:
  friend class Node;
  friend class Scene;
  friend class SequenceRunner;
  Node* node_ = nullptr;
  Component* (*cloner_)(const Component&) = nullptr;
  mutable std::string typeName_;
  bool enabled_ = true;
  bool awakened_ = false;
  bool enableNotified_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
  bool startPending_ = false;
  bool createFirst_ = false;
  bool updates_ = true;  // its class overrides Update: the frame loop keeps it in its list
  bool dying_ = false;  // its node is being removed: no more OnEnable
  bool destroyed_ = false;
  int sequenceCount_ = 0;  // running sequences it owns
};

}  // namespace tt::platform

namespace tt {
using namespace platform;
}
