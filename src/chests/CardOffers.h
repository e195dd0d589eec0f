#pragma once
// The card offers of the shop: five offers drawn for four hours at a time
// and shown again from their saved keys while the period runs, buying one
// for OI or gold, and the free card a video pays for. The offers are saved
// under keys built from each offer's node name ("ShopNk_Shop_card_2"); a
// purchase charges and gives the terms the offer holds, which its labels
// only show.

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "chests/CatalogueHost.h"
#include "chests/ShopCardsView.h"
#include "chests/ShopOffers.h"
#include "content/CardsConfig.h"
#include "platform/Node.h"

namespace tt::platform {
struct Services;
}
namespace tt::economy {
class Wallet;
}

namespace tt::chests {

// What the offers ask of the rest of the game when a card is bought.
class CardOffersHost {
 public:
  // Raises the mission counter `nameMission` by `countMission`.
  virtual void isMission(std::string nameMission, std::string countMission) = 0;
  // A bought card's producer opens, in a biome already bought.
  virtual void OpenProducerOfCard(const std::string& card) = 0;
  // The bought-card window on `card`, whose copies are already counted,
  // with `countText` ("x3") and the offer's rarity stripe.
  virtual void ShowBoughtCard(const std::string& card, const std::string& countText, const Image* stripe) = 0;
  // An offer that cannot be paid: the shop shows where the currency comes from.
  virtual void OfferUnaffordable(bool gold) = 0;

 protected:
  ~CardOffersHost() = default;
};

class CardOffers {
 public:
  // The offers' parts, set by their builder (chests/ShopCardsBuilder.cpp).
  ShopCardsView view;

  // What the offers work with, all outliving them. Without Bind they do nothing.
  void Bind(CardOffersHost& host, CatalogueHost& catalogue, economy::Wallet& wallet,
            const platform::Services& services) {
    host_ = &host;
    catalogue_ = &catalogue;
    wallet_ = &wallet;
    services_ = &services;
  }

  // The saved offers while their four hours run, else a new draw.
  void SetUpShopCards();
  // A new draw of the offers, and the period starts now.
  void SetUpNewCard();
  // The saved offers shown again (the first visit from level 3 on draws anew).
  void SetUpOldCard();
  // Offer `i` drawn as the kind named.
  void SetUpCommon(int i) { DrawOffer(i, OfferKind::Common); }
  void SetUpRare(int i) { DrawOffer(i, OfferKind::Rare); }
  void SetUpEpic(int i) { DrawOffer(i, OfferKind::Epic); }
  void SetUpSupreme(int i) { DrawOffer(i, OfferKind::Supreme); }
  void SetUpEpicGold(int i) { DrawOffer(i, OfferKind::EpicForGold); }
  void SetUpSupremeGold(int i) { DrawOffer(i, OfferKind::SupremeForGold); }

  // An offer's buy control: the offer is bought once, if the balance pays it.
  void CardBuyOI(Node* buttonCard) { CardBuy(buttonCard, false); }
  void CardBuyGold(Node* buttonCard) { CardBuy(buttonCard, true); }

  // A video paid for the free card: the free offer and the pressed one
  // (a card offer's control, or none) are bought, and a common card the
  // level allows is given.
  void GiveFreeCard(Node* pressed);

 private:
  void DrawOffer(int i, OfferKind kind);
  void ShowOffer(ShopOfferView& offer, const content::CardConfig& card, content::Rarity rarity, int count, int price,
                 bool forGold);
  void RestoreOffer(ShopOfferView& offer);
  void ShowOfferCountdown();
  void CardBuy(Node* buttonCard, bool gold);
  bool Bound() const { return host_ && catalogue_ && wallet_ && services_; }

  // What an offer on show sells: drawn or restored with it, gone with it.
  struct Terms {
    std::string card;
    int count = 0;
    int price = 0;
  };
  std::array<std::optional<Terms>, kShopOffers> terms_;

  CardOffersHost* host_ = nullptr;
  CatalogueHost* catalogue_ = nullptr;
  economy::Wallet* wallet_ = nullptr;
  const platform::Services* services_ = nullptr;
};

}  // namespace tt::chests
