#pragma once
// The built-in parts a node may carry: label, image, button, slider, scroll,
// animator and sound source. Setters report a change to the node's scene
// only when the value really changes, so an idle frame sends nothing.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Change.h"
#include "platform/CommandArg.h"
#include "platform/Geometry.h"

namespace tt::platform {

class Node;

// Common base: the node that carries the part, to mark it changed.
class Part {
 public:
  Node& node() const { return *node_; }

 protected:
  explicit Part(Node& node) : node_(&node) {}
  void changed(std::uint32_t group);

 private:
  friend class Node;
  friend class Scene;
  Node* node_;
};

class Label : public Part {
 public:
  explicit Label(Node& node) : Part(node) {}
  const std::string& text() const { return text_; }
  void setText(std::string text);
  const Colour& colour() const { return colour_; }
  void setColour(Colour colour);
  // Without telling the page, which fades it from a motion (Tweens: onPage).
  void setColourUntold(Colour colour) { colour_ = colour; }

 private:
  std::string text_;
  Colour colour_ = Colour::white();
};

// A looped animation the page plays by itself, started once and run by the
// browser's compositor: effects that run for as long as they are shown
// (twinkling stars, a blinking light, a scrolling background) cost no message
// and no page work per frame. Each key frame sets what it names and leaves
// the rest to the frames around it.
struct LoopFrame {
  float offset = 0;               // 0 … 1 of the cycle
  std::optional<float> scale;     // uniform scale of the picture
  std::optional<float> opacity;   // 0 … 1
  std::optional<float> shift;     // horizontal texture offset, in picture widths
  bool operator==(const LoopFrame&) const = default;
};

struct Loop {
  float duration = 1;  // seconds of one cycle
  float delay = 0;     // seconds before the first cycle
  std::vector<LoopFrame> frames;
  bool operator==(const Loop&) const = default;
};

class Image : public Part {
 public:
  explicit Image(Node& node) : Part(node) {}
  const std::string& picture() const { return picture_; }
  void setPicture(std::string picture);
  const Colour& colour() const { return colour_; }
  void setColour(Colour colour);
  float fill() const { return fill_; }
  void setFill(float fill);  // clamped to 0 … 1
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);  // a disabled image is not drawn and takes no taps
  bool acceptsTaps() const { return acceptsTaps_; }
  void setAcceptsTaps(bool accepts);
  Vec2 textureOffset() const { return textureOffset_; }
  void setTextureOffset(Vec2 offset);
  const std::optional<Loop>& loop() const { return loop_; }
  void setLoop(std::optional<Loop> loop);  // nullopt stops it

 private:
  std::optional<Loop> loop_;
  std::string picture_;
  Colour colour_ = Colour::white();
  float fill_ = 1;
  bool enabled_ = true;
  bool acceptsTaps_ = true;
  Vec2 textureOffset_;
};

// A command a button runs: the node whose component receives it, the
// "Component.Operation" name and the arguments. The target is held by id so a
// binding to a destroyed node fails cleanly instead of dangling.
struct Binding {
  NodeId target = 0;
  std::string command;
  std::vector<CommandArg> args;  // node arguments are kept as their ids below
  std::vector<NodeId> nodeArgs;  // id per argument that was a node (0 otherwise)
};

class Button : public Part {
 public:
  explicit Button(Node& node) : Part(node) {}
  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable);
  // Adds a command run on tap, after the ones bound before.
  void bind(Node& target, std::string command, std::vector<CommandArg> args = {});
  void clearBindings() { bindings_.clear(); }
  const std::vector<Binding>& bindings() const { return bindings_; }

 private:
  friend class Scene;
  bool interactable_ = true;
  std::vector<Binding> bindings_;
};

class Slider : public Part {
 public:
  explicit Slider(Node& node) : Part(node) {}
  float value() const { return value_; }
  // Sets the value (clamped to the range) without running the command; the
  // player's moves come through Scene::setSlider, which runs it.
  void setValue(float value);
  float min() const { return min_; }
  float max() const { return max_; }
  void setRange(float min, float max);
  // The command run with the new value when the player moves the slider.
  void bind(Node& target, std::string command);
  const Binding& binding() const { return binding_; }

 private:
  friend class Scene;
  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
  Binding binding_;
};

class Scroll : public Part {
 public:
  explicit Scroll(Node& node) : Part(node) {}
  Vec2 anchoredPosition() const { return position_; }
  void setAnchoredPosition(Vec2 position);
  float contentHeight() const { return contentHeight_; }
  void setContentHeight(float height);

  // Brings a node of the scrolled content to the top of the view: from the
  // top at once when `fromTop`, then over `seconds` (0 jumps). Only a renderer
  // that lays the content out knows where that node sits, so this names the
  // node instead of a position; each call is told to it once.
  struct Reveal {
    NodeId target = 0;
    float seconds = 0;
    bool fromTop = false;
    std::uint32_t serial = 0;  // counts the calls: the same target twice is two moves
  };
  void reveal(const Node& target, float seconds, bool fromTop);
  const Reveal& revealed() const { return reveal_; }

 private:
  Vec2 position_;
  float contentHeight_ = 0;
  Reveal reveal_;
};

class Animator : public Part {
 public:
  explicit Animator(Node& node) : Part(node) {}
  bool getBool(std::string_view name) const;
  void setBool(std::string_view name, bool value);
  const std::map<std::string, bool, std::less<>>& flags() const { return flags_; }

 private:
  std::map<std::string, bool, std::less<>> flags_;
};

// A sound source: play and stop go to the Audio service at once.
class AudioSource : public Part {
 public:
  explicit AudioSource(Node& node) : Part(node) {}
  const std::string& clip() const { return clip_; }
  void setClip(std::string clip) { clip_ = std::move(clip); }
  float volume() const { return volume_; }
  void setVolume(float volume);  // a playing source changes volume at once
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  bool playing() const { return playing_; }
  void play();
  void playOneShot(std::string_view clip, float volume);
  void stop();

 private:
  friend class Scene;
  std::string clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool playing_ = false;
};

}  // namespace tt::platform
