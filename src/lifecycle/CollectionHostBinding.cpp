// The manager's side of the card collection (cards::CardCollection): its
// windows, the shop when OI is short, the comrade rates a card changes, and
// which card a shop offer shows.

#include "content/Content.h"
#include "lifecycle/GamesManager.h"

namespace tt {

Node* GamesManager::WindowOf(cards::CardWindow which) {
  switch (which) {
    case cards::CardWindow::Collection: return windows.allCardsParent;
    case cards::CardWindow::ProducerCard: return windows.polaroidInfo;
    case cards::CardWindow::CollectionCard: return windows.cardInfoEpic;
    case cards::CardWindow::ShopCard: return windows.cardInfoShop;
    case cards::CardWindow::PromotionResult: return windows.promote_card;
  }
  return nullptr;
}

void GamesManager::ShowMissingOI() { ShowMissingCurrency(false); }

void GamesManager::RefreshComradeRates() {
  for (int biome = 0; biome < content::kBiomeCount; ++biome) comradesOwner.ShowGainAndRate(biome);
}

std::string GamesManager::OfferedCard(const Node* pressed) const {
  std::string name;
  auto match = [&](const chests::ShopOfferView& offer) {
    if (offer.picture && (pressed == offer.node || pressed == &offer.picture->node())) name = offer.picture->picture();
  };
  for (const chests::ShopOfferView& offer : cardOffers.view.shop_cards) match(offer);
  match(cardOffers.view.shop_card_free);
  return name;
}

}  // namespace tt
