/*
 * Keeps the comrade rate as text and spreads changes to the label, the panels, the wallet and the
 * store. The panels pass their computed rate to ShowRate, and SaveRate stores the text that
 * ShowRate last built, so showing must come before saving. Pointers left unset are skipped, which
 * lets parts of the view be absent.
 */
#include "comrades/Comrades.h"

#include <algorithm>

#include "comrades/ComradesRate.h"
#include "comrades/ComradesUpdate.h"
#include "content/Content.h"
#include "economy/Wallet.h"
#include "numbers/ForConvertNumbers.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt::comrades {

namespace keys = state::keys;

void Comrades::Open(state::Store& store, const platform::Localisation* localisation, economy::Wallet& wallet) {
  store_ = &store;
  localisation_ = localisation;
  wallet_ = &wallet;
}

void Comrades::ShowRate(std::string_view amount) {
  // Both texts are kept even without a label, so Rate() does not depend on the view.
  rate_ = RateText(amount);
  shownRate_ = PerSecondText(amount, localisation_);
  if (view.rate) view.rate->setText(shownRate_);
}

void Comrades::SaveRate() const {
  if (store_ && view.rate) store_->setString(keys::kAllComradesSave, shownRate_);
}

void Comrades::ShowGainAndRate(int biomeIndex) {
  if (biomeIndex < 0 || biomeIndex >= content::kBiomeCount || !store_) return;
  const auto i = static_cast<std::size_t>(biomeIndex);
  if (i < view.gains.size() && view.gains[i]) {
    view.gains[i]->setText(PerSecondText(std::to_string(GainPerUpgradeWhole(*store_, biomeIndex + 1)), localisation_));
  }
  if (view.rate) {
    ShowRate(std::to_string(RateWhole(*store_)));
    SaveRate();
  }
}

void Comrades::BiomeBought(int biome) {
  const auto i = static_cast<std::size_t>(biome - 1);
  // Biome 0 would wrap to a huge index in the cast; the test on biome itself rejects it.
  if (biome >= 1 && i < view.panels.size() && view.panels[i]) view.panels[i]->BiomeBought();
}

void Comrades::ResetAfterRankUp() {
  if (wallet_) wallet_->ResetComrades();
  // Each panel's reset works the rate out again and calls ShowRate on this owner.
  for (ComradesUpdate* panel : view.panels) {
    if (panel) panel->ResetAfterLevel();
  }
}

bool Comrades::Earn(std::string_view amount, economy::Lead lead) {
  // The lead concerns the wallet's sum only; the lifetime sum below always puts the stored total
  // first.
  if (wallet_) wallet_->AddComrades(amount, lead);
  if (!store_) return false;
  const std::string lifetime = ForConvertNumbers::FormatMoney(store_->getString(keys::kAchivComrades, "0"), amount);
  store_->setString(keys::kAchivComrades, lifetime);
  return ForConvertNumbers::IsMoney(lifetime, kAchievementThreshold);
}

namespace {

// What one call's comrades are worth per player level.
constexpr int kOfferPerLevel = 200;
constexpr int kGiftPerLevel = 10;

std::string PerLevel(const state::Store& store, int perLevel) {
  const int level = std::max(1, store.getInt(keys::kLevelPlayer, 1));
  // With a whole-number rate of 13 at level 3, an offer is 13 × 600 = 7800 and a gift 13 × 30 =
  // 390.
  return ForConvertNumbers::ConvertNumbersFactor(std::to_string(RateWhole(store)), std::to_string(level * perLevel));
}

}  // namespace

std::string Comrades::CallOffer() const { return store_ ? PerLevel(*store_, kOfferPerLevel) : std::string("0"); }
std::string Comrades::CallGift() const { return store_ ? PerLevel(*store_, kGiftPerLevel) : std::string("0"); }

}  // namespace tt::comrades
