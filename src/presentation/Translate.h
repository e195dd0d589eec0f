#pragma once
// Shows a label whose text is a localisation key ("Localization.rank") in the
// current language: the player's choice, or the device's system language.

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Node.h"

namespace tt {

class Translate : public Component {
 public:
  Label* _text = nullptr;  // the label, taken at creation

  std::string_view typeName() const override { return "Translate"; }
  void Awake() override;
  void OnEnable() override;
  void remapReferences(const NodeMap& map) override;

  // After a language switch: a label that still shows its key's text shows
  // it in the new language (true). False for one that never translated, or
  // whose text the game has since written over.
  bool Retranslate();
  // The key this label shows, once it has translated.
  const std::string& key() const { return key_; }

  // Whether a label text is a key to replace: it begins with "Lo".
  static bool isKey(std::string_view text);

 private:
  std::string key_;         // the key it replaced
  std::string translated_;  // what this component last wrote
};

}  // namespace tt
