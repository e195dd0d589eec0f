#pragma once
// The behaviour of a pooled effect object each time it is spawned: play its
// sound, fade its text, and hand itself back to the pool after its lifetime.

#include <string_view>

#include "platform/Component.h"
#include "platform/Geometry.h"

namespace tt::platform {

class AudioSource;
class Label;

class FlyObjects : public Component {
 public:
  float timeDestroy = 2;           // lifetime in seconds
  Label* textMesh = nullptr;       // its text, if any (found on the node or below)
  Node* _transform = nullptr;      // its own node
  Colour tempColorSprite = Colour::clear();  // colour the text fades to
  AudioSource* _audio = nullptr;   // its sound, if any

  std::string_view typeName() const override { return "FlyObjects"; }
  void Awake() override;
  void OnEnable() override;
  void remapReferences(const NodeMap& map) override;

 private:
  Sequence handBack();
};

}  // namespace tt::platform
