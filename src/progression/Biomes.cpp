// Buying biomes 2 … 5 with the resource of the biome before, and keeping
// their buy buttons in the affordable or unaffordable state.

#include "comrades/ComradesUpdate.h"
#include "content/Content.h"
#include "lifecycle/GamesManager.h"
#include "numbers/ForConvertNumbers.h"
#include "platform/Scene.h"
#include "production/ObjectBehaviour.h"
#include "progression/BiomeButtonCheck.h"
#include "progression/BiomeGate.h"
#include "state/Flags.h"
#include "state/Keys.h"

namespace tt {

namespace keys = state::keys;
using F = ForConvertNumbers;

namespace {
constexpr float kBiomCheckPeriod = 0.1f;

// Button `index` is biome index + 2's, paid with the potato of biome index + 1.
progression::BiomeButtonCheck CheckOf(const GamesManager& manager, std::size_t index) {
  return progression::BiomeButtonCheck(index < manager.buttonNewBiom.size() ? manager.buttonNewBiom[index] : nullptr,
                                       index < manager.potato.size() ? manager.potato[index] : nullptr,
                                       static_cast<int>(index) + content::kFirstBoughtBiome);
}
}  // namespace

void GamesManager::BuyNewBiom(Node* cell_potato) {
  PlayClick();
  state::Store& store = *services().store;
  const int k = store.getInt(keys::kCurrentTab);
  if (k < content::kFirstBoughtBiome || k > content::kBiomeCount || !cell_potato || !cell_potato->label()) return;
  const std::size_t first = static_cast<std::size_t>(content::FirstProducerIndex(k));
  const std::size_t button = static_cast<std::size_t>(content::BiomeButtonIndex(k));
  const int paidBy = k - 1;  // the biome before, whose potato pays
  const std::size_t resource = static_cast<std::size_t>(paidBy - 1);
  if (first >= allObjects.size() || resource >= potato.size() || !allObjects[first] || !potato[resource]) return;
  const std::string price = cell_potato->label()->text();
  // The button offers the purchase only while the resource covers the price,
  // but a press can come between two checks: never sell a biome on credit.
  if (!F::IsMoney(wallet.Potato(paidBy), price)) return;

  ObjectBehaviour& opened = *allObjects[first];
  opened.node().setActive(true);
  if (opened.countObj) opened.SetCount("1");
  if (button < buttonNewBiom.size() && buttonNewBiom[button]) buttonNewBiom[button]->setActive(false);
  store.setString(keys::openBiom(k), state::kYes);
  store.setString(keys::biomAllCount(k), "2");
  store.setString(keys::biomAllCountStart(k), "1");
  store.setString(keys::isOpen(opened.producerName()), state::kYes);
  wallet.SetPotato(paidBy, F::FormatMoney("-" + price, wallet.Potato(paidBy)));
  store.setString(keys::isOpenFirst(opened.producerName()), state::kYes);
  progression::ShowWaitingProducers(allObjects, k, store);
  comradesOwner.BiomeBought(k);
}

void GamesManager::RefreshBiomButton(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= buttonNewBiom.size()) return;
  CheckOf(*this, static_cast<std::size_t>(index)).Refresh(*services().store);
}

Sequence GamesManager::CheckButtonsBiom() {
  // The checks live with the sequence: each remembers what its button shows.
  std::vector<progression::BiomeButtonCheck> checks;
  for (std::size_t i = 0; i < buttonNewBiom.size(); ++i) checks.push_back(CheckOf(*this, i));
  while (true) {
    for (progression::BiomeButtonCheck& check : checks) check.Refresh(*services().store);
    co_await wait(kBiomCheckPeriod);
  }
}

}  // namespace tt
