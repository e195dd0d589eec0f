/*
 * Holds the state of the parts and passes real changes on to the node as change groups. Commands
 * for buttons and sliders are only recorded here, with their nodes named by id. Sound skips the
 * change groups: it calls the Audio service directly, and without one only the source's own state
 * moves.
 */
#include "platform/Parts.h"

#include <algorithm>

#include "platform/Audio.h"
#include "platform/Node.h"
#include "platform/Scene.h"

namespace tt::platform {

void Part::changed(std::uint32_t group) { node_->markChanged(group); }

void Label::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  changed(kChangeText);
}

void Label::setColour(Colour colour) {
  if (colour == colour_) return;
  colour_ = colour;
  changed(kChangeTextColour);
}

void Image::setPicture(std::string picture) {
  if (picture == picture_) return;
  picture_ = std::move(picture);
  changed(kChangePicture);
}

void Image::setColour(Colour colour) {
  if (colour == colour_) return;
  colour_ = colour;
  changed(kChangeImageColour);
}

void Image::setFill(float fill) {
  // Clamped before the comparison, so 1.5 on a full image counts as no change.
  fill = std::clamp(fill, 0.0f, 1.0f);
  if (fill == fill_) return;
  fill_ = fill;
  changed(kChangeFill);
}

void Image::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  changed(kChangeImageState);
}

void Image::setAcceptsTaps(bool accepts) {
  if (accepts == acceptsTaps_) return;
  acceptsTaps_ = accepts;
  changed(kChangeImageState);
}

void Image::setTextureOffset(Vec2 offset) {
  if (offset == textureOffset_) return;
  textureOffset_ = offset;
  changed(kChangeImageState);
}

void Image::setLoop(std::optional<Loop> loop) {
  if (loop == loop_) return;
  loop_ = std::move(loop);
  changed(kChangeLoop);
}

void Button::setInteractable(bool interactable) {
  if (interactable == interactable_) return;
  interactable_ = interactable;
  changed(kChangeInteractable);
}

namespace {
Binding makeBinding(Node& target, std::string command, std::vector<CommandArg> args) {
  Binding binding;
  binding.target = target.id();
  binding.command = std::move(command);
  // One id per argument, so both lists share an index: a node with id 7 followed by a plain value
  // gives ids 7 and 0. The node's own slot becomes a null pointer, so no stored argument can
  // dangle.
  binding.nodeArgs.assign(args.size(), 0);
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (auto* node = std::get_if<Node*>(&args[i]); node && *node) {
      binding.nodeArgs[i] = (*node)->id();
      args[i] = static_cast<Node*>(nullptr);
    }
  }
  binding.args = std::move(args);
  return binding;
}
}  // namespace

void Button::bind(Node& target, std::string command, std::vector<CommandArg> args) {
  bindings_.push_back(makeBinding(target, std::move(command), std::move(args)));
}

void Slider::setValue(float value) {
  value = std::clamp(value, min_, max_);
  if (value == value_) return;
  value_ = value;
  changed(kChangeValue);
}

void Slider::setRange(float min, float max) {
  // std::clamp needs its bounds in order, so 5, 2 becomes 2, 5.
  if (max < min) std::swap(min, max);
  if (min == min_ && max == max_) return;
  min_ = min;
  max_ = max;
  // A value outside the new range moves to the nearest end: 0.8 becomes 2 in 2 … 5. The bound
  // command does not run.
  value_ = std::clamp(value_, min_, max_);
  changed(kChangeValue);
}

// Replaces the earlier command, where a button adds to its list.
void Slider::bind(Node& target, std::string command) { binding_ = makeBinding(target, std::move(command), {}); }

void Scroll::setAnchoredPosition(Vec2 position) {
  if (position == position_) return;
  position_ = position;
  changed(kChangeScroll);
}

void Scroll::setContentHeight(float height) {
  if (height == contentHeight_) return;
  contentHeight_ = height;
  changed(kChangeScroll);
}

void Scroll::reveal(const Node& target, float seconds, bool fromTop) {
  // The new value is built from the old reveal_ before overwriting it, so the serial goes on
  // counting.
  reveal_ = {target.id(), seconds, fromTop, reveal_.serial + 1};
  changed(kChangeScroll);
}

bool Animator::getBool(std::string_view name) const {
  auto it = flags_.find(name);
  return it != flags_.end() && it->second;
}

void Animator::setBool(std::string_view name, bool value) {
  auto it = flags_.find(name);
  // A first setting counts as a change even when it is false, which getBool already returned for
  // the missing flag.
  if (it == flags_.end()) {
    flags_.emplace(std::string(name), value);
  } else if (it->second == value) {
    return;
  } else {
    it->second = value;
  }
  changed(kChangeAnimator);
}

namespace {
Audio* audioOf(Node& node) { return node.scene().services().audio; }
}  // namespace

void AudioSource::setVolume(float volume) {
  if (volume == volume_) return;
  volume_ = volume;
  // A source that is not playing only stores the volume; play() hands it over.
  if (playing_) {
    if (Audio* audio = audioOf(node())) audio->setVolume(node().id(), volume_);
  }
}

void AudioSource::play() {
  playing_ = true;
  if (Audio* audio = audioOf(node())) audio->play({clip_, volume_, loop_, node().id()});
}

void AudioSource::playOneShot(std::string_view clip, float volume) {
  // Uses the volume given, not the source's, and leaves playing_ and the stored clip alone.
  if (Audio* audio = audioOf(node())) audio->play({std::string(clip), volume, false, node().id()});
}

void AudioSource::stop() {
  playing_ = false;
  if (Audio* audio = audioOf(node())) audio->stop(node().id());
}

}  // namespace tt::platform
