#pragma once
// The sections of the shop list that its openers show: each counter's "+"
// shows its own currency's section, and a purchase the player cannot pay
// shows where that currency comes from.

#include "platform/Node.h"
#include "shop/ShopView.h"

namespace tt::shop {

enum class ShopSection {
  Top,       // the chests, where the list begins
  OI,        // OI for gold
  Gold,      // how gold is earned
  Comrades,  // the thieves: hours of comrade income for gold
};

inline Node* SectionNode(const ShopView& view, ShopSection section) {
  switch (section) {
    case ShopSection::Top: return view.chests;
    case ShopSection::OI: return view.oi;
    case ShopSection::Gold: return view.gold;
    case ShopSection::Comrades: return view.thieves;
  }
  return nullptr;
}

}  // namespace tt::shop
