#include "presentation/Translate.h"

#include "platform/Node.h"
#include "platform/Services.h"

namespace tt {

bool Translate::isKey(std::string_view text) { return text.size() >= 2 && text.starts_with("Lo"); }

void Translate::Awake() {
  if (!_text) _text = node().label();
  Localisation* localisation = services().localisation;
  if (!localisation) return;
  const Device* device = services().device;
  const bool russian = device && device->systemLanguage() == "Russian";
  localisation->setLanguage(russian ? "Russian" : "English");
}

void Translate::remapReferences(const NodeMap& map) {
  if (!_text) return;
  if (Node* copy = map(&_text->node())) _text = copy->label();
}

void Translate::OnEnable() {
  Localisation* localisation = services().localisation;
  if (!_text || !localisation) return;
  const std::string& text = _text->text();
  // Our own earlier translation may itself begin with "Lo"; it stays as it is.
  if (!translated_.empty() && text == translated_) return;
  if (!isKey(text)) return;
  translated_ = localisation->text(text);
  _text->setText(translated_);
}

}  // namespace tt
