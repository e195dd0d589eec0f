// The reward window of a claimed chest: which entries of its list show what
// the claim gave, and the reveal that opens the chest and shows them one by
// one with their information panels.

#include <string>

#include "cards/CardsOnTable.h"
#include "chests/ChestCatalogue.h"
#include "chests/ChestOpening.h"
#include "economy/Wallet.h"
#include "platform/Localisation.h"
#include "platform/Services.h"
#include "presentation/ScaleOnEnabled.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt::chests {
namespace {

namespace keys = state::keys;

constexpr float kOpeningSeconds = 1.05f;

void Hide(Node* node) {
  if (node) node->setActive(false);
}

void ScaleToNothing(Node* node) {
  if (node) node->setScale({0, 0, 0});
}

// An entry stores no type of its own, so RevealEntry tells a resource from a card by the picture
// name alone.
bool IsResource(const std::string& picture) {
  return picture == kOIPicture || picture == kGoldPicture || picture == kPotatoPicture;
}

// Entries are reused from claim to claim, so the stripe is switched off in case a card left it on.
void ShowResourceEntry(RewardEntry& entry, const std::string& picture, const std::string& text) {
  if (!entry.node) return;
  entry.node->setActive(true);
  if (entry.stripe) entry.stripe->setEnabled(false);
  if (entry.picture) entry.picture->setPicture(picture);
  if (entry.count) entry.count->setText(text);
}

}  // namespace

// The queue holds pointers into view.all_rewards, so that list must not grow or shrink while
// entries are queued. The delay of the entry queued last wins; one without an effect leaves the
// earlier delay in place.
void ChestOpening::Queue(RewardEntry& entry) {
  queued_.push_back(&entry);
  if (entry.effect) closeDelay_ = entry.effect->timeDelay;
}

// Hiding the entries also frees them: QueueCard takes an inactive node as the sign of an unused
// entry.
void ChestOpening::StartReveal() {
  for (RewardEntry& entry : view.all_rewards) {
    if (entry.node) entry.node->setActive(false);
  }
  // A reward closed before its summary leaves its entries here; a resource
  // reward, which credits no chest, must not reveal them again.
  queued_.clear();
  revealed_ = 0;
}

void ChestOpening::QueueResource(std::size_t index, const char* picture, int amount) {
  // A resource keeps its fixed entry, so an amount of 0 leaves that entry hidden and does not move
  // the others up.
  if (amount <= 0 || index >= view.all_rewards.size()) return;
  RewardEntry& entry = view.all_rewards[index];
  ShowResourceEntry(entry, picture, std::to_string(amount));
  Queue(entry);
}

// With nothing queued, FirstToReveal falls back to this first entry, and the following
// NextToReveal finds an empty queue and leads straight to the summary. That works only if the
// queue was emptied before, as StartReveal does.
void ChestOpening::ShowResourceReward(const std::string& picture, const std::string& text) {
  if (view.all_rewards.empty()) return;
  RewardEntry& first = view.all_rewards.front();
  ShowResourceEntry(first, picture, text);
  if (first.effect) closeDelay_ = first.effect->timeDelay;
}

void ChestOpening::QueueCard(const content::CardConfig& card, content::Rarity rarity, int copies, int copiesHeld,
                             int needed) {
  RewardEntry* entry = nullptr;
  // The search starts behind the entries kept for resources, which may be hidden because their
  // amount was 0 and would otherwise look free.
  for (std::size_t i = kFirstCardEntry; i < view.all_rewards.size(); ++i) {
    RewardEntry& candidate = view.all_rewards[i];
    if (candidate.node && !candidate.node->activeSelf()) {
      entry = &candidate;
      break;
    }
  }
  if (!entry) return;
  // Activating the node claims the entry, so the next card goes to a later one.
  entry->node->setActive(true);
  Queue(*entry);
  const std::string_view stripe = StripePicture(rarity);
  if (entry->stripe) {
    entry->stripe->setEnabled(!stripe.empty());
    if (!stripe.empty()) entry->stripe->setPicture(std::string(stripe));
  }
  // The card's name serves as its picture, and RevealEntry reads it back to form the text keys and
  // the level key.
  if (entry->picture) entry->picture->setPicture(card.name);
  if (entry->count) entry->count->setText("x" + std::to_string(copies));
  if (entry->progress) entry->progress->setText(std::to_string(copiesHeld) + "/" + std::to_string(needed));
  // 5 copies held of 20 needed fill 0.25. A `needed` of 0 or below would make the division
  // meaningless, so the bar is shown full.
  if (entry->fill) entry->fill->setFill(needed > 0 ? static_cast<float>(copiesHeld) / static_cast<float>(needed) : 1);
}

RewardEntry* ChestOpening::FirstToReveal() {
  revealed_ = 0;
  if (!queued_.empty()) return queued_.front();
  if (!view.all_rewards.empty()) return &view.all_rewards.front();  // a mission's resource reward
  return nullptr;
}

// Only looks at the position; RevealEntry moves it on through CountRevealed. With two entries
// queued, the first reveal makes revealed_ 1, the next call returns entry 1 and its reveal makes
// it 2, and the call after that finds 2 >= 2, clears the queue and returns nullptr.
RewardEntry* ChestOpening::NextToReveal() {
  if (revealed_ >= static_cast<int>(queued_.size())) {
    revealed_ = 0;
    queued_.clear();
    return nullptr;
  }
  return queued_[static_cast<std::size_t>(revealed_)];
}

// Clears the window of an earlier reveal before the opening starts. The chest stops taking taps
// and the close button is hidden, so neither can interrupt the wait before the first reward.
void ChestOpening::OpenChestAnimation() {
  if (!host_ || !services_) return;
  RewardView& v = view;
  for (Node* part : {v.all_oi_reward.node, v.all_gold_reward.node, v.card_reward_info_oi.node,
                     v.card_reward_info_card.node, v.card_reward.node}) {
    Hide(part);
  }
  if (v.chestImage) v.chestImage->setAcceptsTaps(false);
  Hide(v.button_closeAllReward);
  host_->SetLootBoxFlag("isGetReward", true);
  if (v.chestImage) {
    if (AudioSource* sound = v.chestImage->node().audio()) {
      sound->setVolume(services_->store->getFloat(keys::kSound));
      sound->play();
    }
  }
  host_->RunSequence(OpenChest());
}

// Runs as a coroutine on this object, so the opening must still exist when the wait ends. The
// first entry is looked up only after the wait, from the queue as it is then.
Sequence ChestOpening::OpenChest() {
  co_await wait(kOpeningSeconds);
  if (RewardEntry* first = FirstToReveal()) RevealEntry(*first);
}

// One step of the reveal: the panels of the previous reward go away first, then either the next
// entry or the summary comes up.
void ChestOpening::NextCard() {
  if (!host_ || !services_) return;
  RewardView& v = view;
  for (Node* part : {v.all_oi_reward.node, v.all_gold_reward.node, v.card_reward_info_oi.node,
                     v.card_reward_info_card.node}) {
    Hide(part);
  }
  if (v.buttonImage && v.buttonImage->image()) v.buttonImage->image()->setAcceptsTaps(false);
  // The scale is zeroed before hiding, so the card starts from nothing when RevealEntry activates
  // it again and the previous reward does not flash up at full size.
  ScaleToNothing(v.card_reward.node);
  Hide(v.card_reward.node);
  RewardEntry* next = NextToReveal();
  if (!next) {
    if (v.summary) v.summary->setActive(true);
    // The close button waits for the delay of the last entry, so that it does not appear before
    // the summary's list has popped in.
    host_->RunSequence(host_->ShowAfter(v.button_closeAllReward, CloseDelay()));
    return;
  }
  RevealEntry(*next);
}

// Copies what the list entry shows onto the large reveal card, reading picture and amount back
// from the entry's own widgets. It uses host_ and services_ unchecked, so callers must have tested
// both, as OpenChestAnimation and NextCard do.
void ChestOpening::RevealEntry(RewardEntry& entry) {
  RewardView& v = view;
  RevealCard& card = v.card_reward;
  const Localisation* localisation = services_->localisation;
  // Without a localisation the key itself is shown.
  auto text = [localisation](const std::string& key) { return localisation ? localisation->text(key) : key; };
  const std::string picture = entry.picture ? entry.picture->picture() : std::string();
  const std::string amount = entry.count ? entry.count->text() : std::string();
  Node* panel = nullptr;
  if (IsResource(picture)) {
    // A resource has no rarity, so the stripe is made fully transparent; the card branch sets its
    // alpha again.
    if (card.stripe) card.stripe->setColour({1, 1, 1, 0});
    if (card.picture) card.picture->setPicture(picture);
    if (card.amount) card.amount->setText(amount);
    ResourceInfo& info = v.card_reward_info_oi;
    auto describe = [&](const char* title, const char* description) {
      if (info.title) info.title->setText(text(title));
      if (info.description) info.description->setText(text(description));
    };
    // The flying icons start at the picture, or at the whole card when there is no picture.
    Node* from = card.picture ? &card.picture->node() : card.node;
    // The total beside the reveal shows the balance the credit reached.
    auto showTotal = [&](Total& total, economy::Currency currency) {
      if (!total.node) return;
      total.node->setActive(true);
      if (total.value && wallet_) total.value->setText(wallet_->Text(currency));
      host_->RunSequence(host_->FlyIcons(currency, from, total.node, amount));
    };
    if (picture == kOIPicture) {
      describe("Localization.oi", "Localization.oiInfo");
      showTotal(v.all_oi_reward, economy::Currency::OI);
    } else if (picture == kGoldPicture) {
      describe("Localization.crystal", "Localization.crystalInfo");
      showTotal(v.all_gold_reward, economy::Currency::Gold);
    } else {
      // This resource has no total beside the reveal, so no balance is shown and no icons fly.
      describe("Localization.money", "Localization.moneyInfo");
    }
    panel = info.node;
  } else {
    // A common card's entry keeps the stripe picture of an earlier rare one,
    // disabled: only an enabled stripe shows.
    const bool striped = entry.stripe && entry.stripe->enabled() && !entry.stripe->picture().empty();
    if (card.stripe) {
      card.stripe->setColour({1, 1, 1, striped ? 1.0f : 0.0f});
      if (striped) card.stripe->setPicture(entry.stripe->picture());
    }
    if (card.picture) card.picture->setPicture(picture);
    if (card.amount) card.amount->setText(amount);
    CardInfoPanel& info = v.card_reward_info_card;
    // The text keys are built from the picture name: a card named "abc" looks up "abc_name" here
    // and "abc_whatdo" below.
    if (info.name) info.name->setText(text(picture + "_name"));
    if (info.level) {
      // The level is read from the store at the moment of the reveal; the entry does not carry it.
      info.level->setText(text(cards::kCardLevelKey) + " " + std::to_string(services_->store->getInt(keys::level(picture))));
    }
    if (info.description) info.description->setText(text(picture + "_whatdo"));
    panel = info.node;
  }
  const float scaleIn = card.effect ? card.effect->timeScale : 0;
  host_->RunSequence(host_->ShowThenTakeTaps(panel, scaleIn));
  // Without this step NextToReveal would return the same entry on every tap.
  CountRevealed();
  // Activated last, when its pictures and texts are already those of this reward.
  if (card.node) card.node->setActive(true);
}

}  // namespace tt::chests
