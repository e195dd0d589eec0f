#pragma once
// Plays the sound of a view element at the stored sound volume.

#include <string_view>

#include "platform/Commands.h"
#include "platform/Component.h"
#include "platform/Node.h"

namespace tt {

class PlaySound : public Component {
 public:
  AudioSource* _audio = nullptr;  // the element's sound, taken at creation

  std::string_view typeName() const override { return "PlaySound"; }
  void Awake() override;
  void remapReferences(const NodeMap& map) override;

  void Go();
  void Stop();

  static void RegisterCommands(Commands& commands);
};

}  // namespace tt
