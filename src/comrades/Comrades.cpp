#include "comrades/Comrades.h"

#include "comrades/ComradesRate.h"
#include "comrades/ComradesUpdate.h"
#include "content/Content.h"
#include "economy/Wallet.h"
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
  if (biome >= 1 && i < view.panels.size() && view.panels[i]) view.panels[i]->BiomeBought();
}

void Comrades::ResetAfterRankUp() {
  if (wallet_) wallet_->ResetComrades();
  for (ComradesUpdate* panel : view.panels) {
    if (panel) panel->ResetAfterLevel();
  }
}

}  // namespace tt::comrades
