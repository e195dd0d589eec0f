#pragma once
// A node of the scene tree: name, tag, style key, active flag, local
// transform, owned children in order, optional built-in parts and the
// components attached to it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Change.h"
#include "platform/Geometry.h"
#include "platform/PageMotion.h"
#include "platform/Parts.h"

namespace tt::platform {

class Component;
class Scene;

// Template node → its copy, for components that remap their references after
// a node is cloned (see Component::remapReferences).
class NodeMap {
 public:
  Node* operator()(const Node* original) const;
  // Points `ref` at the copy when it pointed into the cloned subtree.
  void remap(Node*& ref) const {
    if (Node* copy = (*this)(ref)) ref = copy;
  }
  void add(const Node* original, Node* copy) { map_[original] = copy; }

 private:
  std::unordered_map<const Node*, Node*> map_;
};

class Node {
 public:
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node();

  NodeId id() const { return id_; }
  Scene& scene() const { return *scene_; }

  const std::string& name() const { return name_; }
  void setName(std::string name);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  const std::string& style() const { return style_; }
  void setStyle(std::string style);

  // Own flag; shown() is true when this node and every ancestor are active.
  bool activeSelf() const { return active_; }
  void setActive(bool active);
  bool shown() const { return shown_; }
  // False when this node or an ancestor has scale 0 on x or y (a closed window).
  bool hasSize() const;

  Vec3 scale() const { return scale_; }
  void setScale(Vec3 scale);
  Vec3 position() const { return position_; }  // local, relative to the parent
  void setPosition(Vec3 position);
  Vec3 rotation() const { return rotation_; }  // local Euler degrees
  void setRotation(Vec3 rotation);
  // Sets the position without telling the page, which draws it from a motion
  // it was handed (Tweens: onPage).
  void setPositionUntold(Vec3 position) { position_ = position; }
  // What the page plays by itself; nullptr when nothing.
  const PageMotion* motion() const { return motion_.get(); }
  // Starts (or, with nullopt, ends) the page's shift or fade track.
  void setMotionShift(std::optional<MotionTrack> track, Vec3 basePosition = {});
  void setMotionFade(std::optional<MotionTrack> track, Colour baseColour = {});
  // Scene-wide position: the sum of the positions of this node and its
  // ancestors, from the nearest one the renderer lays out (Services::layout).
  Vec3 worldPosition() const;
  void setWorldPosition(Vec3 position);

  // The root holder of the scene is the parent of top-level nodes; it has no parent.
  Node* parent() const { return parent_; }
  bool isRoot() const { return parent_ == nullptr; }
  std::size_t childCount() const { return children_.size(); }
  Node* child(std::size_t index) const;  // nullptr when out of range
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  std::size_t siblingIndex() const;
  void setSiblingIndex(std::size_t index);
  // Moves this node under `parent` (the scene root when nullptr), last among
  // its children. With worldPositionStays the local position is adjusted so
  // the scene-wide position does not change. Refuses to move under itself.
  bool setParent(Node* parent, bool worldPositionStays = true);
  bool isDescendantOf(const Node& ancestor) const;

  // First descendant (depth first, not this node) with the name.
  Node* find(std::string_view name) const;
  // Descendants joined by "/": "B/C" is the first child-or-deeper B, then its C.
  Node* findPath(std::string_view path) const;

  // Built-in parts: nullptr when absent; add… creates one (or returns it).
  Label* label() const { return label_.get(); }
  Image* image() const { return image_.get(); }
  Button* button() const { return button_.get(); }
  Slider* slider() const { return slider_.get(); }
  Scroll* scroll() const { return scroll_.get(); }
  Animator* animator() const { return animator_.get(); }
  AudioSource* audio() const { return audio_.get(); }
  Label& addLabel();
  Image& addImage();
  Button& addButton();
  Slider& addSlider();
  Scroll& addScroll();
  Animator& addAnimator();
  AudioSource& addAudio();

  // Components. During a scene load the hooks wait for the load to finish;
  // afterwards a new component gets Awake (and OnEnable when shown) at once.
  template <class T, class... Args>
  T& addComponent(Args&&... args);
  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  // This node or the first descendant (depth first) that has one.
  template <class T>
  T* getComponentInChildren() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Removed at the end of the frame, with its children and components.
  void destroy();
  bool destroying() const { return destroying_; }

  std::uint32_t changes() const { return changes_; }
  void markChanged(std::uint32_t group);

 private:
  friend class Scene;
  friend class Part;
  Node(Scene& scene, NodeId id, std::string name);
  Component& attach(std::unique_ptr<Component> component, Component* (*cloner)(const Component&));
  // Brings shown_ of this node and its subtree in line with the active flags.
  void refreshShown();
  void setMotionTrack(std::optional<MotionTrack> PageMotion::*track, std::optional<MotionTrack> value,
                      const std::function<void(PageMotion&)>& setBase);

  Scene* scene_;
  NodeId id_;
  std::string name_;
  std::string tag_;
  std::string style_;
  bool active_ = true;
  bool shown_ = true;  // active_ of this node and every ancestor, kept by refreshShown
  bool destroying_ = false;
  Vec3 scale_ = Vec3::one();
  Vec3 position_;
  Vec3 rotation_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::unique_ptr<Label> label_;
  std::unique_ptr<Image> image_;
  std::unique_ptr<Button> button_;
  std::unique_ptr<Slider> slider_;
  std::unique_ptr<Scroll> scroll_;
  std::unique_ptr<Animator> animator_;
  std::unique_ptr<AudioSource> audio_;
  std::vector<std::unique_ptr<Component>> components_;
  std::unique_ptr<PageMotion> motion_;
  std::uint32_t changes_ = 0;
};

}  // namespace tt::platform

#include "platform/NodeComponents.inl"
