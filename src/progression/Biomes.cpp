/*
 * Sells biomes and keeps their buy buttons in step with the store and the resource labels. A
 * purchase runs through checks, payment, display, stored keys and finally the host's notice, while
 * CheckButtonsBiom polls the buttons separately. Bind has to come before any other call.
 */
#include "progression/Biomes.h"

#include "content/Content.h"
#include "economy/Wallet.h"
#include "progression/BiomeButtonCheck.h"
#include "state/Flags.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt::progression {

namespace keys = state::keys;

namespace {

constexpr float kBiomCheckPeriod = 0.1f;

// Button `index` is biome index + 2's, paid with the potato of biome index + 1.
BiomeButtonCheck CheckOf(const std::vector<Node*>& buttons, const std::vector<Label*>& potato, std::size_t index) {
  return BiomeButtonCheck(index < buttons.size() ? buttons[index] : nullptr,
                          index < potato.size() ? potato[index] : nullptr,
                          static_cast<int>(index) + content::kFirstBoughtBiome);
}

}  // namespace

// Only the address of the potato list is kept, so the vector itself must stay in place; later
// changes to its entries are seen when a check is built.
void Biomes::Bind(BiomesHost& host, const content::Content& content, economy::Wallet& wallet, state::Store& store,
                  const std::vector<Label*>& potato) {
  host_ = &host;
  content_ = &content;
  wallet_ = &wallet;
  store_ = &store;
  potato_ = &potato;
}

void Biomes::BuyNewBiom(Node* pressed) {
  host_->PlayClick();
  state::Store& store = *store_;
  const int k = store.getInt(keys::kCurrentTab);
  // The pressed label only has to exist: its text is not read, and the price charged comes from
  // the content.
  if (k < content::kFirstBoughtBiome || k > content::kBiomeCount || !pressed || !pressed->label()) return;
  if (!host_->BiomeOnTable(k)) return;
  const std::size_t first = static_cast<std::size_t>(content::FirstProducerIndex(k));
  if (first >= content_->producers.size()) return;
  // The button offers the purchase only while the resource covers the price,
  // but a press can come between two checks: never sell a biome on credit.
  if (!wallet_->TrySpendPotato(k - 1, content_->Biome(k).price)) return;

  host_->ShowFirstProducer(k);
  const std::size_t button = static_cast<std::size_t>(content::BiomeButtonIndex(k));
  if (button < buttonNewBiom.size() && buttonNewBiom[button]) buttonNewBiom[button]->setActive(false);
  const std::string& producer = content_->producers[first].name;
  store.setString(keys::openBiom(k), state::kYes);
  store.setString(keys::biomAllCount(k), "2");
  store.setString(keys::biomAllCountStart(k), "1");
  store.setString(keys::isOpen(producer), state::kYes);
  store.setString(keys::isOpenFirst(producer), state::kYes);
  // Last, because the host expects the purchase to be stored by the time it brings out the waiting
  // producers.
  host_->BiomeBought(k);
}

void Biomes::RefreshBiomButton(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= buttonNewBiom.size()) return;
  // A new check remembers nothing, so this sets the button's state even when no text has moved.
  CheckOf(buttonNewBiom, *potato_, static_cast<std::size_t>(index)).Refresh(*store_);
}

Sequence Biomes::CheckButtonsBiom() {
  // The checks live with the sequence: each remembers what its button shows.
  std::vector<BiomeButtonCheck> checks;
  // Built once, before the loop: buttonNewBiom must be filled by then, as buttons added or
  // replaced later are not followed.
  for (std::size_t i = 0; i < buttonNewBiom.size(); ++i) checks.push_back(CheckOf(buttonNewBiom, *potato_, i));
  while (true) {
    for (BiomeButtonCheck& check : checks) check.Refresh(*store_);
    co_await wait(kBiomCheckPeriod);
  }
}

// Only hides: buttons of biomes not yet bought are left as they are for the periodic check to set.
void Biomes::HideBoughtButtons() {
  for (int n = content::kFirstBoughtBiome; n <= content::kBiomeCount; ++n) {
    const std::size_t index = static_cast<std::size_t>(content::BiomeButtonIndex(n));
    if (index < buttonNewBiom.size() && buttonNewBiom[index] && state::isSet(store_->viewString(keys::openBiom(n)))) {
      buttonNewBiom[index]->setActive(false);
    }
  }
}

}  // namespace tt::progression
