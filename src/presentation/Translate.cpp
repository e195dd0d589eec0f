/*
 * Replaces a key in a label with its text in the current language and remembers both. Awake finds
 * the label and applies the language before OnEnable translates; Retranslate later repeats the
 * lookup from the remembered key.
 */
#include "presentation/Translate.h"

#include "platform/Node.h"
#include "platform/Services.h"
#include "presentation/Language.h"

namespace tt {

bool Translate::isKey(std::string_view text) { return text.size() >= 2 && text.starts_with("Lo"); }

void Translate::Awake() {
  if (!_text) _text = node().label();
  presentation::ApplyLanguage(services());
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
  // Saved before setText overwrites the label, since the key cannot be recovered from the
  // translation.
  key_ = text;
  translated_ = localisation->text(text);
  _text->setText(translated_);
}

bool Translate::Retranslate() {
  Localisation* localisation = services().localisation;
  // A label the game has since changed, say to a number, no longer equals the last translation and
  // is left alone.
  if (!_text || !localisation || key_.empty() || _text->text() != translated_) return false;
  translated_ = localisation->text(key_);
  _text->setText(translated_);
  return true;
}

}  // namespace tt
