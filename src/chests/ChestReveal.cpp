// The reward window's list of a claimed chest: which entries show what the
// claim gave, and the order the reveal goes through them.

#include <string>

#include "chests/ChestCatalogue.h"
#include "chests/ChestOpening.h"
#include "presentation/ScaleOnEnabled.h"

namespace tt::chests {
namespace {

void ShowResourceEntry(RewardEntry& entry, const std::string& picture, const std::string& text) {
  if (!entry.node) return;
  entry.node->setActive(true);
  if (entry.stripe) entry.stripe->setEnabled(false);
  if (entry.picture) entry.picture->setPicture(picture);
  if (entry.count) entry.count->setText(text);
}

}  // namespace

void ChestOpening::Queue(RewardEntry& entry) {
  queued_.push_back(&entry);
  if (entry.effect) closeDelay_ = entry.effect->timeDelay;
}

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
  if (amount <= 0 || index >= view.all_rewards.size()) return;
  RewardEntry& entry = view.all_rewards[index];
  ShowResourceEntry(entry, picture, std::to_string(amount));
  Queue(entry);
}

void ChestOpening::ShowResourceReward(const std::string& picture, const std::string& text) {
  if (view.all_rewards.empty()) return;
  RewardEntry& first = view.all_rewards.front();
  ShowResourceEntry(first, picture, text);
  if (first.effect) closeDelay_ = first.effect->timeDelay;
}

void ChestOpening::QueueCard(const content::CardConfig& card, content::Rarity rarity, int copies, int copiesHeld,
                             int needed) {
  RewardEntry* entry = nullptr;
  for (std::size_t i = kFirstCardEntry; i < view.all_rewards.size(); ++i) {
    RewardEntry& candidate = view.all_rewards[i];
    if (candidate.node && !candidate.node->activeSelf()) {
      entry = &candidate;
      break;
    }
  }
  if (!entry) return;
  entry->node->setActive(true);
  Queue(*entry);
  const std::string_view stripe = StripePicture(rarity);
  if (entry->stripe) {
    entry->stripe->setEnabled(!stripe.empty());
    if (!stripe.empty()) entry->stripe->setPicture(std::string(stripe));
  }
  if (entry->picture) entry->picture->setPicture(card.name);
  if (entry->count) entry->count->setText("x" + std::to_string(copies));
  if (entry->progress) entry->progress->setText(std::to_string(copiesHeld) + "/" + std::to_string(needed));
  if (entry->fill) entry->fill->setFill(needed > 0 ? static_cast<float>(copiesHeld) / static_cast<float>(needed) : 1);
}

RewardEntry* ChestOpening::FirstToReveal() {
  revealed_ = 0;
  if (!queued_.empty()) return queued_.front();
  if (!view.all_rewards.empty()) return &view.all_rewards.front();  // a mission's resource reward
  return nullptr;
}

RewardEntry* ChestOpening::NextToReveal() {
  if (revealed_ >= static_cast<int>(queued_.size())) {
    revealed_ = 0;
    queued_.clear();
    return nullptr;
  }
  return queued_[static_cast<std::size_t>(revealed_)];
}

}  // namespace tt::chests
