// Buying biomes 2 … 5 with the resource of the biome before, and keeping
// their buy buttons in the affordable or unaffordable state.

#include "comrades/ComradesUpdate.h"
#include "content/Content.h"
#include "lifecycle/GamesManager.h"
#include "numbers/ForConvertNumbers.h"
#include "platform/Scene.h"
#include "production/ObjectBehaviour.h"
#include "progression/BiomeButton.h"
#include "progression/BiomeGate.h"
#include "state/Flags.h"
#include "state/Keys.h"

namespace tt {

namespace keys = state::keys;
using F = ForConvertNumbers;

namespace {
constexpr float kBiomCheckPeriod = 0.1f;
}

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
  Label& paidWith = *potato[resource];
  // The button offers the purchase only while the resource covers the price,
  // but a press can come between two checks: never sell a biome on credit.
  if (!F::IsMoney(paidWith.text(), price)) return;

  ObjectBehaviour& opened = *allObjects[first];
  opened.node().setActive(true);
  if (opened.countObj) opened.countObj->setText("1");
  if (button < buttonNewBiom.size() && buttonNewBiom[button]) buttonNewBiom[button]->setActive(false);
  store.setString(keys::openBiom(k), state::kYes);
  store.setString(keys::biomAllCount(k), "2");
  store.setString(keys::biomAllCountStart(k), "1");
  store.setString(keys::isOpen(opened.producerName()), state::kYes);
  paidWith.setText(F::FormatMoney("-" + price, paidWith.text()));
  store.setString(keys::isOpenFirst(opened.producerName()), state::kYes);
  progression::ShowWaitingProducers(allObjects, k, store);
  comradesOwner.BiomeBought(k);
}

void GamesManager::RefreshBiomButton(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= buttonNewBiom.size()) return;
  const BiomeButton parts = BiomeButton::Of(buttonNewBiom[static_cast<std::size_t>(index)]);
  if (!parts.button) return;
  const int k = index + content::kFirstBoughtBiome;
  if (state::isSet(services().store->viewString(keys::openBiom(k)))) {
    parts.button->setActive(false);
    return;
  }
  parts.button->setActive(true);
  const Label* resource = static_cast<std::size_t>(index) < potato.size() ? potato[static_cast<std::size_t>(index)] : nullptr;
  const bool affordable = resource && parts.price && F::IsMoney(resource->text(), parts.price->text());
  if (parts.cover) parts.cover->setActive(!affordable);
  if (parts.mark) parts.mark->setActive(!affordable);
  if (parts.affordable) parts.affordable->setActive(affordable);
}

Sequence GamesManager::CheckButtonsBiom() {
  while (true) {
    for (std::size_t i = 0; i < buttonNewBiom.size(); ++i) RefreshBiomButton(static_cast<int>(i));
    co_await wait(kBiomCheckPeriod);
  }
}

}  // namespace tt
