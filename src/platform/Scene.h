#pragma once
// A scene: the tree of nodes, its components and their hooks, the frame
// loop, timed sequences, tweens, input entry points and the change list.
//
// Loading runs a builder that makes the nodes and components, then Awake for
// every component (those marked createFirst before all others, the rest in
// tree order), then OnEnable for every shown one. Each frame: the clock
// advances; pending Starts run; every shown, started component gets Update in
// tree order; due sequences resume in start order; tweens advance; nodes
// destroyed during the frame are removed.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ChangeList.h"
#include "platform/Commands.h"
#include "platform/Node.h"
#include "platform/SequenceRunner.h"
#include "platform/Services.h"
#include "platform/Tween.h"

namespace tt::platform {

class Scene;
using SceneBuilder = std::function<void(Scene&)>;

class Scene {
 public:
  // Commands are shared by all scenes of a game; a scene made without a
  // registry keeps one of its own.
  explicit Scene(Services& services, Commands* commands = nullptr);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  Services& services() const { return services_; }
  Commands& commands() const { return *commands_; }
  Tweens& tweens() { return tweens_; }
  SequenceRunner& sequences() { return sequences_; }

  // Builds the scene and runs the creation hooks (see above). Only once.
  void load(const SceneBuilder& build);
  // The same load in parts, for a scene built over several frames: each
  // buildPart runs one part of the builder, and finishLoad the creation
  // hooks of everything built, as load does after its builder.
  void buildPart(const SceneBuilder& part);
  void finishLoad();
  bool loaded() const { return loaded_; }
  // Creates the component's Awake ahead of every other one at load.
  void markCreateFirst(Component& component);

  // The holder of the top-level nodes (id 0, never reported, always active).
  Node& root() { return *root_; }
  Node& createNode(std::string name, Node* parent = nullptr);
  // A deep copy of `original` (parts, components, children) under `parent`
  // (the root when nullptr), active as given or as the original. Components
  // are copied with their copy constructor, then remapReferences, then
  // Awake/OnEnable as for any new component. Components that cannot be
  // copied are left out, with a warning.
  Node& instantiate(const Node& original, Node* parent = nullptr, std::optional<bool> active = {});

  Node* node(NodeId id) const;
  // First node with the name, depth first over the whole scene.
  Node* find(std::string_view name) const;
  // "A/B/C": the first A anywhere, then B below it, then C below that.
  Node* findPath(std::string_view path) const;
  // Every node with the tag, in tree order.
  std::vector<Node*> findWithTag(std::string_view tag) const;
  template <class T>
  std::vector<T*> findComponents() const;
  template <class T>
  T* findComponent() const;
  // Scene-wide position (see Node::worldPosition).
  Vec3 positionOf(const Node& node) const { return node.worldPosition(); }

  void frame(float dt);
  double time() const { return time_; }            // seconds of frame time since load
  std::uint64_t frameCount() const { return frameCount_; }
  // Nodes removed so far; a holder of node pointers that sees it unchanged
  // knows each of them still lives.
  std::uint64_t removals() const { return removals_; }
  float deltaTime() const { return deltaTime_; }
  bool inFrame() const { return inFrame_; }

  // The player's tap: runs the node's button bindings in order when the
  // button is shown, has a size, is interactable and its image (if any) is
  // enabled and accepts taps. An ignored tap is an error result.
  CommandResult tap(Node& node);
  // The player moves a slider: sets the value and runs its command with it.
  CommandResult setSlider(Node& node, float value);
  // Runs a command on the component of `target`, as a button would.
  CommandResult invoke(Node& target, std::string_view command, std::span<const CommandArg> args = {});

  // Hands over the changes since the last drain.
  ChangeList drainChanges();
  bool hasChanges() const;

  // Removes the nodes whose destroy() was called (the frame does it at its end).
  void flushDestroyed();

 private:
  friend class Node;
  friend class Component;

  void markChanged(Node& node, std::uint32_t groups);
  void onAttached(Component& component);
  void awake(Component& component);
  void syncEnabled(Node& subtreeTop);
  void syncEnabled(Component& component);
  void runPendingStarts();
  void runUpdates(float dt);
  // The list of components with an Update is made again before the next pass
  // (when a move or removal could change it: the subtree has one of them).
  void updatersChanged() { updatersDirty_ = true; }
  // A node was shown or hidden: the shown updaters are picked again.
  void shownChanged() { shownDirty_ = true; }
  void treeOrderChanged(const Node& subtreeTop);
  static bool hasUpdater(const Node& top);
  static void collectUpdaters(const Node& top, std::vector<Component*>& out);
  void requestDestroy(Node& node);
  void removeNode(Node& node);
  void forget(Node& node);
  NodeId nextId() { return nextId_++; }
  Node& copyTree(const Node& original, Node& parent, NodeMap& map, std::vector<Component*>& added);
  static void collectComponents(Node& top, std::vector<Component*>& out);
  void collectCreated(Node& node, std::vector<NodeId>& out) const;
  void remapBindings(Node& node, const NodeMap& map);

  Services& services_;
  std::unique_ptr<Commands> ownCommands_;
  Commands* commands_;
  std::unique_ptr<Node> root_;
  std::unordered_map<NodeId, Node*> nodes_;
  NodeId nextId_ = 1;
  SequenceRunner sequences_;
  Tweens tweens_;

  bool loading_ = false;
  bool flushing_ = false;
  bool loaded_ = false;
  bool inFrame_ = false;
  double time_ = 0;
  float deltaTime_ = 0;
  std::uint64_t frameCount_ = 0;
  std::uint64_t removals_ = 0;

  std::vector<Component*> pendingStart_;
  std::vector<Component*> updaters_;  // every component with an Update, in tree order, shown or not
  bool updatersDirty_ = true;
  // The updaters shown as the last pass began; kept while no node is shown or
  // hidden, so a frame where nothing appears does not sift them all again.
  std::vector<Component*> updateBuffer_;
  bool shownDirty_ = true;
  std::vector<NodeId> pendingDestroy_;

  std::vector<Node*> dirty_;  // exactly the nodes whose changes_ is not 0, in the order first changed
  std::vector<NodeId> created_;
  NodeId freshFrom_ = 1;  // ids are never reused: this one and above were made since the last drain
  std::vector<NodeId> destroyed_;
};

template <class T>
std::vector<T*> Scene::findComponents() const {
  std::vector<T*> found;
  std::function<void(const Node&)> walk = [&](const Node& n) {
    for (T* c : n.getComponents<T>()) found.push_back(c);
    for (const auto& child : n.children()) walk(*child);
  };
  walk(*root_);
  return found;
}

template <class T>
T* Scene::findComponent() const {
  return root_->getComponentInChildren<T>();
}

}  // namespace tt::platform

namespace tt {
using namespace platform;
}
