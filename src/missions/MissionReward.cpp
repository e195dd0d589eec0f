// The reward button of a completed mission: the loot-box window with the
// mission's chest, on the claim variant of the slot.

#include <string>

#include "missions/MissionBehaviour.h"
#include "platform/Services.h"
#include "presentation/PlaySound.h"
#include "state/Flags.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt {

namespace keys = state::keys;

// Each opening resets whatever an earlier one left on the shared window: highlights off, variants
// hidden, caption shown. Just the variant of this number is then shown. Slot buttons pass 0 to 2,
// and a number outside 0 to 4 leaves every variant hidden.
void MissionBehaviour::OpenReward(int missionNumber) {
  const missions::LootBoxView& v = table_.lootBox;
  if (!v.window) return;
  if (Animator* flags = v.window->animator()) {
    flags->setBool("isOpen", true);
    flags->setBool("isReward", false);
  }
  for (const missions::ClaimVariant& variant : v.variants) {
    if (variant.highlight) variant.highlight->setActive(false);
  }
  if (v.atLeast.caption) v.atLeast.caption->node().setActive(true);
  for (const missions::ClaimVariant& variant : v.variants) {
    if (variant.variant) variant.variant->setActive(false);
  }
  if (missionNumber >= 0 && missionNumber < missions::kClaimVariants) {
    if (Node* shown = v.variants[static_cast<std::size_t>(missionNumber)].variant) shown->setActive(true);
  }
  if (v.variantGroup) v.variantGroup->setActive(true);
  // The title is the full description that ReadCSV stored, while the slot itself shows the short
  // one.
  if (v.title) v.title->setText(discribeMission);
  CalculateChest();
  // The text key comes from the current chest picture, so chest_1 gives Localization.chest_1; read
  // it after CalculateChest.
  if (v.subtitle && v.chest) v.subtitle->setText(Localised("Localization." + v.chest->picture()));
  if (PlaySound* sound = v.window->getComponent<PlaySound>()) sound->Go();
  host_.OpenWindow(v.window);
  if (host_.IntroductionRuns() && !state::isSet(store().viewString(keys::npc(12)))) host_.OpenNPC(11, 1);
}

}  // namespace tt
