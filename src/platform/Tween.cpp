/*
 * Animates values of nodes, labels, images and scrolls over time. A call such as scale or
 * moveLocal only adds a Tween to the list and returns a handle for setting its delay, ease and
 * callback; the node is first read and changed in advance, which waits out the delay, captures the
 * start value, applies the progress and finishes the tween. A tween marked onPage may also hand
 * the page a sampled motion when it starts, and its node is then moved quietly. Ending or killing
 * a tween only marks it dead, and the list is swept at the end of advance, so it holds still while
 * callbacks run.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "platform/Node.h"
#include "platform/Scene.h"

namespace tt::platform {

float applyEase(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      // Both halves give 0.5 at t = 0.5, so the curve has no jump where they meet.
      return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::OutCubic: {
      const float u = 1 - t;
      return 1 - u * u * u;
    }
  }
  return t;
}

// One running animation. Which from/to pair is used depends on the kind; Punch keeps its swing in
// to3 and ends back at from3. `elapsed` includes the delay.
struct Tweens::Tween {
  enum class Kind { Scale, MoveLocal, MoveWorld, Jump, Rotate, Punch, LabelColour, ImageColour, Fill, Scroll };
  std::uint64_t id = 0;
  NodeId node = 0;
  Node* target = nullptr;  // valid while the tween lives: removing a node kills its tweens
  Kind kind = Kind::Scale;
  float duration = 0;
  float delay = 0;
  float elapsed = 0;
  Ease ease = kDefaultEase;
  std::function<void()> onComplete;
  bool started = false;
  bool dead = false;
  Vec3 from3, to3;
  Colour fromColour, toColour;
  float fromValue = 0, toValue = 0;
  Vec2 from2, to2;
  float height = 0;
  int count = 1;  // jumps or vibrato
  float elasticity = 1;
  bool page = false;    // asked to be drawn by the page
  bool handed = false;  // the page draws it: the node is moved without telling
  bool endOnly = false;  // the page would draw it, but nothing draws: only its end is set
};

namespace {

using Kind = Tweens::Tween::Kind;

// Reads the start value; false when the node lacks the part the tween drives.
bool capture(Tweens::Tween& t, const Node& node) {
  switch (t.kind) {
    case Kind::Scale:
      t.from3 = node.scale();
      return true;
    case Kind::MoveLocal:
    case Kind::Jump:
      t.from3 = node.position();
      return true;
    case Kind::MoveWorld:
      t.from3 = node.worldPosition();
      return true;
    case Kind::Rotate:
    case Kind::Punch:
      t.from3 = node.rotation();
      return true;
    case Kind::LabelColour:
      if (!node.label()) return false;
      t.fromColour = node.label()->colour();
      return true;
    case Kind::ImageColour:
      if (!node.image()) return false;
      t.fromColour = node.image()->colour();
      return true;
    case Kind::Fill:
      if (!node.image()) return false;
      t.fromValue = node.image()->fill();
      return true;
    case Kind::Scroll:
      if (!node.scroll()) return false;
      t.from2 = node.scroll()->anchoredPosition();
      return true;
  }
  return false;
}

float punchWave(float p, int vibrato, float elasticity) {
  // `vibrato` full swings that die away linearly; the swings to the other
  // side are scaled by the elasticity.
  const float wave = std::sin(2 * std::numbers::pi_v<float> * static_cast<float>(std::max(vibrato, 1)) * p);
  return (1 - p) * (wave < 0 ? wave * elasticity : wave);
}

Vec3 positionAt(const Tweens::Tween& t, float p) {
  if (p >= 1) return t.to3;
  Vec3 at = lerp(t.from3, t.to3, applyEase(t.ease, p));
  if (t.kind == Kind::Jump) {
    // The fraction of `phase` runs from 0 to 1 once per jump, and half a sine wave over it makes
    // the arc. With 2 jumps, p = 0.25 gives phase 0.5, the full height. The arc follows plain
    // progress; only the path underneath it is eased.
    const float phase = p * static_cast<float>(std::max(t.count, 1));
    at.y += t.height * std::sin(std::numbers::pi_v<float> * (phase - std::floor(phase)));
  }
  return at;
}

Colour colourAt(const Tweens::Tween& t, float p) {
  return p >= 1 ? t.toColour : lerp(t.fromColour, t.toColour, applyEase(t.ease, p));
}

// Sets the value at progress p (0 … 1); p == 1 sets the target exactly. A
// tween the page draws moves its node without telling the page.
void apply(Tweens::Tween& t, Node& node, float p) {
  const bool end = p >= 1;
  const float e = end ? 1 : applyEase(t.ease, p);
  switch (t.kind) {
    case Kind::Scale:
      node.setScale(end ? t.to3 : lerp(t.from3, t.to3, e));
      break;
    case Kind::MoveLocal:
    case Kind::Jump:
      if (t.handed) node.setPositionUntold(positionAt(t, p));
      else node.setPosition(positionAt(t, p));
      break;
    case Kind::MoveWorld:
      node.setWorldPosition(end ? t.to3 : lerp(t.from3, t.to3, e));
      break;
    case Kind::Rotate:
      node.setRotation(end ? t.to3 : lerp(t.from3, t.to3, e));
      break;
    case Kind::Punch:
      // A punch returns to the captured rotation; to3 is the size of the swing, not a target.
      node.setRotation(end ? t.from3 : t.from3 + t.to3 * punchWave(p, t.count, t.elasticity));
      break;
    case Kind::LabelColour:
      // The part is looked up again on each call, since capture only proved that it was there at
      // the start.
      if (Label* label = node.label()) {
        if (t.handed) label->setColourUntold(colourAt(t, p));
        else label->setColour(colourAt(t, p));
      }
      break;
    case Kind::ImageColour:
      if (Image* image = node.image()) image->setColour(end ? t.toColour : lerp(t.fromColour, t.toColour, e));
      break;
    case Kind::Fill:
      if (Image* image = node.image()) image->setFill(end ? t.toValue : lerp(t.fromValue, t.toValue, e));
      break;
    case Kind::Scroll:
      if (Scroll* scroll = node.scroll()) {
        scroll->setAnchoredPosition(end ? t.to2 : lerp(t.from2, t.to2, e));
      }
      break;
  }
}

// Frames of a motion: enough that straight steps between them follow a jump's arc.
constexpr int kMotionSteps = 16;

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// The brightness that turns `from` into `to` when `to` is `from` darkened
// (or lightened) as a whole, as a fade toward clear black is; none otherwise.
std::optional<float> brightnessBetween(const Colour& from, const Colour& to) {
  const float channels[3][2] = {{from.r, to.r}, {from.g, to.g}, {from.b, to.b}};
  int brightest = 0;
  for (int i = 1; i < 3; ++i) {
    if (channels[i][0] > channels[brightest][0]) brightest = i;
  }
  const float base = channels[brightest][0];
  // A black start has nothing to scale, so k is 1 and the check below passes only if the target is
  // black too.
  const float k = base > 0 ? channels[brightest][1] / base : 1.0f;
  for (const auto& [a, b] : channels) {
    if (std::abs(b - k * a) > 1e-4f) return std::nullopt;
  }
  return k;
}

// Whether the page can draw the tween by itself.
bool drawable(const Tweens::Tween& t, const Node& node) {
  if (t.duration <= 0) return false;
  switch (t.kind) {
    case Kind::MoveLocal:
    case Kind::Jump:
      return true;
    case Kind::LabelColour:
      return clamp01(t.fromColour.a) > 0 && brightnessBetween(t.fromColour, t.toColour) && node.label();
    default:
      return false;
  }
}

// Starts the page's motion for a tween asked onPage; false when the page
// cannot draw it (the tween then runs as usual).
bool handOver(const Tweens::Tween& t, Node& node) {
  if (!drawable(t, node)) return false;
  MotionTrack track;
  track.tween = t.id;
  track.duration = t.duration;
  track.frames.reserve(kMotionSteps + 1);
  switch (t.kind) {
    case Kind::MoveLocal:
    case Kind::Jump:
      for (int k = 0; k <= kMotionSteps; ++k) {
        // Frames hold the offset from the start position, so the first is zero and the last is to3
        // - from3.
        const Vec3 d = positionAt(t, static_cast<float>(k) / kMotionSteps) - t.from3;
        track.frames.push_back({d.x, d.y, d.z});
      }
      node.setMotionShift(std::move(track), t.from3);
      return true;
    case Kind::LabelColour: {
      const float startOpacity = clamp01(t.fromColour.a);
      const std::optional<float> k = brightnessBetween(t.fromColour, t.toColour);
      if (!k || startOpacity <= 0 || !node.label()) return false;
      for (int step = 0; step <= kMotionSteps; ++step) {
        const float p = static_cast<float>(step) / kMotionSteps;
        const float e = p >= 1 ? 1 : applyEase(t.ease, p);
        // Opacity and brightness are factors on the starting colour. A linear fade from alpha 0.5
        // to 0 with k = 0.5 gives, halfway, opacity 0.25 / 0.5 = 0.5 and brightness 1 - 0.5 * 0.5
        // = 0.75.
        track.frames.push_back({clamp01(colourAt(t, p).a) / startOpacity, 1 + (*k - 1) * e, 0});
      }
      node.setMotionFade(std::move(track), t.fromColour);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

Tweens::Tweens(Scene& scene) : scene_(scene) {}
// Defined here because destroying the list needs the complete Tween type, which only this file
// has.
Tweens::~Tweens() = default;

TweenHandle Tweens::add(std::unique_ptr<Tween> tween) {
  // With a null target, the next advance drops the tween without moving the node or calling
  // onComplete.
  if (&tween->target->scene() != &scene_) tween->target = nullptr;  // nothing here would kill it
  tween->id = nextId_++;
  const std::uint64_t id = tween->id;
  tweens_.push_back(std::move(tween));
  return TweenHandle(this, id);
}

namespace {
// Keeps both the id and the pointer: kill and countOn match by id, advance works through the
// pointer.
std::unique_ptr<Tweens::Tween> make(Kind kind, Node& node, float seconds) {
  auto t = std::make_unique<Tweens::Tween>();
  t->kind = kind;
  t->node = node.id();
  t->target = &node;
  t->duration = seconds;
  return t;
}
}  // namespace

TweenHandle Tweens::scale(Node& node, Vec3 to, float seconds) {
  auto t = make(Kind::Scale, node, seconds);
  t->to3 = to;
  return add(std::move(t));
}

TweenHandle Tweens::moveLocal(Node& node, Vec3 to, float seconds) {
  auto t = make(Kind::MoveLocal, node, seconds);
  t->to3 = to;
  return add(std::move(t));
}

TweenHandle Tweens::move(Node& node, Vec3 worldTo, float seconds) {
  auto t = make(Kind::MoveWorld, node, seconds);
  t->to3 = worldTo;
  return add(std::move(t));
}

// Takes the target's position once, now; the tween doesn't follow a target that moves later.
TweenHandle Tweens::move(Node& node, const Node& target, float seconds) {
  return move(node, target.worldPosition(), seconds);
}

TweenHandle Tweens::jumpLocal(Node& node, Vec3 to, float height, int jumps, float seconds) {
  auto t = make(Kind::Jump, node, seconds);
  t->to3 = to;
  t->height = height;
  t->count = jumps;
  return add(std::move(t));
}

TweenHandle Tweens::rotate(Node& node, Vec3 to, float seconds) {
  auto t = make(Kind::Rotate, node, seconds);
  t->to3 = to;
  return add(std::move(t));
}

TweenHandle Tweens::punchRotation(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
  auto t = make(Kind::Punch, node, seconds);
  t->to3 = punch;
  t->count = vibrato;
  t->elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  return add(std::move(t));
}

TweenHandle Tweens::colour(Label& label, Colour to, float seconds) {
  auto t = make(Kind::LabelColour, label.node(), seconds);
  t->toColour = to;
  return add(std::move(t));
}

TweenHandle Tweens::colour(Image& image, Colour to, float seconds) {
  auto t = make(Kind::ImageColour, image.node(), seconds);
  t->toColour = to;
  return add(std::move(t));
}

TweenHandle Tweens::fill(Image& image, float to, float seconds) {
  auto t = make(Kind::Fill, image.node(), seconds);
  t->toValue = to;
  return add(std::move(t));
}

TweenHandle Tweens::scroll(Scroll& scroll, Vec2 to, float seconds) {
  auto t = make(Kind::Scroll, scroll.node(), seconds);
  t->to2 = to;
  return add(std::move(t));
}

// The node need not have a scroll yet. If it still has none when the delay is over, capture fails
// and the tween is dropped without its callback.
TweenHandle Tweens::scroll(Node& node, Vec2 to, float seconds) {
  auto t = make(Kind::Scroll, node, seconds);
  t->to2 = to;
  return add(std::move(t));
}

// A dead tween that still awaits the sweep counts as gone, so handles stop reaching it at once.
Tweens::Tween* Tweens::get(std::uint64_t id) const {
  for (const auto& t : tweens_) {
    if (t->id == id) return t->dead ? nullptr : t.get();
  }
  return nullptr;
}

// Marks the tween dead and, if the page was drawing it, takes the motion back. The Tween object
// stays in the list until the sweep, so the caller may go on using `t`.
void Tweens::retire(Tween& t, bool tell) {
  t.dead = true;
  sweep_ = true;
  if (!t.handed || !t.target) return;
  // Cleared before the final apply in advance, which then uses the setters that tell the page.
  t.handed = false;
  Node& node = *t.target;
  const PageMotion* motion = node.motion();
  const bool shift = t.kind == Kind::MoveLocal || t.kind == Kind::Jump;
  // The ids are compared because a later tween may have put its own motion on the node, and that
  // one must stay.
  if (motion && shift && motion->shift && motion->shift->tween == t.id) node.setMotionShift(std::nullopt);
  if (motion && !shift && motion->fade && motion->fade->tween == t.id) node.setMotionFade(std::nullopt);
  // The page stops drawing the motion: it must learn where the node stands.
  if (tell) node.markChanged(shift ? kChangeTransform : kChangeTextColour);
}

void Tweens::kill(const Node& node) {
  for (auto& t : tweens_) {
    if (t->node == node.id() && !t->dead) retire(*t, true);
  }
}

// Leaves the list itself alone, since a callback inside advance may call this while the loop is
// still indexing it.
void Tweens::killAll() {
  for (auto& t : tweens_) t->dead = true;
  sweep_ = true;
}

std::size_t Tweens::count() const {
  return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->dead; }));
}

std::size_t Tweens::countOn(const Node& node) const {
  return static_cast<std::size_t>(std::count_if(
      tweens_.begin(), tweens_.end(), [&](const auto& t) { return !t->dead && t->node == node.id(); }));
}

void Tweens::advance(float dt) {
  const std::size_t count = tweens_.size();  // tweens added by a callback start next frame
  const bool unseen = scene_.services().unseen;
  for (std::size_t i = 0; i < count; ++i) {
    // The reference stays good when a callback adds tweens: the list may move its pointers, but
    // not the Tween objects they own.
    Tween& t = *tweens_[i];
    if (t.dead) continue;
    Node* node = t.target;
    if (!node) {
      t.dead = true;
      sweep_ = true;
      continue;
    }
    t.elapsed += dt;
    if (t.elapsed < t.delay) continue;
    if (!t.started) {
      if (!capture(t, *node)) {
        t.dead = true;
        sweep_ = true;
        continue;
      }
      t.started = true;
      // Decided once, at the start, when the captured values that drawable and handOver read are
      // in place.
      if (t.page && unseen) t.endOnly = drawable(t, *node);
      else if (t.page) t.handed = handOver(t, *node);
    }
    // Time past the delay counts at once: with delay 0.5 and duration 1, elapsed 0.75 gives p =
    // 0.25. A duration of zero or less goes straight to the end.
    const float p = t.duration <= 0 ? 1.0f : std::min(1.0f, (t.elapsed - t.delay) / t.duration);
    if (t.endOnly && p < 1) continue;  // its way would only be seen
    // Must come before apply, so that the last value is told, and before the callback, which then
    // finds this tween inactive and may start a new one on the same node.
    if (p >= 1) retire(t, true);  // the end is told as usual
    apply(t, *node, p);
    if (p >= 1) {
      if (t.onComplete) {
        // Moved out so that the callback and what it captured are released right after the call.
        // Nothing below touches the node, so the callback may remove it.
        auto callback = std::move(t.onComplete);
        callback();
      }
    }
  }
  if (sweep_) {
    std::erase_if(tweens_, [](const auto& t) { return t->dead; });
    sweep_ = false;
  }
}

// Like the other setters, does nothing once the tween is over, and returns the handle so that
// calls can be chained.
TweenHandle& TweenHandle::delay(float seconds) {
  if (tweens_) {
    if (auto* t = tweens_->get(id_)) t->delay = seconds;
  }
  return *this;
}

TweenHandle& TweenHandle::ease(Ease ease) {
  if (tweens_) {
    if (auto* t = tweens_->get(id_)) t->ease = ease;
  }
  return *this;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> callback) {
  if (tweens_) {
    if (auto* t = tweens_->get(id_)) t->onComplete = std::move(callback);
  }
  return *this;
}

// Only a request: the flag is read when the tween starts, and a tween the page can't draw runs as
// usual.
TweenHandle& TweenHandle::onPage() {
  if (tweens_) {
    if (auto* t = tweens_->get(id_)) t->page = true;
  }
  return *this;
}

// The node keeps the value it has reached, and onComplete isn't called.
void TweenHandle::kill() {
  if (tweens_) {
    if (auto* t = tweens_->get(id_)) tweens_->retire(*t, true);
  }
}

bool TweenHandle::active() const { return tweens_ && tweens_->get(id_) != nullptr; }

}  // namespace tt::platform
