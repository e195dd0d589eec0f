#include "presentation/ScaleOnEnabled.h"

#include "platform/Scene.h"
#include "state/Keys.h"

namespace tt {

namespace {

constexpr float kSpin = 720;
constexpr float kRewardCardScale = 1.5f;
constexpr float kSwell = 1.25f;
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

void ScaleOnEnabled::OnEnable() { StartCoroutine(PopIn()); }

void ScaleOnEnabled::Go(std::string_view _clip) {
  if (!_audio || _clip.empty()) return;
  _audio->playOneShot(_clip, services().store->getFloat(state::keys::kSound));
}

void ScaleOnEnabled::Stop() {
  if (_audio) _audio->stop();
}

Sequence ScaleOnEnabled::PopIn() {
  co_await nextFrame();
  Node& self = node();
  Tweens& tweens = scene().tweens();
  if (isOneCard) {
    const std::string shown = picture ? picture->picture() : std::string();
    if (shown == "main_resource_blue") Go(_oi);
    else if (shown == "main_resource_yellow") Go(_gold);
    else if (shown == "Potato_1") Go(_money);
    else if (!shown.empty()) Go(newRankCard ? _cardNewCard : _card);
    self.setScale({0, 0, 0});
    tweens.punchRotation(self, {0, 0, kSpin}, timeScale);
    tweens.scale(self, {1, 1, 1}, timeScale);
    co_return;
  }
  if (rewardCard) {
    Go(_card);
    self.setScale({0, 0, 0});
    tweens.punchRotation(self, {0, 0, kSpin}, timeScale);
    tweens.scale(self, {kRewardCardScale, kRewardCardScale, kRewardCardScale}, timeScale);
    co_return;
  }
  self.setScale({0, 0, 0});
  co_await wait(timeDelay);
  Go(_allReward);
  tweens.scale(self, {kSwell, kSwell, kSwell}, timeScale);
  co_await wait(timeScale);
  tweens.scale(self, {1, 1, 1}, timeScale * kSettle);
}

}  // namespace tt
