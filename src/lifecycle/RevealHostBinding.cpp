// The manager's side of the reveal: the opening's timed steps run as the
// manager's sequences, with the window effects every window shares.

#include "lifecycle/GamesManager.h"

namespace tt {

void GamesManager::RunSequence(Sequence sequence) { StartCoroutine(std::move(sequence)); }

Sequence GamesManager::ShowThenTakeTaps(Node* node, float seconds) {
  return windows::Windows::SetOffActive(node, seconds, chestOpening.view.buttonImage);
}

Sequence GamesManager::ShowAfter(Node* node, float seconds) { return windows::Windows::SetInactive(node, seconds); }

Sequence GamesManager::FlyIcons(economy::Currency currency, Node* from, Node* to, std::string amount) {
  return CreateFlyObject(currency == economy::Currency::OI ? fly_oi : fly_crystal, from, to, std::move(amount));
}

void GamesManager::SetLootBoxFlag(std::string_view flag, bool value) {
  if (windows.lootBox) windows.lootBox->addAnimator().setBool(flag, value);
}

}  // namespace tt
