#pragma once
// What the shop asks of the rest of the game, answered from the manager's
// parts (the bodies are in lifecycle/ShopHostBinding.cpp).

#include <cstdint>
#include <string>

#include "shop/ShopHost.h"

namespace tt {

class GamesManager;

class ShopHostBinding final : public shop::ShopHost {
 public:
  explicit ShopHostBinding(GamesManager& game) : game_(game) {}

  void OpenWindow(Node* window) override;
  void CloseWindow(Node* window) override;
  void CloseAllTabs() override;
  void RunSequence(Sequence sequence) override;
  void FlyToTotal(shop::ShopTotal total, Node& from, std::string amount) override;
  void ShowChestContents(const std::string& kind) override;
  void OfferChestForGold(std::int64_t price) override;
  void ShowSuperInfoContents(const std::string& kind, bool weekly) override;
  void OpenNextOwedChest() override;
  void RefreshCardOffers() override;
  void RecomputeCardOfferCountdown() override;
  // The chests' catalogue's answer: one rule for both.
  int CopiesNeeded(const std::string& card) override;

 private:
  GamesManager& game_;
};

}  // namespace tt
