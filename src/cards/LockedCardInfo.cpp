/*
 * Switches a collection card window between its locked and found layouts. ShowLockedCard hides
 * rows by deactivating their nodes, and they stay hidden until ShowFoundCardRows turns them on
 * again, so a found card needs that call before its own fill. Window parts that are null are
 * skipped.
 */
#include "cards/LockedCardInfo.h"

#include <string>

#include "cards/CardsOnTable.h"

namespace tt::cards {
namespace {

void Shown(Node* node, bool shown) {
  if (node) node->setActive(shown);
}

}  // namespace

void ShowLockedCard(CollectionCardWindow& v, const CardsOnTable& card, const platform::Localisation* words) {
  auto text = [words](const std::string& key) { return words ? words->text(key) : key; };
  CardWindowParts& w = v.card;
  const std::string& name = card.cardName();
  w.shown = nullptr;  // nothing to promote
  if (w.picture) {
    w.picture->setPicture(card.picture ? card.picture->picture() : name);
    // The tint stays on the image, so a later fill for a found card has to set white again.
    w.picture->setColour(kNotFoundGrey);
  }
  const std::string_view frame = card.RarityFrame();
  if (v.rarityFrame) {
    v.rarityFrame->node().setActive(!frame.empty());
    if (!frame.empty()) v.rarityFrame->setPicture(std::string(frame));
  }
  if (v.rarity) {
    v.rarity->setText(card.isEpic ? "EPIC" : card.isRare ? "RARE" : card.isSupreme ? "SUPREME" : "COMMON");
    v.rarity->setColour(card.RarityColour());
  }
  // No level yet: the unlock line says where the card stands.
  if (w.level) Shown(&w.level->node(), false);
  if (w.title) w.title->setText(text(name + "_name"));
  if (w.whatDo) w.whatDo->setText(text(name + "_whatdo"));
  Shown(v.until, false);
  Shown(v.effect, false);
  Shown(w.promoteButton, false);
  Shown(w.highestNotice, false);
  if (v.unlock) {
    v.unlock->setText(text("Localization.card_unlocks_at") + " " + std::to_string(card.fromLevelPlayer));
    v.unlock->node().setActive(true);
  }
}

// The promote button and the highest-level notice, also hidden for a locked card, are not turned
// back on here.
void ShowFoundCardRows(CollectionCardWindow& v) {
  if (v.card.level) Shown(&v.card.level->node(), true);
  Shown(v.until, true);
  Shown(v.effect, true);
  if (v.unlock) v.unlock->node().setActive(false);
}

}  // namespace tt::cards
