// The manager's side of the reveal: the opening's timed steps run as the
// manager's sequences, with the window effects every window shares.

#include <utility>

#include "lifecycle/GamesManager.h"
#include "lifecycle/RevealHostBinding.h"

namespace tt {

void GamesManager::RunSequence(Sequence sequence) { StartCoroutine(std::move(sequence)); }

void RevealHostBinding::RunSequence(Sequence sequence) { game_.RunSequence(std::move(sequence)); }

Sequence RevealHostBinding::ShowThenTakeTaps(Node* node, float seconds) {
  return windows::Windows::SetOffActive(node, seconds, game_.chestOpening.view.buttonImage);
}

Sequence RevealHostBinding::ShowAfter(Node* node, float seconds) { return windows::Windows::SetInactive(node, seconds); }

Sequence RevealHostBinding::FlyIcons(economy::Currency currency, Node* from, Node* to, std::string amount) {
  Node* icon = currency == economy::Currency::OI ? game_.fly_oi : game_.fly_crystal;
  return game_.CreateFlyObject(icon, from, to, std::move(amount));
}

void RevealHostBinding::SetLootBoxFlag(std::string_view flag, bool value) {
  if (Node* lootBox = game_.windows.lootBox) lootBox->addAnimator().setBool(flag, value);
}

}  // namespace tt
