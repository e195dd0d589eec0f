/*
 * Runs a tree of nodes and the life cycle of the components on it. Building, copying and showing
 * nodes lead to Awake, OnEnable and a queued Start, and frame() then drives the rest. Hooks may
 * change the tree while they run, so flags are set before a hook is called and lists are copied or
 * swapped before they are walked. Node owners are unique_ptrs in the tree, while the queues hold
 * raw pointers or ids that removeNode clears or marks for rebuilding before the memory goes.
 * Changes gather in dirty_, created_ and destroyed_ until drainChanges() hands them over.
 */
#include "platform/Scene.h"

#include <algorithm>

namespace tt::platform {

// commands_ is set from ownCommands_, so ownCommands_ has to be declared first in the class. The
// root takes id 0 by hand because nextId_ starts at 1.
Scene::Scene(Services& services, Commands* commands)
    : services_(services),
      ownCommands_(commands ? nullptr : std::make_unique<Commands>()),
      commands_(commands ? commands : ownCommands_.get()),
      root_(new Node(*this, 0, "")),
      tweens_(*this) {
  nodes_[0] = root_.get();
  sequences_.setClock(services.clock);
}

Scene::~Scene() {
  // Every component hears OnDisable, then OnDestroy, while the whole tree still
  // exists: a hook may look at other nodes. Nothing is freed before the end.
  flushing_ = true;
  // With flushing_ set, a flushDestroyed() called from a hook returns at once, and dying_ keeps
  // syncEnabled() from running further hooks on these components.
  std::vector<Component*> all;
  collectComponents(*root_, all);
  for (Component* c : all) c->dying_ = true;
  for (Component* c : all) {
    if (!c->destroyed_ && c->enableNotified_) {
      c->enableNotified_ = false;
      c->OnDisable();
    }
  }
  for (Component* c : all) {
    if (c->destroyed_) continue;
    if (c->awakened_) c->OnDestroy();
    c->destroyed_ = true;
  }
  // Sequences, tweens and queued Starts go before the components and nodes they refer to are freed
  // below.
  sequences_.stopEverything();
  tweens_.killAll();
  pendingStart_.clear();
  root_->components_.clear();
  root_->children_.clear();
}

void Scene::load(const SceneBuilder& build) {
  if (loaded_ || loading_) return;
  buildPart(build);
  finishLoad();
}

// May run many times before finishLoad(), and does nothing after it or from inside another part.
// An empty function is skipped.
void Scene::buildPart(const SceneBuilder& part) {
  if (loaded_ || loading_) return;
  loading_ = true;
  if (part) part(*this);
  loading_ = false;
}

void Scene::finishLoad() {
  if (loaded_ || loading_) return;
  // Set before the hooks, because syncEnabled() on a subtree and onAttached() do nothing until
  // then. A component attached by an Awake is not in the list below and gets its hooks through
  // onAttached().
  loaded_ = true;

  std::vector<Component*> all;
  collectComponents(*root_, all);
  // A stable partition keeps tree order within both groups: A, B*, C, D* with the starred marked
  // first becomes B*, D*, A, C.
  std::stable_partition(all.begin(), all.end(), [](Component* c) { return c->createFirst_; });
  for (Component* c : all) awake(*c);
  for (Component* c : all) syncEnabled(*c);
}

void Scene::markCreateFirst(Component& component) { component.createFirst_ = true; }

Node& Scene::createNode(std::string name, Node* parent) {
  if (!parent) parent = root_.get();
  std::unique_ptr<Node> node(new Node(*this, nextId(), std::move(name)));
  Node& added = *node;
  added.parent_ = parent;
  added.shown_ = parent->shown_;
  parent->children_.push_back(std::move(node));
  nodes_[added.id_] = &added;
  created_.push_back(added.id_);
  return added;
}

// Copies parents before children, since a copy's shown_ is worked out from its parent's. It runs
// no hooks; the clones are gathered in `added` so that instantiate() can do so once the whole tree
// stands.
Node& Scene::copyTree(const Node& original, Node& parent, NodeMap& map, std::vector<Component*>& added) {
  Node& copy = createNode(original.name_, &parent);
  map.add(&original, &copy);
  copy.tag_ = original.tag_;
  copy.style_ = original.style_;
  copy.active_ = original.active_;
  copy.shown_ = copy.active_ && parent.shown_;
  copy.scale_ = original.scale_;
  copy.position_ = original.position_;
  copy.rotation_ = original.rotation_;
  auto copyPart = [&copy](const auto& from, auto& to) {
    using P = typename std::decay_t<decltype(from)>::element_type;
    if (!from) return;
    to = std::make_unique<P>(*from);
    // The copy constructor brings over the original's node pointer too, so it must be pointed at
    // the new node.
    to->node_ = &copy;
  };
  copyPart(original.label_, copy.label_);
  copyPart(original.image_, copy.image_);
  copyPart(original.button_, copy.button_);
  copyPart(original.slider_, copy.slider_);
  copyPart(original.scroll_, copy.scroll_);
  copyPart(original.animator_, copy.animator_);
  copyPart(original.audio_, copy.audio_);
  if (copy.audio_) copy.audio_->playing_ = false;
  for (const auto& component : original.components_) {
    if (component->destroyed_) continue;
    if (!component->cloner_) {
      if (services_.log) {
        services_.log->warning("Copy of " + original.name_ + " leaves out " + std::string(component->typeName()) +
                               ": it cannot be copied");
      }
      continue;
    }
    std::unique_ptr<Component> clone(component->cloner_(*component));
    clone->node_ = &copy;
    clone->cloner_ = component->cloner_;
    clone->enabled_ = component->enabled_;
    clone->updates_ = component->updates_;
    // updaters_ is a cached list in tree order, so a clone with an Update gets no call until the
    // list is rebuilt.
    if (clone->updates_) updatersDirty_ = true;
    added.push_back(clone.get());
    copy.components_.push_back(std::move(clone));
  }
  for (const auto& child : original.children_) copyTree(*child, copy, map, added);
  return copy;
}

namespace {
// Bindings that pointed into the copied subtree point at the copies.
void remapBinding(Binding& binding, const Scene& scene, const NodeMap& map) {
  auto remapId = [&](NodeId& id) {
    if (id == 0) return;
    // Ids of nodes outside the copied subtree have no entry in the map and stay as they are, so
    // the copy shares those targets.
    if (Node* copy = map(scene.node(id))) id = copy->id();
  };
  remapId(binding.target);
  for (NodeId& id : binding.nodeArgs) remapId(id);
}

}  // namespace

void Scene::remapBindings(Node& node, const NodeMap& map) {
  if (node.button_) {
    for (Binding& b : node.button_->bindings_) remapBinding(b, *this, map);
  }
  if (node.slider_) remapBinding(node.slider_->binding_, *this, map);
  for (const auto& child : node.children_) remapBindings(*child, map);
}

// Remapping waits until the whole subtree is copied, because a reference may point to a node that
// is copied later than its holder.
Node& Scene::instantiate(const Node& original, Node* parent, std::optional<bool> active) {
  if (!parent) parent = root_.get();
  NodeMap map;
  std::vector<Component*> added;
  Node& copy = copyTree(original, *parent, map, added);
  if (active) {
    copy.active_ = *active;
    copy.refreshShown();
  }
  remapBindings(copy, map);
  for (Component* c : added) c->remapReferences(map);
  // Before the load is finished the hooks are left to finishLoad(), which collects these clones
  // with everything else. Afterwards every clone is awake before the first OnEnable.
  if (loaded_ && !loading_) {
    for (Component* c : added) awake(*c);
    syncEnabled(copy);
  }
  return copy;
}

Node* Scene::node(NodeId id) const {
  auto it = nodes_.find(id);
  return it == nodes_.end() ? nullptr : it->second;
}

Node* Scene::find(std::string_view name) const { return root_->find(name); }

Node* Scene::findPath(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  // "/Menu/Play" loses its leading slash, then slash is 4: "Menu" is looked up in the whole scene
  // and "Play" below it. Only the first "Menu" is tried, even if another one has a "Play".
  std::size_t slash = path.find('/');
  Node* first = root_->find(path.substr(0, slash));
  if (!first || slash == std::string_view::npos) return first;
  return first->findPath(path.substr(slash + 1));
}

std::vector<Node*> Scene::findWithTag(std::string_view tag) const {
  std::vector<Node*> found;
  std::function<void(Node&)> walk = [&](Node& n) {
    for (const auto& child : n.children_) {
      if (child->tag_ == tag) found.push_back(child.get());
      walk(*child);
    }
  };
  walk(*root_);
  return found;
}

void Scene::collectComponents(Node& top, std::vector<Component*>& out) {
  for (const auto& c : top.components_) out.push_back(c.get());
  for (const auto& child : top.children_) collectComponents(*child, out);
}

// ---- hooks ----

void Scene::onAttached(Component& component) {
  if (!loaded_ || loading_) return;  // the load runs the hooks of everything built
  awake(component);
  syncEnabled(component);
}

void Scene::awake(Component& component) {
  if (component.awakened_ || component.destroyed_) return;
  // Set before the call, so an Awake that leads back here does not run twice.
  component.awakened_ = true;
  component.Awake();
}

void Scene::syncEnabled(Node& subtreeTop) {
  if (!loaded_) return;
  std::vector<Component*> components;
  collectComponents(subtreeTop, components);
  for (Component* c : components) syncEnabled(*c);
}

// Brings one component's hook state in line with whether it is shown now; a
// hook that changes the tree again runs its own sync, so a stale list is safe.
void Scene::syncEnabled(Component& c) {
  if (!c.awakened_ || c.destroyed_ || c.dying_) return;
  const bool shown = c.node_->shown();
  // enableNotified_ records which hook ran last, so OnEnable and OnDisable strictly alternate
  // however often this is called.
  const bool want = shown && c.enabled_;
  if (want && !c.enableNotified_) {
    c.enableNotified_ = true;
    if (!c.started_ && !c.startPending_) {
      c.startPending_ = true;
      pendingStart_.push_back(&c);
    }
    c.OnEnable();
  } else if (!want && c.enableNotified_) {
    c.enableNotified_ = false;
    c.OnDisable();
  }
  // Shown is read again because the hook may have changed it. A component that is merely disabled
  // on a shown node keeps its sequences.
  if (!c.node_->shown()) sequences_.stopAll(&c);
}

void Scene::runPendingStarts() {
  // Starts made pending by another Start run in the same frame.
  for (int round = 0; round < 16 && !pendingStart_.empty(); ++round) {
    std::vector<Component*> pending;
    pending.swap(pendingStart_);
    std::stable_partition(pending.begin(), pending.end(), [](Component* c) { return c->createFirst_; });
    for (Component* c : pending) {
      // Cleared before the checks, otherwise a component skipped here could never be queued again.
      c->startPending_ = false;
      if (c->destroyed_ || c->started_) continue;
      if (!c->isActiveAndEnabled()) continue;  // queued again when next shown
      c->started_ = true;
      c->Start();
    }
  }
}

bool Scene::hasUpdater(const Node& top) {
  for (const auto& c : top.components_) {
    if (c->updates_) return true;
  }
  for (const auto& child : top.children_) {
    if (hasUpdater(*child)) return true;
  }
  return false;
}

void Scene::collectUpdaters(const Node& top, std::vector<Component*>& out) {
  for (const auto& c : top.components_) {
    if (c->updates_) out.push_back(c.get());
  }
  for (const auto& child : top.children_) collectUpdaters(*child, out);
}

// Moving a subtree without an Update keeps the order of all the others.
void Scene::treeOrderChanged(const Node& subtreeTop) {
  if (!updatersDirty_ && hasUpdater(subtreeTop)) updatersDirty_ = true;
}

// Works from two caches: updaters_ is rebuilt when the tree order or its members change,
// updateBuffer_ when a node is shown or hidden. A new updaters_ always forces a new updateBuffer_.
void Scene::runUpdates(float dt) {
  if (updatersDirty_) {
    updaters_.clear();
    collectUpdaters(*root_, updaters_);
    updatersDirty_ = false;
    shownDirty_ = true;
  }
  // Those shown as the pass begins; one shown during the pass waits for the next frame.
  if (shownDirty_) {
    updateBuffer_.clear();
    for (Component* c : updaters_) {
      if (c->node_->shown_) updateBuffer_.push_back(c);
    }
    shownDirty_ = false;
  }
  // The buffer is only made here, before the pass: a hook that shows or
  // hides a node marks it for the next pass.
  for (std::size_t i = 0, n = updateBuffer_.size(); i < n; ++i) {
    Component* c = updateBuffer_[i];
    // Checked again for each call, since an earlier Update in this pass may have hidden or
    // disabled this component.
    if (c->started_ && c->isActiveAndEnabled()) c->Update(dt);
  }
}

void Scene::frame(float dt) {
  inFrame_ = true;
  deltaTime_ = dt;
  time_ += dt;
  ++frameCount_;
  if (services_.clock) services_.clock->beginFrame(dt);
  sequences_.beginFrame(time_, frameCount_);
  runPendingStarts();
  runUpdates(dt);
  sequences_.resumeDue();
  tweens_.advance(dt);
  // Removal comes last, so a node destroyed during the frame stays valid for the steps before it.
  flushDestroyed();
  inFrame_ = false;
}

// ---- input ----

CommandResult Scene::invoke(Node& target, std::string_view command, std::span<const CommandArg> args) {
  return commands_->invoke(target, command, args);
}

namespace {
std::vector<CommandArg> boundArgs(const Binding& binding, const Scene& scene) {
  std::vector<CommandArg> args = binding.args;
  // An id of 0 keeps the plain argument: with two args and nodeArgs {0, 7}, the first stays and
  // the second becomes node 7, or nullptr if that node is gone. Ids beyond the number of args are
  // ignored.
  for (std::size_t i = 0; i < args.size() && i < binding.nodeArgs.size(); ++i) {
    if (binding.nodeArgs[i] != 0) args[i] = scene.node(binding.nodeArgs[i]);
  }
  return args;
}
}  // namespace

CommandResult Scene::tap(Node& node) {
  const std::string& name = node.name();
  Button* button = node.button();
  if (!button) return CommandResult::failure(name + " has no button");
  if (!node.shown()) return CommandResult::failure("tap ignored: " + name + " is not shown");
  if (!node.hasSize()) return CommandResult::failure("tap ignored: " + name + " is scaled to nothing");
  if (!button->interactable()) return CommandResult::failure("tap ignored: " + name + " is not interactable");
  if (Image* image = node.image(); image && (!image->enabled() || !image->acceptsTaps())) {
    return CommandResult::failure("tap ignored: the image of " + name + " takes no taps");
  }
  const std::vector<Binding> bindings = button->bindings();  // a command may rebind the button
  CommandResult outcome;
  for (const Binding& binding : bindings) {
    Node* target = this->node(binding.target);
    CommandResult result = target ? commands_->invoke(*target, binding.command, boundArgs(binding, *this))
                                  : CommandResult::failure(binding.command + ": its target node is gone");
    // Later bindings still run after a failure, but the first failure is the one returned: if the
    // second and third of three fail, the second's result comes back.
    if (!result.ok && outcome.ok) outcome = std::move(result);
  }
  return outcome;
}

CommandResult Scene::setSlider(Node& node, float value) {
  Slider* slider = node.slider();
  if (!slider) return CommandResult::failure(node.name() + " has no slider");
  if (!node.shown()) return CommandResult::failure("slider ignored: " + node.name() + " is not shown");
  slider->setValue(value);
  const Binding binding = slider->binding();
  if (binding.command.empty()) return {};
  Node* target = this->node(binding.target);
  if (!target) return CommandResult::failure(binding.command + ": its target node is gone");
  // Read back from the slider, so the command gets the value it now holds rather than the one
  // passed in.
  const CommandArg arg = slider->value();
  return commands_->invoke(*target, binding.command, std::span<const CommandArg>(&arg, 1));
}

// ---- changes ----

void Scene::markChanged(Node& node, std::uint32_t groups) {
  if (node.isRoot() || groups == 0) return;
  // A node enters the list only when its mask leaves 0: groups 1 and then 4 give one entry with
  // mask 5.
  if (node.changes_ == 0) dirty_.push_back(&node);
  node.changes_ |= groups;
}

// Parents before children: tree order over the new nodes.
void Scene::collectCreated(Node& node, std::vector<NodeId>& out) const {
  // Old nodes are walked as well, since a new node may hang below one.
  for (const auto& child : node.children_) {
    if (child->id_ >= freshFrom_) out.push_back(child->id_);
    collectCreated(*child, out);
  }
}

// If the last drain left freshFrom_ at 8 and nodes 8 and 9 were made since, both go into created,
// and a change to node 3 goes into changes. Masks are reset even for new nodes, so that their next
// change is queued again.
ChangeList Scene::drainChanges() {
  ChangeList list;
  if (!created_.empty()) collectCreated(*root_, list.created);
  list.changes.reserve(dirty_.size());
  for (Node* n : dirty_) {
    const std::uint32_t groups = n->changes_;
    n->changes_ = 0;
    if (n->id_ >= freshFrom_) continue;  // sent whole among the created
    list.changes.push_back({n->id_, groups});
  }
  list.destroyed = std::move(destroyed_);
  dirty_.clear();
  created_.clear();
  destroyed_.clear();
  freshFrom_ = nextId_;
  return list;
}

bool Scene::hasChanges() const { return !dirty_.empty() || !created_.empty() || !destroyed_.empty(); }

// ---- destruction ----

void Scene::requestDestroy(Node& node) {
  if (node.isRoot() || node.destroying_) return;
  node.destroying_ = true;
  // Kept as an id, because removing an ancestor first would leave a pointer dangling.
  pendingDestroy_.push_back(node.id_);
}

void Scene::flushDestroyed() {
  if (flushing_) return;
  flushing_ = true;
  // Loops because OnDisable or OnDestroy may request more removals, which a nested flush leaves to
  // this one.
  while (!pendingDestroy_.empty()) {
    std::vector<NodeId> ids;
    ids.swap(pendingDestroy_);
    for (NodeId id : ids) {
      if (Node* n = node(id)) removeNode(*n);  // gone already when an ancestor went first
    }
  }
  flushing_ = false;
}

void Scene::removeNode(Node& node) {
  std::vector<Component*> components;
  collectComponents(node, components);
  for (Component* c : components) {
    // Marked on the whole subtree before any hook runs, so a hook that shows or hides nodes cannot
    // enable a component about to go.
    c->dying_ = true;
    if (c->updates_) updatersDirty_ = true;
  }
  for (Component* c : components) {
    if (c->destroyed_) continue;
    if (c->enableNotified_) {
      c->enableNotified_ = false;
      c->OnDisable();
    }
    if (c->awakened_) c->OnDestroy();
    c->destroyed_ = true;
    sequences_.stopAll(c);
  }
  // A hook may have started sequences or queued Starts for these components.
  for (Component* c : components) sequences_.stopAll(c);
  // pendingStart_ holds raw pointers, which must be gone before the components are freed.
  std::erase_if(pendingStart_, [&](Component* c) {
    return std::find(components.begin(), components.end(), c) != components.end();
  });
  forget(node);
  // dirty_ holds raw pointers too. This has to follow forget(), which sets the masks to 0, and
  // come before the subtree is freed.
  std::erase_if(dirty_, [](const Node* n) { return n->changes_ == 0; });  // those forget() just let go
  Node* parent = node.parent_;
  auto& siblings = parent->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == &node; });
  if (it != siblings.end()) {
    // Holding the node here lets its slot leave the parent's list first; the subtree is freed at
    // the end of this block.
    std::unique_ptr<Node> owned = std::move(*it);
    siblings.erase(it);
  }
}

// Drops the subtree from the look-up table and reports it destroyed (unless
// the renderer never heard of it).
void Scene::forget(Node& node) {
  tweens_.kill(node);
  nodes_.erase(node.id_);
  ++removals_;
  node.changes_ = 0;
  // A node made and removed between two drains is reported neither as created nor as destroyed.
  auto fresh = std::find(created_.begin(), created_.end(), node.id_);
  if (fresh != created_.end()) {
    created_.erase(fresh);
  } else {
    destroyed_.push_back(node.id_);
  }
  for (const auto& child : node.children_) forget(*child);
}

}  // namespace tt::platform
