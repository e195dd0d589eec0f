#pragma once
// The parts of a biome's buy button, found by their scene names: the price
// label, the affordable part (the button that buys) and the two parts shown
// while the resource does not cover the price.

#include <string_view>

#include "platform/Node.h"

namespace tt {

struct BiomeButton {
  static constexpr std::string_view kPrice = "Biom_price";
  static constexpr std::string_view kAffordable = "Biom_affordable";
  static constexpr std::string_view kCover = "Biom_unaffordable_cover";
  static constexpr std::string_view kMark = "Biom_unaffordable_mark";

  Node* button = nullptr;
  Label* price = nullptr;
  Node* affordable = nullptr;
  Node* cover = nullptr;
  Node* mark = nullptr;

  static BiomeButton Of(Node* button) {
    BiomeButton parts;
    parts.button = button;
    if (!button) return parts;
    if (Node* price = button->find(kPrice)) parts.price = price->label();
    parts.affordable = button->find(kAffordable);
    parts.cover = button->find(kCover);
    parts.mark = button->find(kMark);
    return parts;
  }
};

}  // namespace tt
