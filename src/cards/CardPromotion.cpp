// Card promotion: a producer's card promoted from its window on
// the table, any card promoted from the collection, the result window, the
// window of a card offered in the shop, and the window that says a promotion
// needs more OI than the player has.
//
// A command promotes only what its window offers: below the highest level,
// with the copies the level needs, and with the OI it costs. At the highest
// level the window shows that the card cannot go higher and the command does
// nothing.

#include "cards/CardCollection.h"

#include <string>

#include "cards/CardsOnTable.h"
#include "cards/PromotionRules.h"
#include "economy/Wallet.h"
#include "platform/Localisation.h"
#include "platform/Services.h"
#include "presentation/PlaySound.h"
#include "production/ObjectBehaviour.h"
#include "state/IntegerText.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt::cards {

namespace keys = state::keys;

namespace {

constexpr std::string_view kOpenFlag = "isOpen";

void SetText(Label* label, std::string text) {
  if (label) label->setText(std::move(text));
}

std::string TextOf(const Label* label) { return label ? label->text() : std::string(); }

bool IsPictureOf(const CardWindowParts& w, const Node* card) {
  return card != nullptr && w.picture != nullptr && card == &w.picture->node();
}

}  // namespace

bool CardCollection::Pay(int cost) {
  if (wallet_->TrySpend(economy::Currency::OI, cost)) return true;
  // The shop sells OI: it opens at that section, above the card window.
  host_->ShowMissingOI();
  return false;
}

void CardCollection::PromoteCard(Node* card) {
  ProducerCardWindow& v = polaroidView;
  if (!IsPictureOf(v.card, card) || v.producer == nullptr || v.card.shown == nullptr) return;
  const state::Store& store = *services_->store;
  const PromotionState p = ReadPromotion(copiesForLevelUp, crystalForLevelUp,
                                         store.getInt(v.producer->keys().level),
                                         store.getInt(v.producer->keys().cardCount));
  if (!p.Promotable() || !Pay(p.cost)) return;
  FillPromotionResult(v.card, *v.card.shown);
  // A producer's card uses the shared tables as its own (the content checks
  // it), so one level of it counts and applies as any card's does: auto
  // mode, its producer's power and speed, its marker.
  cardInfo = v.card.shown;
  ApplyLevel(*v.card.shown, p.cost);
  UpdatePromoteInfo(&v.producer->node());
  OpenPromoteCard();
}

void CardCollection::PromoteEpicCard(Node* card) {
  CollectionCardWindow& v = cardInfoView;
  if (!IsPictureOf(v.card, card) || v.card.shown == nullptr) return;
  CardsOnTable& record = *v.card.shown;
  const state::Store& store = *services_->store;
  const PromotionState p =
      ReadPromotion(record.copiesForLevelUp, crystalForLevelUp, store.getInt(keys::level(record.cardName())),
                    store.getInt(keys::cardCount(record.cardName())));
  if (!p.Promotable() || !Pay(p.cost)) return;
  FillPromotionResult(v.card, record);
  cardInfo = &record;
  ApplyLevel(record, p.cost);
  FillCollectionCardWindow(v, record);
  OpenPromoteCard();
  // The collection shows the new level, in the default order.
  SetUpCardsInCollection();
  if (filterIndustry) filterIndustry->setActive(false);
  if (filterRarity) filterRarity->setActive(true);
}

void CardCollection::FillPromotionResult(const CardWindowParts& from, const CardsOnTable& card) {
  PromotionResultWindow& r = promoteView;
  if (r.picture) {
    r.picture->setPicture(from.picture ? from.picture->picture() : card.cardName());
    r.picture->setColour(Colour::white());
  }
  SetText(r.name, TextOf(from.title));
  if (r.icon) r.icon->setPicture(card.image_bust);
  if (const std::string_view key = EffectCaptionKey(card.image_bust); !key.empty() && r.caption) {
    const Localisation* texts = services_->localisation;
    r.caption->setText(texts ? texts->text(key) : std::string(key));
  }
  SetText(r.value, TextOf(from.value));
  SetText(r.nextValue, TextOf(from.nextValue));
}

void CardCollection::OpenPromoteCard() {
  Node* promote_card = Window(CardWindow::PromotionResult);
  if (!promote_card) return;
  promote_card->addAnimator().setBool(kOpenFlag, true);
  if (PlaySound* sound = promote_card->getComponent<PlaySound>()) sound->Go();
  host_->OpenWindow(promote_card);
}

void CardCollection::ClosePromoteCard() {
  Node* promote_card = Window(CardWindow::PromotionResult);
  if (!promote_card) return;
  host_->CloseWindow(promote_card);
  promote_card->addAnimator().setBool(kOpenFlag, false);
}

void CardCollection::CheckBuyingCard(Node* card) {
  if (card == nullptr) return;
  const std::string name = host_->OfferedCard(card);
  if (name.empty()) return;
  for (const auto* list : {&cards_common, &cards_epic, &cards_rare, &cards_supreme}) {
    for (CardsOnTable* record : *list) {
      if (record == nullptr || record->cardName() != name) continue;
      cardInfo = record;
      UpdatePromoteShop(&record->node());
      host_->OpenWindow(Window(CardWindow::ShopCard));
      return;
    }
  }
}

void CardCollection::UpdatePromoteShop(Node* card) {
  CardsOnTable* record = card ? card->getComponent<CardsOnTable>() : nullptr;
  if (record) FillCollectionCardWindow(cardInfoShopView, *record);
}

void CardCollection::CloseInfoShop() { host_->CloseWindow(Window(CardWindow::ShopCard)); }


}  // namespace tt::cards
