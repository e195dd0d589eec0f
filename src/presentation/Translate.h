#pragma once
// Shows a label whose text is a localisation key ("Localization.rank") in the
// current language, which follows the device's system language.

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

  // Whether a label text is a key to replace: it begins with "Lo".
  static bool isKey(std::string_view text);

 private:
  std::string translated_;  // what this component last wrote
};

}  // namespace tt
