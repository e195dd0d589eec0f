/*
 * Builds a lookup from one language's texts to another's, then runs it over the scene's labels.
 * The constructor turns the source table round, from text to key, and joins it with the target
 * table. A text is looked up whole first, and only then scanned for phrases from left to right.
 * The results are pointers to strings in the target table, which must stay in place while a
 * Retranslation is in use.
 */
#include "presentation/Retranslation.h"

#include <algorithm>
#include <functional>
#include <set>

#include "presentation/Translate.h"

namespace tt::presentation {

namespace {

// Letters of any script: ASCII letters and every byte of a multi-byte UTF-8
// character. An apostrophe joins too ("producer's" has no word "s").
bool joins(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x80 || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || c == '\'';
}

}  // namespace

Retranslation::Retranslation(const Localisation& texts, std::string_view from, std::string_view to) {
  const Localisation::Table* source = texts.tableOf(from);
  const Localisation::Table* target = texts.tableOf(to);
  // With either table absent both maps stay empty, and texts come back unchanged.
  if (!source || !target) return;
  // The key each source text comes from (the shortest, then the first by
  // name), and the key of its object form, if any.
  std::unordered_map<std::string_view, std::string_view> keyOf;
  std::unordered_map<std::string_view, std::string_view> objectKeyOf;
  for (const auto& [key, text] : *source) {
    if (text.empty()) continue;
    if (std::string_view(key).ends_with(kObjectForm)) objectKeyOf.emplace(text, key);
    auto [it, added] = keyOf.emplace(text, key);
    // The tie-break by name keeps the pick independent of the order in which the table is walked.
    if (!added && (key.size() < it->second.size() || (key.size() == it->second.size() && key < it->second)))
      it->second = key;
  }
  for (const auto& [text, key] : keyOf) {
    auto translated = target->find(std::string(key));
    if (translated == target->end()) continue;
    const std::string* inPhrase = &translated->second;
    if (auto object = objectKeyOf.find(text); object != objectKeyOf.end()) {
      if (auto form = target->find(std::string(object->second)); form != target->end()) inPhrase = &form->second;
    }
    if (translated->second != text) whole_.emplace(std::string(text), &translated->second);
    // Empty texts were skipped above, so front() has a byte to read.
    if (*inPhrase != text) phrases_[static_cast<unsigned char>(text.front())].push_back({std::string(text), inPhrase});
  }
  for (auto& [first, list] : phrases_) {
    std::sort(list.begin(), list.end(), [](const Phrase& a, const Phrase& b) {
      // Longest first, so "Rank up" is tried before "Rank"; equal lengths go by text for a fixed
      // order.
      return a.from.size() != b.from.size() ? a.from.size() > b.from.size() : a.from < b.from;
    });
  }
}

std::string Retranslation::operator()(std::string_view text) const {
  if (auto whole = whole_.find(std::string(text)); whole != whole_.end()) return *whole->second;
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const Phrase* match = nullptr;
    if (auto list = phrases_.find(static_cast<unsigned char>(text[i])); list != phrases_.end()) {
      for (const Phrase& phrase : list->second) {
        const std::string_view p = phrase.from;
        if (text.compare(i, p.size(), p) != 0) continue;
        const std::size_t end = i + p.size();
        // A bound matters only where the phrase's own edge is a letter: "Rank" is left alone in
        // "Ranking", while "/sec" may follow anything.
        const bool opens = !joins(p.front()) || i == 0 || !joins(text[i - 1]);
        const bool closes = !joins(p.back()) || end == text.size() || !joins(text[end]);
        if (opens && closes) {
          match = &phrase;
          break;
        }
      }
    }
    if (match) {
      out += *match->to;
      // Going on after the source phrase keeps a translation from being translated again.
      i += match->from.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

void RetranslateLabels(Scene& scene, const Retranslation& retranslation) {
  // Labels already read again by key are left out of the walk, which would otherwise search their
  // new text for phrases of the old language.
  std::set<const Label*> done;
  for (Translate* translate : scene.findComponents<Translate>()) {
    if (translate->Retranslate()) done.insert(translate->_text);
  }
  std::function<void(Node&)> walk = [&](Node& node) {
    if (Label* label = node.label(); label && !done.count(label)) {
      std::string text = retranslation(label->text());
      if (text != label->text()) label->setText(std::move(text));
    }
    for (const auto& child : node.children()) walk(*child);
  };
  walk(scene.root());
}

}  // namespace tt::presentation
