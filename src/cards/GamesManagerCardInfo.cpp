// The manager's card information windows: the window of a producer's card,
// opened from the producer on the table (found or not yet found), and the
// window of a card opened from the collection. Promotion is not part of the
// game yet: where its button would show, the windows show a notice instead.

#include <cmath>

#include "cards/CardsOnTable.h"
#include "lifecycle/GamesManager.h"
#include "platform/Services.h"
#include "numbers/GeneralFloat.h"
#include "platform/Localisation.h"
#include "production/ObjectBehaviour.h"
#include "state/Flags.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt {

namespace keys = state::keys;

namespace {

constexpr int kIntroductionCardStep = 19;
constexpr float kIntroductionDelay = 0.5f;

// The three setters skip a null part, so the fills below can run over a window in which some parts
// were not built.
void SetText(Label* label, std::string text) {
  if (label) label->setText(std::move(text));
}
void SetShown(Node* node, bool shown) {
  if (node) node->setActive(shown);
}
void SetPicture(Image* image, std::string picture) {
  if (image) image->setPicture(std::move(picture));
}

// `ldexp(1, level)` is two to the power of the level: level 0 gives 1 and level 3 gives 8, shown
// behind an "x".
std::string PowerOfTwo(int level) { return "x" + numbers::FormatGeneralFloat(std::ldexp(1.0f, level)); }

// Copies needed at `level` in a level list: its entry, the last one past the end.
int NeedAt(const std::vector<int>& copies, int level) {
  if (copies.empty()) return 0;
  // With copies {2, 5, 10}, level 1 needs 5 and level 7 needs 10. The sign is tested before the
  // cast because a negative level would wrap to a huge index; such a level also ends at the last
  // entry.
  if (level >= 0 && static_cast<std::size_t>(level) < copies.size()) return copies[static_cast<std::size_t>(level)];
  return copies.back();
}

// Level label, copies label and fill of a card window.
void FillCopies(cards::CardWindowParts& w, int copies, int level, int need) {
  SetText(w.level, std::to_string(level));
  SetText(w.copies, std::to_string(copies) + "/" + std::to_string(need));
  // 3 copies of 5 fill the bar to 0.6. A need of 0, as NeedAt returns for an empty list, shows a
  // full bar and avoids the division.
  if (w.copiesFill) w.copiesFill->setFill(need > 0 ? static_cast<float>(copies) / static_cast<float>(need) : 1.0f);
}

// Where the promote button and the next value would show, the notice does;
// the button and the next value stay hidden until promotion is built.
void HoldPromotion(cards::CardWindowParts& w, bool promotable) {
  SetShown(w.promoteButton, false);
  SetShown(w.nextValue ? &w.nextValue->node() : nullptr, false);
  SetShown(w.nextValueMark, false);
  SetShown(w.promoteNotice, promotable);
}

}  // namespace

// The window is filled before it opens, so it does not come up with the previous card's contents.
// A node without an ObjectBehaviour leaves before anything changes.
void GamesManager::OpenCardInfo(Node* card) {
  ObjectBehaviour* producer = card ? card->getComponent<ObjectBehaviour>() : nullptr;
  if (!producer) return;
  producer->SetUpSound();
  UpdatePromoteInfo(card);
  OpenWindow(polaroidInfo);
  // The guide explains the card of the first producer while it is new.
  const ObjectBehaviour* first = allObjects.empty() ? nullptr : allObjects.front();
  // This reads the saved level of the first entry of allObjects, whichever card was tapped: level
  // 0 or 1 opens the guide, level 2 does not.
  if (IntroductionRuns() && first && services().store->getInt(first->keys().level) <= 1)
    OpenNPC(kIntroductionCardStep, kIntroductionDelay);
}

// Opens the same window as OpenCardInfo but stops at the first fill, so the picture stays grey and
// the level and copies stay blank.
void GamesManager::OpenNotFoundCardInfo(Node* card) {
  ObjectBehaviour* producer = card ? card->getComponent<ObjectBehaviour>() : nullptr;
  if (!producer) return;
  producer->SetUpSound();
  UpdateNotFoundCardInfo(card);
  OpenWindow(polaroidInfo);
}

void GamesManager::OpenCardInfoFromTable(Node* card) {
  CardsOnTable* record = card ? card->getComponent<CardsOnTable>() : nullptr;
  if (!record) return;
  Node* place = card->parent();
  // Only cards lying in one of the two lists open a window; a locked one still in
  // all_cards_on_table does not. The null parent is rejected separately, as it would compare equal
  // to a list pointer that is itself null.
  if (place == nullptr || (place != open_cards_on_table && place != not_open_cards_on_table)) return;
  cardInfo = record;
  UpdatePromoteInfoFromTable(card);
  OpenWindow(cardInfoEpic);
}

void GamesManager::CloseCardInfo() { CloseWindow(polaroidInfo); }

void GamesManager::CloseCardInfoEpic() { CloseWindow(cardInfoEpic); }

// Overwrites only the parts that differ for a found card. The not-found fill has to run first,
// since it greys the picture and blanks the level and copies that are set here.
void GamesManager::UpdatePromoteInfo(Node* card) {
  ObjectBehaviour* producer = card ? card->getComponent<ObjectBehaviour>() : nullptr;
  if (!producer) return;
  // Titles, texts, cost row and stats are those of the card not found yet.
  UpdateNotFoundCardInfo(card);
  const state::Store& store = *services().store;
  cards::CardWindowParts& w = polaroidView.card;
  if (w.picture) {
    const Image* marker = producer->bonusCardImage ? producer->bonusCardImage->image() : nullptr;
    // The bonus card's image supplies the picture when it has one; otherwise the producer's name
    // serves as the picture name.
    w.picture->setPicture(marker && !marker->picture().empty() ? marker->picture() : producer->producerName());
    w.picture->setColour(Colour::white());
  }
  const int level = store.getInt(producer->keys().level);
  const int copies = store.getInt(producer->keys().cardCount);
  const int need = NeedAt(copiesForLevelUp, level);
  FillCopies(w, copies, level, need);
  SetText(w.value, PowerOfTwo(level));
  SetShown(w.valueMark, level > 0);
  // NeedAt goes on returning the last entry past the end, so the level is checked against the list
  // as well. With {2, 5}, level 2 and 9 copies, the label reads 9/5 but the notice stays hidden.
  HoldPromotion(w, static_cast<std::size_t>(level) < copiesForLevelUp.size() && copies >= need);
}

void GamesManager::UpdateNotFoundCardInfo(Node* card) {
  ObjectBehaviour* producer = card ? card->getComponent<ObjectBehaviour>() : nullptr;
  if (!producer) return;
  const state::Store& store = *services().store;
  const Localisation* texts = services().localisation;
  // Without a localisation service the key itself is shown.
  auto text = [texts](const std::string& key) { return texts ? texts->text(key) : key; };
  const std::string& name = producer->producerName();
  cards::ProducerCardWindow& v = polaroidView;
  cards::CardWindowParts& w = v.card;

  if (w.picture) {
    w.picture->setPicture(name);
    w.picture->setColour(cards::kNotFoundGrey);
  }
  // These two fields name the card filled in last, for either window: UpdatePromoteInfoFromTable
  // writes them too.
  nameCard = name;
  numberCard = producer->config().number;
  // The window is reused, so the last card's level, copies and fill are cleared rather than left
  // alone.
  SetText(w.level, "");
  SetText(w.copies, "");
  if (w.copiesFill) w.copiesFill->setFill(0);

  const int level = store.getInt(producer->keys().level);
  const int copies = store.getInt(producer->keys().cardCount);
  SetText(w.value, PowerOfTwo(level));
  SetShown(w.valueMark, true);
  // The bounds are tested before the list is indexed, so a level outside it gives no notice.
  HoldPromotion(w, level >= 0 && static_cast<std::size_t>(level) < copiesForLevelUp.size() &&
                       copies >= copiesForLevelUp[static_cast<std::size_t>(level)]);

  SetText(w.title, text(name + "_name"));
  SetText(w.whatDo, text(name + "_whatdo"));
  SetText(v.producerName, producer->localisedName());
  SetText(v.produces, text(name + "_produces"));
  SetText(v.industry, text(name + "_descriptionIndustry"));
  // A missing source sends an empty picture name instead of skipping the call, so the previous
  // producer's picture is not kept.
  SetPicture(v.product, producer->img_object ? producer->img_object->picture() : std::string());
  SetPicture(v.nextProduct, producer->nextProductImage ? producer->nextProductImage->picture() : std::string());
  // The resource's picture sits on the parent node of all_potato; it is used for the resource and
  // again for the potato cost below.
  const Node* resource = producer->all_potato ? producer->all_potato->node().parent() : nullptr;
  const std::string resourcePicture = resource && resource->image() ? resource->image()->picture() : std::string();
  SetPicture(v.resource, resourcePicture);
  SetPicture(v.cardMarker, name);

  // The cost is kept as text, so "0" is compared as a string.
  SetShown(v.costPrevious, producer->cell_previosly != "0");
  SetText(v.costPreviousValue, producer->cell_previosly);
  const ObjectBehaviour* below = producer->prevObject;
  SetPicture(v.costPreviousPicture, below && below->img_object ? below->img_object->picture() : std::string());
  SetText(v.costPotato, producer->cell_potato);
  SetPicture(v.costPotatoPicture, resourcePicture);
  SetText(v.costComrades, producer->cell_comrads);
  SetPicture(v.costComradesPicture, "main_resource_gleen");

  // The order here is the order of v.stats, which may hold at most these five entries because the
  // loop runs to its size.
  const std::string* values[] = {&producer->power, &producer->discount, &producer->speed, &producer->chance,
                                 &producer->bonus};
  for (std::size_t i = 0; i < v.stats.size(); ++i) SetText(v.stats[i].value, *values[i]);
}

void GamesManager::UpdatePromoteInfoFromTable(Node* card) {
  CardsOnTable* record = card ? card->getComponent<CardsOnTable>() : nullptr;
  if (!record) return;
  const state::Store& store = *services().store;
  const Localisation* texts = services().localisation;
  auto text = [texts](const std::string& key) { return texts ? texts->text(key) : key; };
  cards::CollectionCardWindow& v = cardInfoView;
  cards::CardWindowParts& w = v.card;
  const std::string& name = record->cardName();
  const int level = store.getInt(keys::level(name));
  const int copies = store.getInt(keys::cardCount(name));

  if (w.picture) {
    w.picture->setPicture(record->picture ? record->picture->picture() : name);
    w.picture->setColour(Colour::white());
  }
  const std::string_view frame = record->RarityFrame();
  if (v.rarityFrame) {
    v.rarityFrame->node().setActive(!frame.empty());
    if (!frame.empty()) v.rarityFrame->setPicture(std::string(frame));
  }
  if (v.rarity) {
    // The flags are tested in this order and the first one set wins; a card with none of them is
    // common.
    v.rarity->setText(record->isEpic ? "EPIC" : record->isRare ? "RARE" : record->isSupreme ? "SUPREME" : "COMMON");
    v.rarity->setColour(record->RarityColour());
  }
  SetShown(w.valueMark, frame.empty() && level > 0);
  SetPicture(v.whatUpdate, record->what_update);
  nameCard = name;
  numberCard = record->number();

  // A collection card counts its copies against its own list, as its view does.
  const int need = record->NeedAt(level);
  FillCopies(w, copies, level, need);
  SetPicture(v.bust, record->image_bust);
  SetPicture(v.nextBust, record->image_bust);
  SetText(w.value, ValueBonus(0));
  HoldPromotion(w, record->Promotable(copies, level));
  // This must follow HoldPromotion: the next bust copies the state just given to the next value,
  // so the two show or hide together.
  SetShown(v.nextBust ? &v.nextBust->node() : nullptr, w.nextValue && w.nextValue->node().activeSelf());
  SetText(w.title, text(name + "_name"));
  SetText(w.whatDo, text(name + "_whatdo"));
}

}  // namespace tt
