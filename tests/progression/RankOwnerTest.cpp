// The level and rank without the game: the steps and the bar, the new-rank
// window's preview and claim, the level chest, and the rank-up reset with
// what it keeps. The owner works on a memory store and the shipped content;
// its host records what it asks of the game, and a bare scene holds the few
// parts it shows and runs its timed steps.

#include "progression/Rank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/ContentTestSources.h"
#include "content/LoadContent.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessServices.h"
#include "state/Keys.h"

namespace tt::progression {
namespace {

namespace keys = state::keys;

// The content is loaded on the first call and kept in a function static, so later tests reuse it,
// and the references and card pointers taken from it stay valid between tests.
const content::Content& Shipped() {
  static const content::Content content = content::LoadContent(content::testing::ShippedDataDir());
  return content;
}

// Empty on purpose: it gives the host a component in the scene to start coroutines on, so that
// scene.frame() is what moves Rank's timed steps forward.
class Runner : public Component {};

// Notes what Rank asks for instead of doing it, except RunSequence, which really runs the
// sequence. Windows, guide steps and chest titles have lists of their own; the remaining requests
// share one list, which keeps their order.
class RecordingHost : public RankHost {
 public:
  // The runner is taken as a reference to the pointer because the host is built while the
  // fixture's pointer is still null; SetUp fills it in before a sequence can run. Copying the
  // pointer here would keep the null.
  RecordingHost(Runner*& runner, state::Store& store) : runner_(runner), store_(store) {}

  std::vector<std::string> calls;
  std::vector<Node*> opened, closed;
  std::vector<std::pair<int, float>> guideSteps;
  std::vector<std::string> chestTitles;
  bool introduction = false;
  // The answer OpenLevelChest gives; false plays a game without a loot-box window.
  bool hasLootBox = true;
  // Stays at -1, -1 until a save is asked for.
  std::pair<int, int> savedLevelAndStep{-1, -1};

  void OpenWindow(Node* window) override { opened.push_back(window); }
  void CloseWindow(Node* window) override { closed.push_back(window); }
  void RunSequence(Sequence sequence) override { runner_->StartCoroutine(std::move(sequence)); }
  bool IntroductionRuns() const override { return introduction; }
  void OpenNPC(int step, float delay) override { guideSteps.emplace_back(step, delay); }
  // The title is noted before the answer is given, so a refused opening is counted too.
  bool OpenLevelChest(const std::string& title, const std::string&) override {
    chestTitles.push_back(title);
    return hasLootBox;
  }
  void ShowOnlyLevelChestSlot() override { calls.push_back("only level chest slot"); }
  void ResetTableViews() override { calls.push_back("table views"); }
  void ResetMissions() override { calls.push_back("missions"); }
  void RestartTable() override { calls.push_back("restart table"); }
  // Reads the store at the moment of the call, so a save asked for before the new level and step
  // were written would show the old ones. The -1 default tells a missing step from a step of 0.
  void SaveNow() override {
    calls.push_back("save");
    savedLevelAndStep = {store_.getInt(keys::kLevelPlayer), store_.getInt(keys::kCurStep, -1)};
  }
  void LastLevelPassed() override { calls.push_back("last level passed"); }

 private:
  Runner*& runner_;
  state::Store& store_;
};

// Binds a Rank to a memory store, a bare scene and the recording host. The member order matters:
// the scene and the host hold on to members declared above them, and Rank, declared last, is
// destroyed first. Tests set up state through the store and then let Rank read it.
class RankOwnerTest : public ::testing::Test {
 protected:
  platform::HeadlessServices headless;
  Scene scene{headless.services};
  Runner* runner = nullptr;
  state::Store& store = headless.store;
  RecordingHost host{runner, headless.store};
  Rank rank;

  void SetUp() override {
    // Only the English table is set, since the tests compare English texts such as "Rank 12".
    for (const auto& [code, table] : Shipped().texts) {
      if (Localisation::LanguageOfCode(code) == "English") headless.localisation.setTable("English", table);
    }
    scene.load([&](Scene& s) {
      runner = &s.createNode("Manager").addComponent<Runner>();
      RankView& v = rank.view;
      v.levelPlayer_1 = &s.createNode("Level_number").addLabel();
      v.levelPlayer_2 = &s.createNode("Level_rank").addLabel();
      v.levelProgress = &s.createNode("Level_bar_fill").addImage();
      v.rankUp = &s.createNode("RankUp");
      v.rankUpMark = &s.createNode("RankUp_mark");
      // Both marks start hidden, so an indicator seen later was turned on by Rank.
      v.rankUp->setActive(false);
      v.rankUpMark->setActive(false);
      v.avatar.push_back(&s.createNode("Avatar").addImage());
      for (int band = 0; band < 10; ++band) v.resources_avatar.push_back("Avatar_" + std::to_string(band));
      v.newRank_window = &s.createNode("NewRank");
      v.oldLevel = &s.createNode("NewRank_old").addLabel();
      v.newLevel = &s.createNode("NewRank_new").addLabel();
      v.newLevel_img_avatar = &s.createNode("NewRank_avatar").addImage();
      // The slots start hidden so that the preview has to show them. The braces take slot, frame,
      // picture, which is not the order the nodes are created in.
      for (int k = 0; k < 6; ++k) {
        Node& slot = s.createNode("NewRank_card_" + std::to_string(k));
        slot.setActive(false);
        Image& picture = s.createNode("NewRank_picture_" + std::to_string(k)).addImage();
        Image& frame = s.createNode("NewRank_frame_" + std::to_string(k)).addImage();
        v.cards_new_level.push_back({&slot, &frame, &picture});
      }
      v.button_claim_new_rank = &s.createNode("NewRank_claim");
      // Created as the button's first child, because the claim test looks for the cover at
      // child(0).
      s.createNode("NewRank_claimed", v.button_claim_new_rank);
    });
    // Bound last, once the view's nodes, the runner and the texts are in place.
    rank.Bind(host, Shipped(), headless.services);
  }

  // The store is written first because SetUpLevelSteps works out the bar and the indicator from
  // what is saved.
  void AtLevel(int level, int steps) {
    store.setInt(keys::kLevelPlayer, level);
    store.setInt(keys::kCurStep, steps);
    rank.SetUpLevelSteps();
  }
  // Advances in frames of 0.05 s. The small margin keeps rounding in the summed floats from adding
  // a frame: for 0.2 the loop runs at 0, 0.05, 0.1 and 0.15, then stops at about 0.2.
  void Seconds(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) scene.frame(0.05f);
  }
  // Null when no shipped card has that name, so callers check before reading it.
  const content::CardConfig* Card(const std::string& name) const {
    for (const content::CardConfig& card : Shipped().cards.cards) {
      if (card.name == name) return &card;
    }
    return nullptr;
  }
};

// The bar is the steps done over the level's steps; a full bar shows the
// indicator, and steps past it, or the bar read again, keep it.
TEST_F(RankOwnerTest, TheBarFollowsTheStepsAndAFullBarShowsTheIndicator) {
  // The fill stops at 1: 13 steps of 10 still give a full bar. Level 150 lies past the sheet's
  // last level, 99, and still needs 20 steps.
  const struct { int level, steps, needed; float fill; bool indicator; } cases[] = {
      {1, 0, 3, 0, false}, {1, 2, 3, 2.0f / 3, false}, {1, 3, 3, 1, true},  {7, 10, 10, 1, true},
      {7, 13, 10, 1, true}, {99, 19, 20, 0.95f, false}, {150, 20, 20, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level * 100 + c.steps);
    // Hidden by hand because a reading below full does not hide it; otherwise the indicator from
    // level 7 would still be up for the case of 19 steps out of 20.
    rank.view.rankUp->setActive(false);
    AtLevel(c.level, c.steps);
    EXPECT_EQ(rank.levelPlayer(), c.level);
    EXPECT_EQ(rank.curStepLevel(), c.steps);
    EXPECT_EQ(rank.allStepLevel(), c.needed);
    EXPECT_FLOAT_EQ(rank.view.levelProgress->fill(), c.fill);
    EXPECT_EQ(rank.IndicatorShown(), c.indicator);
  }
  // Only the rank-up hides it: a bar read again below full leaves it shown.
  AtLevel(1, 3);
  // Down from 3 steps of 3 to 1 of 3.
  AtLevel(1, 1);
  EXPECT_TRUE(rank.IndicatorShown());
}

TEST_F(RankOwnerTest, TheLevelShowsAsANumberARankTextAndAnAvatarBand) {
  store.setInt(keys::kLevelPlayer, 12);
  rank.ShowLevel();
  rank.SetUpAvatar(12);
  EXPECT_EQ(rank.view.levelPlayer_1->text(), "12");
  EXPECT_EQ(rank.view.levelPlayer_2->text(), "Rank 12");
  EXPECT_EQ(rank.view.avatar[0]->picture(), "Avatar_4");
}

// Each slot shows a different card the next rank brings or one drawable
// and not found yet, one slot after another; a found card is never shown.
TEST_F(RankOwnerTest, TheNewRankWindowPreviewsDistinctCandidatesOneSlotAfterAnother) {
  AtLevel(4, 8);
  std::set<std::string> found;
  // Marks the even-numbered cards available up to rank 4 as found, which leaves the odd-numbered
  // ones as candidates beside those that rank 5 brings.
  for (const content::CardConfig& card : Shipped().cards.cards) {
    if (card.fromLevelPlayer <= 4 && card.number % 2 == 0) {
      store.setInt(keys::cardCount(card.name), 1);
      found.insert(card.name);
    }
  }
  rank.OpenNewRank();
  EXPECT_EQ(host.opened, std::vector<Node*>{rank.view.newRank_window});
  EXPECT_FALSE(rank.view.rankUpMark->activeSelf());
  EXPECT_EQ(rank.view.oldLevel->text(), "Rank 4");
  EXPECT_EQ(rank.view.newLevel->text(), "Rank 5");
  EXPECT_EQ(rank.view.newLevel_img_avatar->picture(), "Avatar_2");

  // Slot k appears 0.5 + 0.25 * k seconds after the opening: the first is still hidden at 0.45 and
  // shown at 0.5, the second hidden at 0.7 and shown at 0.75, the sixth shown at 1.75.
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    Seconds(k == 0 ? 0.45f : 0.2f);
    EXPECT_FALSE(rank.view.cards_new_level[static_cast<std::size_t>(k)].slot->activeSelf());
    Seconds(0.05f);
    EXPECT_TRUE(rank.view.cards_new_level[static_cast<std::size_t>(k)].slot->activeSelf());
  }
  std::set<std::string> seen;
  for (const NewRankSlot& slot : rank.view.cards_new_level) {
    const std::string name = slot.picture->picture();
    SCOPED_TRACE(name);
    // A picture is named after its card, so a failed insert means the same card took two slots.
    EXPECT_TRUE(seen.insert(name).second);
    const content::CardConfig* card = Card(name);
    ASSERT_NE(card, nullptr);
    // Cards that come only after rank 5 fit neither half and would fail here.
    EXPECT_TRUE(card->fromLevelPlayer == 5 || (card->fromLevelPlayer <= 4 && !found.contains(name)));
    EXPECT_EQ(slot.frame->node().activeSelf(), card->rarity != content::Rarity::Common);
  }
}

TEST_F(RankOwnerTest, WithEveryCardFoundAndNoneComingNoSlotShows) {
  AtLevel(99, 20);
  for (const content::CardConfig& card : Shipped().cards.cards) store.setInt(keys::cardCount(card.name), 1);
  rank.OpenNewRank();
  // Well past 1.75 s, when the sixth slot would have appeared.
  Seconds(3);
  for (const NewRankSlot& slot : rank.view.cards_new_level) EXPECT_FALSE(slot.slot->activeSelf());
}

// The claim covers its button and opens the level chest once, after the
// window has closed; a second tap meanwhile does nothing.
TEST_F(RankOwnerTest, TheClaimOpensTheLevelChestOnceAfterTheWindowCloses) {
  AtLevel(4, 8);
  // Set beforehand so that the check below can see the claim clear it.
  store.setString(keys::isNowOpen("Card_3"), "yes");
  rank.OpenNewRank();
  rank.CloseNewRank();
  // Stands for the second tap, made before any frame has run.
  rank.CloseNewRank();
  EXPECT_TRUE(rank.view.button_claim_new_rank->child(0)->activeSelf());
  // Nothing may open by 0.7 s; by 0.8 s the window must be closed and the chest open. The chest
  // carries the old rank, 4, while the avatar already belongs to rank 5.
  Seconds(0.7f);
  EXPECT_TRUE(host.chestTitles.empty());
  Seconds(0.1f);
  EXPECT_EQ(host.closed, std::vector<Node*>{rank.view.newRank_window});
  EXPECT_EQ(host.chestTitles, std::vector<std::string>{"Rank 4 Chest"});
  EXPECT_EQ(rank.view.avatar[0]->picture(), "Avatar_2") << "the avatar of the next rank";
  EXPECT_EQ(store.getString(keys::isNowOpen("Card_3")), "");
  // Leaves time for a chest wrongly queued by the second tap to turn up.
  Seconds(2);
  EXPECT_EQ(host.chestTitles.size(), 1u);
  EXPECT_TRUE(host.calls.empty()) << "outside the introduction every slot stays";
}

// Under the introduction the window is skipped for the level chest, its
// step is shown once, and at rank 1 only the chest's slot stays in sight.
// Without a loot-box window nothing else changes.
TEST_F(RankOwnerTest, TheIntroductionGoesStraightToTheLevelChest) {
  host.introduction = true;
  AtLevel(1, 3);
  rank.OpenNewRank();
  EXPECT_TRUE(host.opened.empty());
  EXPECT_EQ(host.guideSteps, (std::vector<std::pair<int, float>>{{13, 0}}));
  EXPECT_EQ(host.calls, std::vector<std::string>{"only level chest slot"});

  // The recording host doesn't mark guide steps as shown, so the test does; with the mark set, the
  // second opening must not ask for step 13 again.
  store.setString(keys::npc(13), "yes");
  host.hasLootBox = false;
  rank.OpenNewRank();
  EXPECT_EQ(host.guideSteps.size(), 1u);
  // Two titles, because the refused second attempt is noted as well, while the slot request stays
  // at one.
  EXPECT_EQ(host.chestTitles.size(), 2u);
  EXPECT_EQ(host.calls.size(), 1u);
  EXPECT_EQ(rank.view.avatar[0]->picture(), "Avatar_0") << "the avatar changes only with the chest";
}

// The reset starts the table, the counters, the comrades and the missions
// over at the next level and saves that as one step; cards, OI, gold and
// the bought biomes, with the first producer of each, stay.
TEST_F(RankOwnerTest, TheRankUpResetStartsOverAtTheNextLevelAndKeepsWhatItSays) {
  AtLevel(3, 7);
  ASSERT_TRUE(rank.IndicatorShown());
  // What must survive. Card_1 and Card_21 are the first producers of biomes 1 and 3, and biome 3
  // is marked as bought.
  const std::map<std::string, std::string> kept = {
      {std::string(keys::kAllOI), "5400"},        {std::string(keys::kAllGold), "70"},
      {keys::cardCount("Card_7"), "12"},           {keys::openBiom(3), "yes"},
      {keys::isOpen("Card_1"), "yes"},             {keys::isOpen("Card_21"), "yes"},
  };
  for (const auto& [key, value] : kept) store.setString(key, value);
  // Two later producers, and Card_11, the first of biome 2, which was never bought. They get
  // values unlike the reset ones, so a skipped key shows up.
  for (const char* producer : {"Card_2", "Card_11", "Card_22"}) {
    store.setString(keys::isOpen(producer), "yes");
    store.setString(keys::allCount(producer), "3.2K");
    store.setString(keys::forLevelOI(producer), "400");
    store.setInt(keys::oi(producer), 9);
  }
  store.setString(keys::kAllOIAllCount, "900");
  store.setString(keys::kCardsAllCountMinus, "4");
  store.setInt(keys::comrades(2), 6);
  store.setString(keys::comradesAllCount(4), "1.5K");
  store.setString(keys::submission(24), "yes");

  rank.RankUpReset();

  // The order counts: the save comes last, after the table, missions and restart, so that a single
  // save holds the whole reset.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"table views", "missions", "restart table", "save"}));
  EXPECT_EQ(host.savedLevelAndStep, std::make_pair(4, 0)) << "the save holds the new level";
  EXPECT_EQ(rank.levelPlayer(), 4);
  EXPECT_EQ(rank.allStepLevel(), 8);
  EXPECT_FLOAT_EQ(rank.view.levelProgress->fill(), 0);
  EXPECT_FALSE(rank.IndicatorShown());
  EXPECT_FALSE(rank.view.rankUpMark->activeSelf());
  EXPECT_EQ(rank.view.levelPlayer_2->text(), "Rank 4");

  for (const auto& [key, value] : kept) EXPECT_EQ(store.getString(key), value) << key;
  for (const char* producer : {"Card_2", "Card_11", "Card_22"}) {
    SCOPED_TRACE(producer);
    EXPECT_EQ(store.getString(keys::isOpen(producer)), "");
    EXPECT_EQ(store.getString(keys::allCount(producer)), "0");
    // The OI needed for the next level goes back to 10, not to 0 like the counters around it.
    EXPECT_EQ(store.getString(keys::forLevelOI(producer)), "10");
    EXPECT_EQ(store.getInt(keys::oi(producer)), 0);
  }
  EXPECT_EQ(store.getString(keys::isOpen("Card_11")), "") << "biome 2 was not bought";
  EXPECT_EQ(store.getString(keys::kAllOIAllCount), "0");
  EXPECT_EQ(store.getString(keys::kCardsAllCountMinus), "0");
  EXPECT_EQ(store.getInt(keys::comrades(2)), 0);
  EXPECT_EQ(store.getString(keys::comradesAllCount(4)), "0");
  EXPECT_EQ(store.getString(keys::submission(24)), "");
}

TEST_F(RankOwnerTest, PassingTheSheetsLastLevelIsReportedFromThereOn) {
  // Going from 98 to 99 is not reported; going from 99 to 100 and from 100 to 101 is, and the
  // steps needed stay at 20 throughout.
  for (int level : {98, 99, 100}) {
    // Drops the previous round's requests, or a report from level 99 would still be found at level
    // 100.
    host.calls.clear();
    AtLevel(level, 20);
    rank.RankUpReset();
    const bool reported =
        std::find(host.calls.begin(), host.calls.end(), "last level passed") != host.calls.end();
    EXPECT_EQ(reported, level + 1 > 99) << level;
    EXPECT_EQ(rank.allStepLevel(), 20) << level;
  }
}

}  // namespace
}  // namespace tt::progression
