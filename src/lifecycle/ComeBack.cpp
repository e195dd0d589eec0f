/*
 * Turns time away into a reward that can be claimed once, and lists what the biomes produced
 * meanwhile. Offer writes the amount to its label and arms the claim; Claim disarms it and hands
 * back that label's text, so the label carries the amount between the two. ShowOfflineSummary
 * works apart from them and needs awayOutput filled first.
 */
#include "lifecycle/ComeBack.h"

#include <climits>
#include <cmath>

#include "lifecycle/TranslateToTime.h"
#include "numbers/ForConvertNumbers.h"
#include "platform/Localisation.h"

namespace tt {

bool ComeBack::Offer(double seconds, const std::string& rate, const platform::Localisation& texts) {
  // Written as a negated test so that NaN is refused too; exactly 60 seconds is refused as well.
  if (!(seconds > kMinSecondsAway)) return false;
  // The limit is tested before the cast, since converting a double beyond int's range is
  // undefined. 90.7 seconds become 90.
  workTime = seconds >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(std::floor(seconds));
  const std::string amount = ForConvertNumbers::ConvertNumbersFactor(rate, std::to_string(workTime));
  if (piggyMoney) piggyMoney->setText(amount);
  if (piggyMoneyTime) piggyMoneyTime->setText(TranslateToTime(static_cast<float>(workTime), texts));
  ShowClaimed(false);
  claimable_ = true;
  return true;
}

std::optional<std::string> ComeBack::Claim() {
  if (!claimable_) return std::nullopt;
  claimable_ = false;
  ShowClaimed(true);
  // Without an amount label the claim still succeeds, with "0".
  return piggyMoney ? piggyMoney->text() : "0";
}

void ComeBack::ShowClaimed(bool claimed) const {
  if (button_claim) {
    if (Image* image = button_claim->image()) image->setAcceptsTaps(!claimed);
    if (Node* mark = button_claim->child(1)) mark->setActive(claimed);
  }
  if (closeComeBackButton) closeComeBackButton->setActive(claimed);
}

void ComeBack::ShowOfflineSummary(const platform::Localisation* texts) const {
  bool any = false;
  for (int biome = 1; biome <= content::kBiomeCount; ++biome) {
    const std::size_t i = static_cast<std::size_t>(biome - 1);
    const bool produced = ProducedSomething(awayOutput[i]);
    any = any || produced;
    if (Node* row = offlineSummary.rows[i]) row->setActive(produced);
    if (!produced) continue;
    // A biome is named after its first producer's industry.
    const std::string nameKey =
        "Card_" + std::to_string(content::FirstProducerIndex(biome) + 1) + "_descriptionIndustry";
    // The key counts producers from 1, so a first producer at index 0 reads
    // "Card_1_descriptionIndustry". Without texts the key itself is shown.
    if (Label* name = offlineSummary.names[i]) name->setText(texts ? texts->text(nameKey) : nameKey);
    if (Label* amount = offlineSummary.amounts[i]) amount->setText("+" + awayOutput[i]);
  }
  if (offlineSummary.none) offlineSummary.none->setActive(!any);
}

}  // namespace tt
