// The card information windows: the window of a producer's card,
// opened from the producer on the table (found or not yet found), the window
// of a card opened from the collection and its twin for a card offered in
// the shop. Each shows the promotion the card allows now (cards/PromotionRules.h).

#include "cards/CardCollection.h"

#include <cmath>

#include "cards/CardsOnTable.h"
#include "cards/LockedCardInfo.h"
#include "cards/PromotionRules.h"
#include "platform/Services.h"
#include "numbers/GeneralFloat.h"
#include "platform/Localisation.h"
#include "production/ObjectBehaviour.h"
#include "state/Flags.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt::cards {

namespace keys = state::keys;

namespace {

constexpr int kIntroductionCardStep = 19;
constexpr float kIntroductionDelay = 0.5f;

void SetText(Label* label, std::string text) {
  if (label) label->setText(std::move(text));
}
void SetShown(Node* node, bool shown) {
  if (node) node->setActive(shown);
}
void SetPicture(Image* image, std::string picture) {
  if (image) image->setPicture(std::move(picture));
}

// Each level doubles the value: level 0 gives "x1", level 3 gives "x8".
std::string PowerOfTwo(int level) { return "x" + numbers::FormatGeneralFloat(std::ldexp(1.0f, level)); }

// Level label, copies label and fill of a card window.
void FillCopies(CardWindowParts& w, const PromotionState& p) {
  SetText(w.level, std::to_string(p.level));
  SetText(w.copies, std::to_string(p.copies) + "/" + std::to_string(p.need));
  // 3 copies of 5 fill the bar to 0.6. A need of 0 shows it full and avoids dividing by zero.
  if (w.copiesFill)
    w.copiesFill->setFill(p.need > 0 ? static_cast<float>(p.copies) / static_cast<float>(p.need) : 1.0f);
}

// The promote button with its cost and the next value while the card can be
// promoted; at the highest level the notice that it cannot go higher.
void ShowPromotion(CardWindowParts& w, const PromotionState& p, std::string nextValue) {
  // One test drives the button, the next value and its mark, so they appear and vanish together.
  // The next value is written only in that case, so callers may pass an empty text otherwise.
  const bool promotable = p.Promotable();
  SetShown(w.promoteButton, promotable);
  SetText(w.promoteCost, std::to_string(p.cost));
  SetShown(w.nextValue ? &w.nextValue->node() : nullptr, promotable);
  SetShown(w.nextValueMark, promotable);
  if (promotable) SetText(w.nextValue, std::move(nextValue));
  // Follows its own flag rather than the opposite of promotable.
  SetShown(w.highestNotice, p.highest);
}

}  // namespace

void CardCollection::OpenCardInfo(Node* card) {
  ObjectBehaviour* producer = card ? card->getComponent<ObjectBehaviour>() : nullptr;
  if (!producer) return;
  producer->SetUpSound();
  // The parts are filled before the window opens, so it does not appear with the previous card's
  // contents.
  UpdatePromoteInfo(card);
  host_->OpenWindow(Window(CardWindow::ProducerCard));
  // The guide explains the card of the first producer while it is new.
  const ObjectBehaviour* first = ProducerAt(1);
  // The level tested is that of the first producer, whichever producer's card was opened.
  if (host_->IntroductionRuns() && first && services_->store->getInt(first->keys().level) <= 1)
    host_->OpenNPC(kIntroductionCardStep, kIntroductionDelay);
}

// Uses the same window as a found card, which is why the update below resets the picture, level
// and copies instead of leaving them alone.
void CardCollection::OpenNotFoundCardInfo(Node* card) {
  ObjectBehaviour* producer = card ? card->getComponent<ObjectBehaviour>() : nullptr;
  if (!producer) return;
  producer->SetUpSound();
  UpdateNotFoundCardInfo(card);
  host_->OpenWindow(Window(CardWindow::ProducerCard));
}

void CardCollection::OpenCardInfoFromTable(Node* card) {
  CardsOnTable* record = card ? card->getComponent<CardsOnTable>() : nullptr;
  if (!record) return;
  // The parent node tells the card's state: under the found or not-found holder it can be opened
  // in full, under any other parent it is treated as locked, and without a parent nothing opens.
  Node* place = card->parent();
  if (place == nullptr) return;
  if (place != open_cards_on_table && place != not_open_cards_on_table) {
    // A locked card says what unlocks it.
    ShowLockedCard(cardInfoView, *record, services_->localisation);
    host_->OpenWindow(Window(CardWindow::CollectionCard));
    // Leaves before cardInfo is set here, so a locked card is not made current by this method.
    return;
  }
  cardInfo = record;
  UpdatePromoteInfoFromTable(card);
  host_->OpenWindow(Window(CardWindow::CollectionCard));
}

void CardCollection::CloseCardInfo() { host_->CloseWindow(Window(CardWindow::ProducerCard)); }

void CardCollection::CloseCardInfoEpic() { host_->CloseWindow(Window(CardWindow::CollectionCard)); }

// Builds on UpdateNotFoundCardInfo and then overwrites what differs for a found card. The order
// matters: run the other way round, the picture would turn grey and the level and copies would be
// blanked.
void CardCollection::UpdatePromoteInfo(Node* card) {
  ObjectBehaviour* producer = card ? card->getComponent<ObjectBehaviour>() : nullptr;
  if (!producer) return;
  // Titles, texts, cost row and stats are those of the card not found yet.
  UpdateNotFoundCardInfo(card);
  const state::Store& store = *services_->store;
  CardWindowParts& w = polaroidView.card;
  if (w.picture) {
    const Image* marker = producer->bonusCardImage ? producer->bonusCardImage->image() : nullptr;
    // The marker's picture wins when it has one; otherwise the producer's name serves as the
    // picture name.
    w.picture->setPicture(marker && !marker->picture().empty() ? marker->picture() : producer->producerName());
    w.picture->setColour(Colour::white());
  }
  const PromotionState p = ReadPromotion(copiesForLevelUp, crystalForLevelUp,
                                         store.getInt(producer->keys().level),
                                         store.getInt(producer->keys().cardCount));
  FillCopies(w, p);
  SetText(w.value, PowerOfTwo(p.level));
  // The shared update has just shown this mark unconditionally; at level 0 it is hidden again.
  SetShown(w.valueMark, p.level > 0);
  ShowPromotion(w, p, PowerOfTwo(p.level + 1));
}

void CardCollection::UpdateNotFoundCardInfo(Node* card) {
  ObjectBehaviour* producer = card ? card->getComponent<ObjectBehaviour>() : nullptr;
  if (!producer) return;
  const state::Store& store = *services_->store;
  const Localisation* texts = services_->localisation;
  // Without a localisation service the key itself is shown.
  auto text = [texts](const std::string& key) { return texts ? texts->text(key) : key; };
  const std::string& name = producer->producerName();
  ProducerCardWindow& v = polaroidView;
  CardWindowParts& w = v.card;

  if (w.picture) {
    w.picture->setPicture(name);
    w.picture->setColour(kNotFoundGrey);
  }
  // Cleared because the window may still hold the numbers of a found card opened earlier.
  SetText(w.level, "");
  SetText(w.copies, "");
  if (w.copiesFill) w.copiesFill->setFill(0);

  // The window remembers both the card and its producer; the card is null when the catalogue has
  // none of that name.
  w.shown = FindCard(name);
  v.producer = producer;
  const PromotionState p = ReadPromotion(copiesForLevelUp, crystalForLevelUp,
                                         store.getInt(producer->keys().level),
                                         store.getInt(producer->keys().cardCount));
  // At level 0 this reads "x1", with "x2" offered as the next value.
  SetText(w.value, PowerOfTwo(p.level));
  SetShown(w.valueMark, true);
  ShowPromotion(w, p, PowerOfTwo(p.level + 1));

  SetText(w.title, text(name + "_name"));
  SetText(w.whatDo, text(name + "_whatdo"));
  SetText(v.producerName, producer->localisedName());
  SetText(v.produces, text(name + "_produces"));
  SetText(v.industry, text(name + "_descriptionIndustry"));
  // A missing image gives an empty picture name, which replaces the one left by the producer shown
  // before.
  SetPicture(v.product, producer->img_object ? producer->img_object->picture() : std::string());
  SetPicture(v.nextProduct, producer->nextProductImage ? producer->nextProductImage->picture() : std::string());
  // The resource picture is taken from the node above the all_potato part, and is used again for
  // the cost row below.
  const Node* resource = producer->all_potato ? producer->all_potato->node().parent() : nullptr;
  const std::string resourcePicture = resource && resource->image() ? resource->image()->picture() : std::string();
  SetPicture(v.resource, resourcePicture);
  SetPicture(v.cardMarker, name);

  // The cost is text, so the comparison is with "0" as written; that hides the row, though its
  // value and picture are still set.
  SetShown(v.costPrevious, producer->cell_previosly != "0");
  SetText(v.costPreviousValue, producer->cell_previosly);
  const ObjectBehaviour* below = producer->prevObject;
  SetPicture(v.costPreviousPicture, below && below->img_object ? below->img_object->picture() : std::string());
  SetText(v.costPotato, producer->cell_potato);
  SetPicture(v.costPotatoPicture, resourcePicture);
  SetText(v.costComrades, producer->cell_comrads);
  SetPicture(v.costComradesPicture, "main_resource_gleen");

  // The order must match that of the window's stats, since they are paired by index. The loop runs
  // over the stats, so a sixth one would read past this array.
  const std::string* values[] = {&producer->power, &producer->discount, &producer->speed, &producer->chance,
                                 &producer->bonus};
  for (std::size_t i = 0; i < v.stats.size(); ++i) SetText(v.stats[i].value, *values[i]);
}

void CardCollection::UpdatePromoteInfoFromTable(Node* card) {
  CardsOnTable* record = card ? card->getComponent<CardsOnTable>() : nullptr;
  if (record) FillCollectionCardWindow(cardInfoView, *record);
}

// Fills whichever view it is given, so windows with the same parts can share it. It also makes the
// record the current card, so calling it changes what Current returns.
void CardCollection::FillCollectionCardWindow(CollectionCardWindow& v, CardsOnTable& record) {
  const state::Store& store = *services_->store;
  const Localisation* texts = services_->localisation;
  auto text = [texts](const std::string& key) { return texts ? texts->text(key) : key; };
  CardWindowParts& w = v.card;
  w.shown = &record;
  // The collection view is also used for locked cards, so its rows are set for a found card before
  // anything is filled in.
  ShowFoundCardRows(v);
  const std::string& name = record.cardName();
  // The card's own copies table, as its collection view counts them; the OI
  // is the shared table's, which is what the promotion charges.
  const PromotionState p = ReadPromotion(record.copiesForLevelUp, crystalForLevelUp, store.getInt(keys::level(name)),
                                         store.getInt(keys::cardCount(name)));

  if (w.picture) {
    w.picture->setPicture(record.picture ? record.picture->picture() : name);
    w.picture->setColour(Colour::white());
  }
  // An empty frame name hides the frame, and it is also a condition for the value mark further
  // down.
  const std::string_view frame = record.RarityFrame();
  if (v.rarityFrame) {
    v.rarityFrame->node().setActive(!frame.empty());
    if (!frame.empty()) v.rarityFrame->setPicture(std::string(frame));
  }
  if (v.rarity) {
    // The flags are tested in this order and the first one set decides; a card with none of them
    // reads COMMON.
    v.rarity->setText(record.isEpic ? "EPIC" : record.isRare ? "RARE" : record.isSupreme ? "SUPREME" : "COMMON");
    v.rarity->setColour(record.RarityColour());
  }
  SetShown(w.valueMark, frame.empty() && p.level > 0);
  SetPicture(v.whatUpdate, record.what_update);
  FillCopies(w, p);
  SetPicture(v.bust, record.image_bust);
  // Both busts get the same picture; the second is shown only while a promotion is possible.
  SetPicture(v.nextBust, record.image_bust);
  cardInfo = &record;  // the card the ValueBonus command reads
  SetText(w.value, ValueBonusOf(record, 0));
  // The next value is worked out only when it will be shown, as ShowPromotion ignores it
  // otherwise.
  ShowPromotion(w, p, p.Promotable() ? ValueBonusOf(record, 1) : std::string());
  SetShown(v.nextBust ? &v.nextBust->node() : nullptr, p.Promotable());
  SetText(w.title, text(name + "_name"));
  SetText(w.whatDo, text(name + "_whatdo"));
}

}  // namespace tt::cards
