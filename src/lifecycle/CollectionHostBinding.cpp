// The manager's side of the card collection (cards::CardCollection): its
// windows, the shop when OI is short, the comrade rates a card changes, and
// which card a shop offer shows.

#include <utility>

#include "content/Content.h"
#include "lifecycle/CollectionHostBinding.h"
#include "lifecycle/GamesManager.h"

namespace tt {

void CollectionHostBinding::OpenWindow(Node* window) { game_.OpenWindow(window); }
void CollectionHostBinding::CloseWindow(Node* window) { game_.CloseWindow(window); }
void CollectionHostBinding::CloseAllTabs() { game_.CloseAllTabs(); }
void CollectionHostBinding::RunSequence(Sequence sequence) { game_.RunSequence(std::move(sequence)); }
bool CollectionHostBinding::IntroductionRuns() const { return game_.IntroductionRuns(); }
void CollectionHostBinding::OpenNPC(int step, float delay) { game_.OpenNPC(step, delay); }
const std::vector<ObjectBehaviour*>& CollectionHostBinding::Producers() const { return game_.allObjects; }

// Returns the manager's current pointer, which may be null when that window is not set.
Node* CollectionHostBinding::WindowOf(cards::CardWindow which) {
  switch (which) {
    case cards::CardWindow::Collection: return game_.windows.allCardsParent;
    case cards::CardWindow::ProducerCard: return game_.windows.polaroidInfo;
    case cards::CardWindow::CollectionCard: return game_.windows.cardInfoEpic;
    case cards::CardWindow::ShopCard: return game_.windows.cardInfoShop;
    case cards::CardWindow::PromotionResult: return game_.windows.promote_card;
  }
  return nullptr;
}

// false asks for the OI side of the missing-currency display; true would mean gold.
void CollectionHostBinding::ShowMissingOI() { game_.shopOwner.ShowMissingCurrency(false); }

// Biomes count from 0 here, up to kBiomeCount - 1, unlike the calls that take biomes from 1.
void CollectionHostBinding::RefreshComradeRates() {
  for (int biome = 0; biome < content::kBiomeCount; ++biome) game_.comradesOwner.ShowGainAndRate(biome);
}

// Finds the card by the node that was pressed, which may be the offer's own node or its picture's.
// The name is whatever picture the offer shows at that moment, and stays empty when no offer
// matches.
std::string CollectionHostBinding::OfferedCard(const Node* pressed) const {
  std::string name;
  auto match = [&](const chests::ShopOfferView& offer) {
    // The picture is tested first because both the comparison and the name read through it.
    if (offer.picture && (pressed == offer.node || pressed == &offer.picture->node())) name = offer.picture->picture();
  };
  for (const chests::ShopOfferView& offer : game_.cardOffers.view.shop_cards) match(offer);
  // The free offer is kept outside shop_cards, so it needs its own test; running last, it would
  // win over an earlier match.
  match(game_.cardOffers.view.shop_card_free);
  return name;
}

}  // namespace tt
