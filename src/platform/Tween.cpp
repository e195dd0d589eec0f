#include "platform/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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
      return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::OutCubic: {
      const float u = 1 - t;
      return 1 - u * u * u;
    }
  }
  return t;
}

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

// Sets the value at progress p (0 … 1); p == 1 sets the target exactly.
void apply(Tweens::Tween& t, Node& node, float p) {
  const bool end = p >= 1;
  const float e = end ? 1 : applyEase(t.ease, p);
  switch (t.kind) {
    case Kind::Scale:
      node.setScale(end ? t.to3 : lerp(t.from3, t.to3, e));
      break;
    case Kind::MoveLocal:
      node.setPosition(end ? t.to3 : lerp(t.from3, t.to3, e));
      break;
    case Kind::MoveWorld:
      node.setWorldPosition(end ? t.to3 : lerp(t.from3, t.to3, e));
      break;
    case Kind::Jump: {
      if (end) {
        node.setPosition(t.to3);
        break;
      }
      Vec3 at = lerp(t.from3, t.to3, e);
      const float phase = p * static_cast<float>(std::max(t.count, 1));
      at.y += t.height * std::sin(std::numbers::pi_v<float> * (phase - std::floor(phase)));
      node.setPosition(at);
      break;
    }
    case Kind::Rotate:
      node.setRotation(end ? t.to3 : lerp(t.from3, t.to3, e));
      break;
    case Kind::Punch:
      node.setRotation(end ? t.from3 : t.from3 + t.to3 * punchWave(p, t.count, t.elasticity));
      break;
    case Kind::LabelColour:
      if (Label* label = node.label()) label->setColour(end ? t.toColour : lerp(t.fromColour, t.toColour, e));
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

}  // namespace

Tweens::Tweens(Scene& scene) : scene_(scene) {}
Tweens::~Tweens() = default;

TweenHandle Tweens::add(std::unique_ptr<Tween> tween) {
  if (&tween->target->scene() != &scene_) tween->target = nullptr;  // nothing here would kill it
  tween->id = nextId_++;
  const std::uint64_t id = tween->id;
  tweens_.push_back(std::move(tween));
  return TweenHandle(this, id);
}

namespace {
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

TweenHandle Tweens::scroll(Node& node, Vec2 to, float seconds) {
  auto t = make(Kind::Scroll, node, seconds);
  t->to2 = to;
  return add(std::move(t));
}

Tweens::Tween* Tweens::get(std::uint64_t id) const {
  for (const auto& t : tweens_) {
    if (t->id == id) return t->dead ? nullptr : t.get();
  }
  return nullptr;
}

void Tweens::kill(const Node& node) {
  for (auto& t : tweens_) {
    if (t->node == node.id()) t->dead = true;
  }
}

void Tweens::killAll() {
  for (auto& t : tweens_) t->dead = true;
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
  for (std::size_t i = 0; i < count; ++i) {
    Tween& t = *tweens_[i];
    if (t.dead) continue;
    Node* node = t.target;
    if (!node) {
      t.dead = true;
      continue;
    }
    t.elapsed += dt;
    if (t.elapsed < t.delay) continue;
    if (!t.started) {
      if (!capture(t, *node)) {
        t.dead = true;
        continue;
      }
      t.started = true;
    }
    const float p = t.duration <= 0 ? 1.0f : std::min(1.0f, (t.elapsed - t.delay) / t.duration);
    apply(t, *node, p);
    if (p >= 1) {
      t.dead = true;
      if (t.onComplete) {
        auto callback = std::move(t.onComplete);
        callback();
      }
    }
  }
  std::erase_if(tweens_, [](const auto& t) { return t->dead; });
}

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

void TweenHandle::kill() {
  if (tweens_) {
    if (auto* t = tweens_->get(id_)) t->dead = true;
  }
}

bool TweenHandle::active() const { return tweens_ && tweens_->get(id_) != nullptr; }

}  // namespace tt::platform
