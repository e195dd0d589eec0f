// A newcomer plays a new game through the whole guided introduction by doing
// what the panels say: each panel is read (its arrow must point at something
// shown), dismissed, and what it points at is tapped when it asks for a tap.
// Between panels the newcomer plays on as a player does: harvests by hand,
// buys, claims finished missions and taps through the chests' rewards.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progression/IntroductionView.h"
#include "state/Flags.h"
#include "state/IntegerText.h"
#include "state/Keys.h"
#include "support/GameHarness.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;
using progression::IntroductionStepTargetOf;
using progression::kIntroductionSteps;

class Newcomer {
 public:
  explicit Newcomer(GameHarness& game) : game_(game) {}

  // The highest step panel shown, -1 when none is.
  int shownStep() {
    Node& window = game_.node("WindowNPC");
    int shown = -1;
    for (std::size_t i = 0; i < window.childCount(); ++i) {
      if (window.child(i)->shown()) shown = static_cast<int>(i);
    }
    return window.scale().x == 0 ? -1 : shown;
  }

  // What the step's arrow points at, the shown one of its paths.
  Node* target(int step) {
    for (std::string_view path : IntroductionStepTargetOf(step).paths) {
      if (path.empty()) break;
      Node* node = game_.scene().findPath(path);
      if (node && node->shown() && node->hasSize()) return node;
    }
    return nullptr;
  }

  bool tap(std::string_view path) {
    Node* node = game_.scene().findPath(path);
    return node && node->shown() && node->button() && game_.scene().tap(*node);
  }

  bool open(std::string_view window) {
    Node* node = game_.scene().findPath(window);
    return node && node->shown() && node->hasSize();
  }

  // One look at the game when no panel is shown: an open window first, then
  // the table.
  void playOn() {
    if (open("Reward_window")) {
      if (!tap("Reward_close") && !tap("Reward_chest")) (void)tap("Reward_tap");
      return;
    }
    if (open("LootBox")) {
      for (const char* claim : {"LootBox_claim_0", "LootBox_claim_1", "LootBox_claim_2"})
        if (tap(claim)) return;
      return;
    }
    // Windows that a tap opened on top are closed first; a card is promoted
    // where a panel asks for it.
    for (const char* window : {"Shop", "Promote_card", "CardInfo"}) {
      if (open(window)) {
        (void)tap(std::string(window) + "_close");
        return;
      }
    }
    if (open("UpdateComrades")) {
      for (int k = 1; k <= 5; ++k) (void)tap("Button_upgrade_" + std::to_string(k));
      (void)tap("UpdateComrades_close");
      return;
    }
    // The badge on the comrades button says an upgrade is affordable.
    if (open("Comrades_alarm") && tap("Button_comrades")) return;
    for (const char* reward : {"Mission_1/Mission_reward", "Mission_2/Mission_reward", "Mission_3/Mission_reward"})
      if (open(reward) && tap(reward)) return;
    if (tap("RankUp")) return;
    // Comrades are saved for the second producer once it is open.
    const bool secondOpen = open("Card_2/Open");
    const bool spare = state::LeadingInteger(game_.text("All_comrades")) >= 5;
    for (const char* producer : {"Card_2", "Card_1"}) {
      const std::string part = std::string(producer) + "/Open/";
      (void)tap(part + "Panel/OI_badge");
      (void)tap(part + "Panel");
      if (std::string_view(producer) == "Card_2" || !secondOpen || spare) (void)tap(part + "Buy_button");
    }
  }

 private:
  GameHarness& game_;
};

TEST(IntroductionWalkthrough, ANewcomerFollowingThePanelsReachesTheLastStep) {
  GameHarness game({.introduction = true});
  Newcomer player(game);
  const state::Store& store = game.store();

  game.seconds(0.6);
  ASSERT_EQ(player.shownStep(), 0) << "a new game opens with the welcome";
  std::vector<int> seen;
  constexpr int kLooks = 4 * 3600 * 2;  // four hours of play, a look every half second
  for (int look = 0; look < kLooks && !state::isSet(store.viewString(keys::npc(22))); ++look) {
    game.seconds(0.5);
    const int step = player.shownStep();
    if (step < 0) {
      player.playOn();
      continue;
    }
    seen.push_back(step);
    SCOPED_TRACE("step " + std::to_string(step));
    Node* target = player.target(step);
    if (IntroductionStepTargetOf(step).points()) ASSERT_NE(target, nullptr) << "the arrow points at nothing shown";
    ASSERT_TRUE(player.tap("WindowNPC/NPC_step_" + std::to_string(step)));
    if (IntroductionStepTargetOf(step).tap) {
      game.frames(1);
      EXPECT_TRUE(game.scene().tap(*target)) << "what the panel asks for cannot be tapped";
    }
  }

  ASSERT_TRUE(state::isSet(store.viewString(keys::npc(22)))) << "the introduction did not end";
  for (int step = 0; step < kIntroductionSteps; ++step)
    EXPECT_TRUE(state::isSet(store.viewString(keys::npc(step)))) << "step " << step << " was never shown";
  // Dismissed one after another, the first steps come in their order; the
  // last one ends the introduction and gives back what it held back.
  ASSERT_GE(seen.size(), 4u);
  EXPECT_EQ(std::vector<int>(seen.begin(), seen.begin() + 4), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(seen.back(), 22);
  EXPECT_EQ(store.getString(keys::kLearnEnd), "yes");
  game.seconds(0.5);
  EXPECT_EQ(player.shownStep(), -1);
  for (const char* element : {"Button_comrades", "Button_all_cards", "Button_shop"}) EXPECT_TRUE(game.shown(element)) << element;
  for (const char* slot : {"Mission_1", "Mission_2", "Mission_3"}) EXPECT_EQ(game.node(slot).scale().x, 1) << slot;

  // Over for good: after a restart and ten more minutes of play no step opens.
  game.restart();
  for (int look = 0; look < 10 * 60 * 2; ++look) {
    game.seconds(0.5);
    ASSERT_EQ(player.shownStep(), -1) << "a step opened after the end, at look " << look;
    player.playOn();
  }
  for (const char* slot : {"Mission_1", "Mission_2", "Mission_3"}) EXPECT_EQ(game.node(slot).scale().x, 1) << slot;
  EXPECT_TRUE(game.shown("Button_shop"));
}

}  // namespace
}  // namespace tt::testing
