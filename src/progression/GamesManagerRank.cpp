// The player level on the screen (bar, indicator, avatar) and the way to the
// level chest: the new-rank window, its preview of cards that become
// available, and the loot-box window put into its level-chest state.

#include <algorithm>

#include "cards/CardsOnTable.h"
#include "lifecycle/GamesManager.h"
#include "missions/MissionBehaviour.h"
#include "platform/Localisation.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "presentation/PlaySound.h"
#include "production/ObjectBehaviour.h"
#include "progression/LevelTables.h"
#include "state/Flags.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt {
namespace keys = state::keys;

namespace {

// Slot k of the preview appears kFirstPreviewDelay + k * kPreviewStep seconds after the window
// opens: 0.5, 0.75, 1.0 and so on.
constexpr float kFirstPreviewDelay = 0.5f;
constexpr float kPreviewStep = 0.25f;
// Time between clearing isOpen and really closing the window, which leaves room for the closing
// animation before LevelUp opens the chest window.
constexpr float kNewRankClosing = 0.75f;

void SetOpenFlag(Node* window, bool value) {
  if (window) window->addAnimator().setBool("isOpen", value);
}

void PlayWindowSound(Node* window) {
  if (!window) return;
  if (PlaySound* sound = window->getComponent<PlaySound>()) sound->Go();
}

// Null for an index outside the list, including the -1 that AvatarBand gives for a negative level;
// SetPicture then leaves the image as it was.
const std::string* Entry(const std::vector<std::string>& pictures, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= pictures.size()) return nullptr;
  return &pictures[static_cast<std::size_t>(index)];
}

void SetPicture(Image* image, const std::string* picture) {
  if (image && picture) image->setPicture(*picture);
}

bool CardFound(const state::Store& store, const CardsOnTable& card) {
  return store.getInt(keys::cardCount(card.cardName())) != 0;
}

std::string Localised(const Localisation* localisation, const std::string& key) {
  return localisation ? localisation->text(key) : key;
}

// The level chest is the chest of the rank it closes: "Rank 1 Chest".
std::string LevelChestTitle(const Localisation* localisation, int level) {
  std::string title = Localised(localisation, "Localization.rank_chest");
  constexpr std::string_view kRank = "{rank}";
  // Replaces the first placeholder; a text without one is returned unchanged. With no Localisation
  // the key itself becomes the title.
  if (const std::size_t at = title.find(kRank); at != std::string::npos) {
    title.replace(at, kRank.size(), std::to_string(level));
  }
  return title;
}

}  // namespace

void GamesManager::SetUpLevelSteps() {
  const state::Store& store = *services().store;
  levelPlayer = store.getInt(keys::kLevelPlayer, 1);
  curStepLevel = store.getInt(keys::kCurStep);
  allStepLevel = progression::StepsForLevel(levelPlayer);
  // Cast before dividing, as integer division would give 0 until the bar is full. With 5 steps
  // done of 4 needed, done is 1.25: the fill is clamped to 1, while the test below still sees a
  // full bar.
  const float done = static_cast<float>(curStepLevel) / static_cast<float>(allStepLevel);
  if (levelProgress) levelProgress->setFill(std::clamp(done, 0.0f, 1.0f));
  // Only the rank-up reset hides the indicator: missions claimed past a full
  // bar keep it shown.
  if (done >= 1) {
    if (rankUp) rankUp->setActive(true);
    // OpenNewRank hides the mark but not the indicator, so the next call with a full bar shows the
    // mark again.
    if (rankUpMark) rankUpMark->setActive(true);
  }
}

void GamesManager::SetUpStepLevel() { SetUpLevelSteps(); }

bool GamesManager::RankUpIndicatorShown() const { return rankUp && rankUp->activeSelf(); }

// The avatar list sets how many places are filled; the red and blue lists are checked per index
// because they may be shorter. A negative band returns before an image is touched.
void GamesManager::SetUpAvatar(int level) {
  const int band = progression::AvatarBand(level);
  if (band < 0) return;
  for (std::size_t i = 0; i < avatar.size(); ++i) {
    SetPicture(avatar[i], Entry(resources_avatar, band));
    if (i < avatar_red.size()) SetPicture(avatar_red[i], Entry(resources_avatar_red, band));
    if (i < avatar_blue.size()) SetPicture(avatar_blue[i], Entry(resources_avatar_blue, band));
  }
}

void GamesManager::SetLevelAvatar() { SetUpAvatar(services().store->getInt(keys::kLevelPlayer, 1)); }

// Fills and opens the window for level + 1, or during the introduction skips it and runs LevelUp
// directly. The stored level is only read here; outside the introduction the claim goes on through
// CloseNewRank, LevelUpCor and LevelUp.
void GamesManager::OpenNewRank() {
  const state::Store& store = *services().store;
  PlayWindowSound(windows.newRank_window);
  if (rankUpMark) rankUpMark->setActive(false);
  // Rearms CloseNewRank, which accepts one claim per opening. The cover is the claim button's
  // first child, and an earlier claim left it showing.
  newRankClaimed = false;
  if (button_claim_new_rank) {
    if (Node* cover = button_claim_new_rank->child(0)) cover->setActive(false);
  }
  if (IntroductionRuns()) {
    // The introduction goes straight to the level chest.
    if (!state::isSet(store.viewString(keys::npc(13)))) OpenNPC(13, 0);
    LevelUp();
    return;
  }
  OpenWindow(windows.newRank_window);
  const int level = store.getInt(keys::kLevelPlayer, 1);
  const Localisation* localisation = services().localisation;
  if (oldLevel) oldLevel->setText(progression::RankText(localisation, level));
  if (newLevel) newLevel->setText(progression::RankText(localisation, level + 1));
  // All slots start hidden: an earlier opening may have left them on, and with fewer cards than
  // slots the rest must stay off.
  for (const progression::NewRankSlot& slot : cards_new_level) {
    if (slot.slot) slot.slot->setActive(false);
  }
  const int band = progression::AvatarBand(level + 1);
  SetPicture(newLevel_img_avatar, Entry(resources_avatar, band));
  SetPicture(newLevel_img_r, Entry(resources_avatar_red, band));
  SetPicture(newLevel_img_b, Entry(resources_avatar_blue, band));

  // Cards the next rank makes drawable, and cards already drawable that the
  // player has not found yet.
  cards_all_test.clear();
  for (const std::vector<CardsOnTable*>* list : {&cardCollection.cards_common, &cardCollection.cards_rare, &cardCollection.cards_epic,
                                                        &cardCollection.cards_supreme}) {
    for (CardsOnTable* card : *list) {
      if (!card) continue;
      // At level 3 a card from level 4 is listed whether found or not, a card from levels 1 to 3
      // only while its stored count is 0, and a card from level 5 not at all.
      if (card->fromLevelPlayer == level + 1 || (card->fromLevelPlayer <= level && !CardFound(store, *card))) {
        cards_all_test.push_back(card);
      }
    }
  }
  float delay = kFirstPreviewDelay;
  for (const progression::NewRankSlot& slot : cards_new_level) {
    if (cards_all_test.empty()) break;
    // CardRank waits before it shows the slot, so the picture and frame set below are in place by
    // then.
    StartCoroutine(CardRank(delay, slot.slot));
    const int pick = services().random->range(0, static_cast<int>(cards_all_test.size()));
    const CardsOnTable& card = *cards_all_test[static_cast<std::size_t>(pick)];
    if (slot.frame) {
      const bool common = !card.isRare && !card.isEpic && !card.isSupreme;
      slot.frame->node().setActive(!common);
      // The first matching flag decides, epic before rare before supreme. A common card matches
      // none and has its frame hidden above.
      if (card.isEpic) slot.frame->setPicture("Color_EPIC");
      else if (card.isRare) slot.frame->setPicture("Color_RARE");
      else if (card.isSupreme) slot.frame->setPicture("Color_SUPREME");
    }
    if (slot.picture) slot.picture->setPicture(card.cardName());
    // Taking the card out keeps it from being drawn for a second slot. The reference above stays
    // valid, since it names the card itself and not the list's element.
    cards_all_test.erase(cards_all_test.begin() + pick);
    delay += kPreviewStep;
  }
  SetOpenFlag(windows.newRank_window, true);
}

Sequence GamesManager::CardRank(float _time, Node* _obj) {
  co_await wait(_time);
  if (_obj) _obj->setActive(true);
}

// Covers the button and starts the closing animation, then leaves the rest to LevelUpCor, so the
// chest does not open within this call.
void GamesManager::CloseNewRank() {
  // The window stays up while it closes: a second tap must not run a second level chest.
  if (newRankClaimed) return;
  newRankClaimed = true;
  if (button_claim_new_rank) {
    if (Node* cover = button_claim_new_rank->child(0)) cover->setActive(true);
  }
  SetOpenFlag(windows.newRank_window, false);
  StartCoroutine(LevelUpCor());
}

Sequence GamesManager::LevelUpCor() {
  co_await wait(kNewRankClosing);
  if (windows.newRank_window) CloseWindow(windows.newRank_window);
  LevelUp();
}

// Puts the loot-box window into its level-chest state and opens it. It reads the stored level but
// does not write it itself, so the title names the current rank.
void GamesManager::LevelUp() {
  state::Store& store = *services().store;
  missions::LootBoxView& v = missionBoard.lootBox;
  // The first slot is used without further checks below, for the chest's calculation and for the
  // introduction's scaling, so this test must stay ahead of both. Returning here leaves the store
  // and the window untouched.
  if (!v.window || missionBoard.slots.empty() || !missionBoard.slots.front()) return;
  // An earlier use of the window may have left other variants or highlights on; everything is
  // cleared before the first variant alone is shown.
  for (const missions::ClaimVariant& variant : v.variants) {
    if (variant.highlight) variant.highlight->setActive(false);
    if (variant.variant) variant.variant->setActive(false);
  }
  v.window->addAnimator().setBool("isOpen", true);
  v.window->addAnimator().setBool("isReward", false);
  if (v.atLeast.caption) v.atLeast.caption->node().setActive(true);
  if (v.close) v.close->setActive(false);
  if (v.variantGroup) v.variantGroup->setActive(true);
  if (Node* first = v.variants.front().variant) first->setActive(true);
  const int level = store.getInt(keys::kLevelPlayer, 1);
  if (v.title) v.title->setText(LevelChestTitle(services().localisation, level));
  if (v.subtitle) v.subtitle->setText(Localised(services().localisation, "Localization.FreeCapsule"));
  missionBoard.slots.front()->CalculateLevelChest();
  OpenWindow(v.window);
  PlayWindowSound(v.window);
  // The avatar already shows the next rank, hence level + 1 and not SetLevelAvatar, which reads
  // the stored level.
  SetUpAvatar(level + 1);
  for (ObjectBehaviour* producer : allObjects) {
    if (producer) store.setString(keys::isNowOpen(producer->producerName()), "");
  }
  // At the introduction's first rank-up all mission slots are scaled to nothing and then the first
  // is restored. The order matters, because the loop shrinks the first slot too.
  if (IntroductionRuns() && level == 1) {
    for (MissionBehaviour* slot : missionBoard.slots) {
      if (slot) slot->node().setScale({0, 0, 0});
    }
    missionBoard.slots.front()->node().setScale({1, 1, 1});
  }
}

}  // namespace tt
