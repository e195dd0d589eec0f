/*
 * Keeps a tree of nodes in which a parent owns its children and they point back at it. Setters for
 * what the page draws compare first and mark a change group with the scene only on a real
 * difference. Switching a node or moving it to another parent settles the shown flags of its
 * subtree before the scene's syncEnabled runs. Positions are stored relative to the parent, and
 * scene-wide ones are worked out by walking up the ancestors at each call.
 */
#include "platform/Node.h"

#include <algorithm>

#include "platform/Scene.h"

namespace tt::platform {

Node* NodeMap::operator()(const Node* original) const {
  auto it = map_.find(original);
  return it == map_.end() ? nullptr : it->second;
}

Node::Node(Scene& scene, NodeId id, std::string name) : scene_(&scene), id_(id), name_(std::move(name)) {}

Node::~Node() {
  // Components go before the children they may point at.
  components_.clear();
  // Children go here while the node's parts still exist; left to member order they would go after
  // the parts.
  children_.clear();
}

void Node::markChanged(std::uint32_t group) { scene_->markChanged(*this, group); }

void Node::setName(std::string name) {
  if (name == name_) return;
  name_ = std::move(name);
  markChanged(kChangeName);
}

void Node::setStyle(std::string style) {
  if (style == style_) return;
  style_ = std::move(style);
  markChanged(kChangeStyle);
}

void Node::setActive(bool active) {
  if (active == active_ || isRoot()) return;
  active_ = active;
  refreshShown();
  markChanged(kChangeActive);
  scene_->syncEnabled(*this);
}

// A subtree whose top keeps its state needs no visit: it agreed already.
void Node::refreshShown() {
  const bool shown = active_ && (!parent_ || parent_->shown_);
  if (shown == shown_) return;
  shown_ = shown;
  scene_->shownChanged();
  for (const auto& child : children_) child->refreshShown();
}

bool Node::hasSize() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (n->scale_.x == 0 || n->scale_.y == 0) return false;
  }
  return true;
}

void Node::setScale(Vec3 scale) {
  if (scale == scale_) return;
  scale_ = scale;
  markChanged(kChangeTransform);
}

void Node::setPosition(Vec3 position) {
  if (position == position_) return;
  position_ = position;
  markChanged(kChangeTransform);
}

void Node::setMotionTrack(std::optional<MotionTrack> PageMotion::*track, std::optional<MotionTrack> value,
                          const std::function<void(PageMotion&)>& setBase) {
  // Ending a track that is not there changes nothing and tells the page nothing.
  if (!value && (!motion_ || !(motion_.get()->*track))) return;
  if (!motion_) motion_ = std::make_unique<PageMotion>();
  motion_.get()->*track = std::move(value);
  setBase(*motion_);
  // Shift and fade share one PageMotion, so ending the shift keeps it while a fade is still set.
  if (motion_->empty()) motion_.reset();
  markChanged(kChangeMotion);
}

void Node::setMotionShift(std::optional<MotionTrack> track, Vec3 basePosition) {
  setMotionTrack(&PageMotion::shift, std::move(track), [&](PageMotion& m) { m.basePosition = basePosition; });
}

void Node::setMotionFade(std::optional<MotionTrack> track, Colour baseColour) {
  setMotionTrack(&PageMotion::fade, std::move(track), [&](PageMotion& m) { m.baseColour = baseColour; });
}

void Node::setRotation(Vec3 rotation) {
  if (rotation == rotation_) return;
  rotation_ = rotation;
  markChanged(kChangeTransform);
}

Vec3 Node::worldPosition() const {
  const Layout* layout = scene_->services().layout;
  Vec3 sum;
  // Stops at the first node with a laid-out origin, starting with this one: a node at x 3 under a
  // parent at x 10 whose origin is x 100 gives 113. Without any origin the sum runs up to the
  // root. Scale and rotation do not count.
  for (const Node* n = this; n; n = n->parent_) {
    sum = sum + n->position_;
    if (layout && n->parent_) {
      if (std::optional<Vec3> origin = layout->originOf(*n)) return sum + *origin;
    }
  }
  return sum;
}

void Node::setWorldPosition(Vec3 position) {
  setPosition(parent_ ? position - parent_->worldPosition() : position);
}

Node* Node::child(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

std::size_t Node::siblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return i;
  }
  return 0;
}

void Node::setSiblingIndex(std::size_t index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::size_t from = siblingIndex();
  // The list holds at least this node, so size() - 1 cannot wrap. The index is the place after the
  // move: A moved to 1 in A, B, C gives B, A, C.
  index = std::min(index, siblings.size() - 1);
  if (from == index) return;
  auto self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
  markChanged(kChangeParent);
  scene_->treeOrderChanged(*this);
}

bool Node::isDescendantOf(const Node& ancestor) const {
  for (const Node* n = parent_; n; n = n->parent_) {
    if (n == &ancestor) return true;
  }
  return false;
}

bool Node::setParent(Node* parent, bool worldPositionStays) {
  if (isRoot()) return false;
  if (!parent) parent = &scene_->root();
  // Moving a node under its own descendant would cut both off from the root in a ring of owners.
  if (parent == this || parent->isDescendantOf(*this) || &parent->scene() != scene_) return false;
  if (parent == parent_) return true;
  // Read before the move, since the walk follows parent_.
  const Vec3 world = worldPosition();
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  // Holds the node while its emptied slot is erased; erasing a full slot would delete it.
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  parent_ = parent;
  parent->children_.push_back(std::move(self));
  refreshShown();
  scene_->treeOrderChanged(*this);
  markChanged(kChangeParent);
  if (worldPositionStays) setWorldPosition(world);
  scene_->syncEnabled(*this);
  return true;
}

// A child is compared before its own subtree, and that subtree before the next sibling, so a deep
// match under the first child beats a direct second child.
Node* Node::find(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->name_ == name) return c.get();
    if (Node* found = c->find(name)) return found;
  }
  return nullptr;
}

// Each part takes its first match and does not go back: with two nodes B, C is sought only under
// the first. Empty parts are skipped, so "B//C" equals "B/C", and a path without names gives
// nullptr.
Node* Node::findPath(std::string_view path) const {
  const Node* at = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty()) continue;
    at = at->find(part);
    if (!at) return nullptr;
  }
  return at == this ? nullptr : const_cast<Node*>(at);
}

namespace {
template <class P>
P& addPart(std::unique_ptr<P>& slot, Node& node) {
  if (!slot) {
    slot = std::make_unique<P>(node);
    node.markChanged(kChangeParts);
  }
  return *slot;
}
}  // namespace

Label& Node::addLabel() { return addPart(label_, *this); }
Image& Node::addImage() { return addPart(image_, *this); }
Button& Node::addButton() { return addPart(button_, *this); }
Slider& Node::addSlider() { return addPart(slider_, *this); }
Scroll& Node::addScroll() { return addPart(scroll_, *this); }
Animator& Node::addAnimator() { return addPart(animator_, *this); }
AudioSource& Node::addAudio() { return addPart(audio_, *this); }

// Node and cloner are set before the scene hears of the component. The returned reference stays
// good when the vector grows, as only the owning pointers move.
Component& Node::attach(std::unique_ptr<Component> component, Component* (*cloner)(const Component&)) {
  component->node_ = this;
  component->cloner_ = cloner;
  Component& added = *component;
  components_.push_back(std::move(component));
  if (added.updates_) scene_->updatersChanged();
  scene_->onAttached(added);
  return added;
}

void Node::destroy() { scene_->requestDestroy(*this); }

}  // namespace tt::platform
