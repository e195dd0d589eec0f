#pragma once
// Keeps one biome's buy button in its state: gone once the biome is bought,
// else affordable or not by the resource of the biome before. It remembers
// what it decided from (the biome bought or not, the resource and the price
// texts) and touches the button only when one of them moved.

#include <optional>
#include <string>

#include "platform/Node.h"
#include "progression/BiomeButton.h"
#include "state/Store.h"
#include "state/StoreWatch.h"

namespace tt::progression {

class BiomeButtonCheck {
 public:
  // `resource` is the label of what pays for biome `biome`; either may be missing.
  BiomeButtonCheck(Node* button, const Label* resource, int biome);

  void Refresh(const state::Store& store);

 private:
  struct Seen {
    bool bought = false;
    std::string resource, price;
  };

  BiomeButton parts_;
  const Label* resource_;
  std::string boughtKey_;
  state::StoreWatch boughtWatch_;
  bool bought_ = false;
  std::optional<Seen> seen_;
};

}  // namespace tt::progression
