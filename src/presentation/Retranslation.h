#pragma once
// Turns texts shown in one language into the current one, for a language
// switch while the scene is up. A whole table text becomes its key's text in
// the new language; a text the game composed from table texts ("Rank 12",
// "Buy x1 Farmer", "+5/sec") has each table phrase, at word bounds, replaced.
// Where several keys share a text, a whole text takes the shortest key's
// translation, and a phrase in a composed text that of its "_object" key when
// there is one (the form the game writes after a verb).

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Localisation.h"
#include "platform/Scene.h"

namespace tt::presentation {

class Retranslation {
 public:
  Retranslation(const Localisation& texts, std::string_view from, std::string_view to);

  // The text in the new language; unchanged when no table text is in it.
  std::string operator()(std::string_view text) const;

 private:
  struct Phrase {
    std::string from;
    const std::string* to;
  };
  static constexpr std::string_view kObjectForm = "_object";
  std::unordered_map<std::string, const std::string*> whole_;
  // Phrases by their first byte, longest first.
  std::unordered_map<unsigned char, std::vector<Phrase>> phrases_;
};

// Every label of the scene in the current language: the keys of translated
// labels read again, every other text through `retranslation`.
void RetranslateLabels(Scene& scene, const Retranslation& retranslation);

}  // namespace tt::presentation
