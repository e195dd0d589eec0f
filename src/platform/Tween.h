#pragma once
// Value animation of node properties over a duration: scale, local and
// scene-wide position, jumps, rotation, punch rotation, label and image
// colour, image fill and scroll position. A tween starts from the value the
// property has when its delay is over and ends exactly at its target; it dies
// (without its completion callback) when its node is destroyed or it is killed.
// A tween marked onPage is handed to the page as a motion when it starts, if
// the page can draw it (PageMotion.h); it still moves the node every frame,
// except where nothing draws (Services::unseen): there only its end is set,
// in the frame it would end in.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Change.h"
#include "platform/Geometry.h"

namespace tt::platform {

class Image;
class Label;
class Node;
class Scene;
class Scroll;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic };
float applyEase(Ease ease, float t);

class Tweens;

// A started tween, to configure it (delay, easing, callback) or kill it; safe
// to keep after the tween ended.
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(Tweens* tweens, std::uint64_t id) : tweens_(tweens), id_(id) {}
  TweenHandle& delay(float seconds);
  TweenHandle& ease(Ease ease);
  TweenHandle& onComplete(std::function<void()> callback);
  // Lets the page draw it by itself: a local move or jump, or a label fading
  // toward a darker or clearer copy of its colour. Any other tween runs as usual.
  TweenHandle& onPage();
  void kill();
  bool active() const;
  std::uint64_t id() const { return id_; }

 private:
  Tweens* tweens_ = nullptr;
  std::uint64_t id_ = 0;
};

class Tweens {
 public:
  static constexpr Ease kDefaultEase = Ease::OutQuad;

  explicit Tweens(Scene& scene);
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;
  ~Tweens();

  TweenHandle scale(Node& node, Vec3 to, float seconds);
  TweenHandle moveLocal(Node& node, Vec3 to, float seconds);
  TweenHandle move(Node& node, Vec3 worldTo, float seconds);
  // Toward the scene-wide position `target` has now.
  TweenHandle move(Node& node, const Node& target, float seconds);
  // `jumps` arcs of `height` (along +y) while moving to the local position `to`.
  TweenHandle jumpLocal(Node& node, Vec3 to, float height, int jumps, float seconds);
  TweenHandle rotate(Node& node, Vec3 to, float seconds);
  // Swings the rotation by up to `punch` and back to where it started:
  // `vibrato` swings; elasticity 1 swings as far to the other side, 0 not at all.
  TweenHandle punchRotation(Node& node, Vec3 punch, float seconds, int vibrato = 10,
                            float elasticity = 1);
  TweenHandle colour(Label& label, Colour to, float seconds);
  TweenHandle colour(Image& image, Colour to, float seconds);
  TweenHandle fill(Image& image, float to, float seconds);
  TweenHandle scroll(Scroll& scroll, Vec2 to, float seconds);
  // The node's scroll part (a node without one: the tween ends at once, doing nothing).
  TweenHandle scroll(Node& node, Vec2 to, float seconds);

  // Kills every tween of the node (not of its children).
  void kill(const Node& node);
  void killAll();
  std::size_t count() const;
  std::size_t countOn(const Node& node) const;

  // Advances every tween by dt; called by the frame loop.
  void advance(float dt);

  struct Tween;

 private:
  friend class TweenHandle;
  Tween* get(std::uint64_t id) const;
  TweenHandle add(std::unique_ptr<Tween> tween);
  // Marks it dead; a tween the page was drawing gives its motion back, and
  // with `tell` the page is sent where the node stands.
  void retire(Tween& tween, bool tell);

  Scene& scene_;
  std::vector<std::unique_ptr<Tween>> tweens_;
  std::uint64_t nextId_ = 1;
  bool sweep_ = false;  // some tween died since the list was last swept
};

}  // namespace tt::platform
