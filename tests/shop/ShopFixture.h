#pragma once
// A game past its introduction with OI and gold set before it loads, and the
// shop's parts by name.

#include <gtest/gtest.h>

#include <string>

#include "lifecycle/GamesManager.h"
#include "state/Keys.h"
#include "support/GameHarness.h"
#include "support/SectionNamed.h"

namespace tt::testing {

class ShopTest : public ::testing::Test {
 protected:
  GameHarness game{GameHarness::Options{.start = false}};

  ShopTest() {
    store().setString(state::keys::kLearnEnd, "yes");
    wallet(0, 0);
  }

  state::Store& store() { return game.store(); }
  GamesManager& manager() { return game.manager(); }
  void load() {
    game.start();
    game.frames(2);
  }
  // OI and gold, before the load (the start-up reads them) or after it.
  void wallet(long long oi, long long gold) {
    store().setString(state::keys::kAllOI, std::to_string(oi));
    store().setString(state::keys::kAllGold, std::to_string(gold));
    if (game.started()) {
      game.setBalance(economy::Currency::OI, oi);
      game.setBalance(economy::Currency::Gold, gold);
    }
  }
  std::string oi() { return game.text("All_OI"); }
  std::string gold() { return game.text("All_gold"); }
  // The section the list was last told to bring to its top, and how.
  const Scroll::Reveal& reveal() { return manager().shopOwner.view.list->scroll()->revealed(); }
  std::string shownSection() { return SectionNamed(*manager().shopOwner.view.list, reveal().target); }
  bool open(std::string_view window) { return game.node(window).scale().x == 1; }
};

}  // namespace tt::testing
