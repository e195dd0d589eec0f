/*
 * OnEnable clears the fade flag and starts PopIn, which waits a frame, picks one of three paths,
 * plays a sound and scales the view. isOneCard is tested first and is true by default, so
 * rewardCard counts only once it is false. Grow handles reduced motion for the cards; the list
 * path tests it itself, because its swell and settling take two tweens.
 */
#include "presentation/ScaleOnEnabled.h"

#include "platform/Scene.h"
#include "presentation/Motion.h"
#include "state/Keys.h"

namespace tt {

namespace {

constexpr float kSpin = 720;
constexpr float kRewardCardScale = 1.5f;
constexpr float kSwell = 1.25f;
// With a timeScale of 0.2 the settling takes 0.05 seconds.
constexpr float kSettle = 0.25f;  // of timeScale

}  // namespace

void ScaleOnEnabled::Awake() {
  if (!_audio) _audio = node().audio();
  if (!picture) picture = node().image();
}

void ScaleOnEnabled::remapReferences(const NodeMap& map) {
  if (_audio) {
    if (Node* copy = map(&_audio->node())) _audio = copy->audio();
  }
  if (picture) {
    if (Node* copy = map(&picture->node())) picture = copy->image();
  }
}

void ScaleOnEnabled::OnEnable() {
  // The fade of the last showing ends here, so the next one starts afresh.
  if (Animator* animator = node().animator()) animator->setBool(kFadeFlag, false);
  StartCoroutine(PopIn());
}

void ScaleOnEnabled::Go(std::string_view _clip) {
  if (!_audio || _clip.empty()) return;
  _audio->playOneShot(_clip, services().store->getFloat(state::keys::kSound));
}

void ScaleOnEnabled::Stop() {
  if (_audio) _audio->stop();
}

// Where a grow would start, a view with reduced motion takes its final size
// at once and the page fades it in.
void ScaleOnEnabled::Grow(float to, float seconds, bool spin) {
  Node& self = node();
  if (presentation::ReducedMotion(services())) {
    // A tween still running would go on changing the scale set below.
    scene().tweens().kill(self);
    self.setScale({to, to, to});
    Animator& animator = self.animator() ? *self.animator() : self.addAnimator();
    animator.setBool(kFadeFlag, true);
    return;
  }
  Tweens& tweens = scene().tweens();
  if (spin) tweens.punchRotation(self, {0, 0, kSpin}, seconds);
  tweens.scale(self, {to, to, to}, seconds);
}

Sequence ScaleOnEnabled::PopIn() {
  // The fields are read only after this frame, so values set just after the view is enabled still
  // count.
  co_await nextFrame();
  Node& self = node();
  if (isOneCard) {
    const std::string shown = picture ? picture->picture() : std::string();
    // The picture's name picks the sound; with no name the card grows in silence.
    if (shown == "main_resource_blue") Go(_oi);
    else if (shown == "main_resource_yellow") Go(_gold);
    else if (shown == "Potato_1") Go(_money);
    else if (!shown.empty()) Go(newRankCard ? _cardNewCard : _card);
    self.setScale({0, 0, 0});
    Grow(1, timeScale, true);
    co_return;
  }
  if (rewardCard) {
    Go(_card);
    self.setScale({0, 0, 0});
    Grow(kRewardCardScale, timeScale, true);
    co_return;
  }
  self.setScale({0, 0, 0});
  // The view waits its turn at scale zero, so it is not seen yet.
  co_await wait(timeDelay);
  Go(_allReward);
  if (presentation::ReducedMotion(services())) {
    Grow(1, timeScale, false);
    co_return;
  }
  scene().tweens().scale(self, {kSwell, kSwell, kSwell}, timeScale);
  // Both tweens write the same scale, so the settling starts only when the swell has had its time.
  co_await wait(timeScale);
  scene().tweens().scale(self, {1, 1, 1}, timeScale * kSettle);
}

}  // namespace tt
