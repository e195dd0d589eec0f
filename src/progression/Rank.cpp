/*
 * Takes the player from a full level bar through the new-rank window and the level chest to a
 * fresh start one level higher. The store holds the level and steps; the members are copies that
 * SetUpLevelSteps refreshes. OpenNewRank fills the window, CloseNewRank schedules LevelUp, which
 * opens the chest, and RankUpReset then raises the stored level and clears the table. Bind must
 * run first, because its pointers are used unchecked, while missing view parts are skipped.
 */
#include "progression/Rank.h"

#include <algorithm>

#include "content/Content.h"
#include "missions/MissionTable.h"
#include "platform/Localisation.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "presentation/PlaySound.h"
#include "progression/LevelTables.h"
#include "state/Flags.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt::progression {

namespace keys = state::keys;

namespace {

// Seconds. Previews appear one after another at 0.5, 0.75, 1.0 and so on, so a sixth one shows at
// 1.75.
constexpr float kFirstPreviewDelay = 0.5f;
constexpr float kPreviewStep = 0.25f;
constexpr float kNewRankClosing = 0.75f;
constexpr const char* kFirstOIThreshold = "10";

void SetOpenFlag(Node* window, bool value) {
  if (window) window->addAnimator().setBool("isOpen", value);
}

void PlayWindowSound(Node* window) {
  if (!window) return;
  if (PlaySound* sound = window->getComponent<PlaySound>()) sound->Go();
}

// A band outside the list, negative included, gives null, which SetPicture takes as "leave the
// image as it is".
const std::string* Entry(const std::vector<std::string>& pictures, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= pictures.size()) return nullptr;
  return &pictures[static_cast<std::size_t>(index)];
}

void SetPicture(Image* image, const std::string* picture) {
  if (image && picture) image->setPicture(*picture);
}

std::string Localised(const Localisation* localisation, const std::string& key) {
  return localisation ? localisation->text(key) : key;
}

// The level chest is the chest of the rank it closes: "Rank 1 Chest".
std::string LevelChestTitle(const Localisation* localisation, int level) {
  // With the text "Rank {rank} Chest", level 3 gives "Rank 3 Chest". Only the first placeholder is
  // replaced, and a text without one is returned unchanged.
  std::string title = Localised(localisation, "Localization.rank_chest");
  constexpr std::string_view kRank = "{rank}";
  if (const std::size_t at = title.find(kRank); at != std::string::npos) {
    title.replace(at, kRank.size(), std::to_string(level));
  }
  return title;
}

// A bought biome's first producer: biome 1's is open from the first start,
// the others once their biome is bought.
bool OpensWithItsBiome(const state::Store& store, int index) {
  // Indices count from 0 and biomes from 1, so the first index of each group of kProducersPerBiome
  // passes: index 0 belongs to biome 1, index kProducersPerBiome to biome 2.
  if (index % content::kProducersPerBiome != 0) return false;
  const int biome = index / content::kProducersPerBiome + 1;
  return biome >= content::kFirstBoughtBiome && state::isSet(store.viewString(keys::openBiom(biome)));
}

void SetCover(Node* button, bool shown) {
  if (!button) return;
  if (Node* cover = button->child(0)) cover->setActive(shown);
}

}  // namespace

void Rank::Bind(RankHost& host, const content::Content& content, const platform::Services& services) {
  host_ = &host;
  content_ = &content;
  services_ = &services;
}

// ---- the level on the screen ----

void Rank::SetUpLevelSteps() {
  const state::Store& store = *services_->store;
  levelPlayer_ = store.getInt(keys::kLevelPlayer, 1);
  curStepLevel_ = store.getInt(keys::kCurStep);
  allStepLevel_ = StepsForLevel(levelPlayer_);
  // The casts keep the fraction: 3 steps of 4 give 0.75, where integer division would give 0. With
  // 5 of 4 the ratio is 1.25 and the bar is clamped to 1. A ratio below 1 leaves the indicator as
  // it was.
  const float done = static_cast<float>(curStepLevel_) / static_cast<float>(allStepLevel_);
  if (view.levelProgress) view.levelProgress->setFill(std::clamp(done, 0.0f, 1.0f));
  // Missions claimed past a full bar keep the indicator shown.
  if (done >= 1) {
    if (view.rankUp) view.rankUp->setActive(true);
    if (view.rankUpMark) view.rankUpMark->setActive(true);
  }
}

void Rank::ShowLevel() {
  const int level = services_->store->getInt(keys::kLevelPlayer, 1);
  if (view.levelPlayer_1) view.levelPlayer_1->setText(std::to_string(level));
  for (Label* rank : {view.levelPlayer_2, view.levelPlayer_3}) {
    if (rank) rank->setText(RankText(services_->localisation, level));
  }
}

void Rank::SetUpAvatar(int level) {
  const int band = AvatarBand(level);
  // Without a band the avatars keep their present pictures.
  if (band < 0) return;
  for (std::size_t i = 0; i < view.avatar.size(); ++i) {
    SetPicture(view.avatar[i], Entry(view.resources_avatar, band));
    // The colour lists are walked by the index of `avatar`, so they may be shorter; entries beyond
    // its length would not be updated.
    if (i < view.avatar_red.size()) SetPicture(view.avatar_red[i], Entry(view.resources_avatar_red, band));
    if (i < view.avatar_blue.size()) SetPicture(view.avatar_blue[i], Entry(view.resources_avatar_blue, band));
  }
}

bool Rank::IndicatorShown() const { return view.rankUp && view.rankUp->activeSelf(); }

// ---- the new-rank window and the level chest ----

std::vector<const content::CardConfig*> Rank::PreviewCandidates(int level) const {
  const state::Store& store = *services_->store;
  std::vector<const content::CardConfig*> candidates;
  // Looping over rarities on the outside groups the result by rarity, with catalogue order kept
  // inside each group.
  for (content::Rarity rarity : content::kRarities) {
    for (const content::CardConfig& card : content_->cards.cards) {
      if (card.rarity != rarity) continue;
      const bool found = store.getInt(keys::cardCount(card.name)) != 0;
      // At level 4, a card from level 5 qualifies even if already found, a card from level 2 only
      // while its count is 0, and a card from level 7 not at all.
      if (card.fromLevelPlayer == level + 1 || (card.fromLevelPlayer <= level && !found)) candidates.push_back(&card);
    }
  }
  return candidates;
}

void Rank::OpenNewRank() {
  const state::Store& store = *services_->store;
  PlayWindowSound(view.newRank_window);
  if (view.rankUpMark) view.rankUpMark->setActive(false);
  // Each opening makes the claim available again; CloseNewRank refuses to run until this is
  // cleared.
  newRankClaimed_ = false;
  SetCover(view.button_claim_new_rank, false);
  if (host_->IntroductionRuns()) {
    // The introduction goes straight to the level chest.
    if (!state::isSet(store.viewString(keys::npc(13)))) host_->OpenNPC(13, 0);
    // No window opens on this path, so LevelUp is called directly instead of through the closing
    // delay.
    LevelUp();
    return;
  }
  host_->OpenWindow(view.newRank_window);
  const int level = store.getInt(keys::kLevelPlayer, 1);
  const Localisation* localisation = services_->localisation;
  if (view.oldLevel) view.oldLevel->setText(RankText(localisation, level));
  if (view.newLevel) view.newLevel->setText(RankText(localisation, level + 1));
  // All slots are hidden first, since with fewer candidates than slots the remaining ones are
  // never switched on and would show old cards.
  for (const NewRankSlot& slot : view.cards_new_level) {
    if (slot.slot) slot.slot->setActive(false);
  }
  const int band = AvatarBand(level + 1);
  SetPicture(view.newLevel_img_avatar, Entry(view.resources_avatar, band));
  SetPicture(view.newLevel_img_r, Entry(view.resources_avatar_red, band));
  SetPicture(view.newLevel_img_b, Entry(view.resources_avatar_blue, band));

  std::vector<const content::CardConfig*> candidates = PreviewCandidates(level);
  float delay = kFirstPreviewDelay;
  for (const NewRankSlot& slot : view.cards_new_level) {
    if (candidates.empty()) break;
    // The slot stays hidden during the wait, so the frame and picture set below are in place
    // before it appears.
    host_->RunSequence(CardRank(delay, slot.slot));
    // The pick indexes the vector directly, so the upper bound has to be exclusive. Erasing the
    // picked card below keeps it from filling a second slot.
    const int pick = services_->random->range(0, static_cast<int>(candidates.size()));
    const content::CardConfig& card = *candidates[static_cast<std::size_t>(pick)];
    if (slot.frame) {
      // Common cards hide the frame instead of getting a picture for it; this also clears a frame
      // left from an earlier opening.
      slot.frame->node().setActive(card.rarity != content::Rarity::Common);
      if (card.rarity == content::Rarity::Epic) slot.frame->setPicture("Color_EPIC");
      else if (card.rarity == content::Rarity::Rare) slot.frame->setPicture("Color_RARE");
      else if (card.rarity == content::Rarity::Supreme) slot.frame->setPicture("Color_SUPREME");
    }
    if (slot.picture) slot.picture->setPicture(card.name);
    candidates.erase(candidates.begin() + pick);
    delay += kPreviewStep;
  }
  SetOpenFlag(view.newRank_window, true);
}

// Static with its arguments taken by value, so the sequence depends on the slot node but not on
// this Rank.
Sequence Rank::CardRank(float time, Node* slot) {
  co_await wait(time);
  if (slot) slot->setActive(true);
}

void Rank::CloseNewRank() {
  // The window stays up while it closes: a second tap must not run a second level chest.
  if (newRankClaimed_) return;
  newRankClaimed_ = true;
  SetCover(view.button_claim_new_rank, true);
  SetOpenFlag(view.newRank_window, false);
  host_->RunSequence(LevelUpCor());
}

Sequence Rank::LevelUpCor() {
  // Gives the window 0.75 seconds after isOpen went false before the host closes it, and only then
  // opens the chest.
  co_await wait(kNewRankClosing);
  if (view.newRank_window) host_->CloseWindow(view.newRank_window);
  LevelUp();
}

void Rank::LevelUp() {
  state::Store& store = *services_->store;
  const int level = store.getInt(keys::kLevelPlayer, 1);
  const Localisation* localisation = services_->localisation;
  // The chest carries the current level, as the stored one has not risen yet. If it cannot open,
  // nothing below runs and the avatars and flags stay untouched.
  if (!host_->OpenLevelChest(LevelChestTitle(localisation, level), Localised(localisation, "Localization.FreeCapsule")))
    return;
  // The avatars move to the next level's band already here; RankUpReset does not set them.
  SetUpAvatar(level + 1);
  for (const content::ProducerConfig& producer : content_->producers) store.setString(keys::isNowOpen(producer.name), "");
  if (host_->IntroductionRuns() && level == 1) host_->ShowOnlyLevelChestSlot();
}

// ---- the rank-up reset ----

void Rank::ResetTableKeys() {
  state::Store& store = *services_->store;
  for (std::size_t i = 0; i < content_->producers.size(); ++i) {
    const std::string& name = content_->producers[i].name;
    store.setString(keys::allCount(name), "0");
    store.setString(keys::forLevelOI(name), kFirstOIThreshold);
    store.setInt(keys::oi(name), 0);
    // Biome 1's first producer keeps its flag; a bought biome's first
    // producer stays open too, since nothing on the table would open it
    // again (its buy button is gone and no producer comes before it).
    if (i != 0) store.setString(keys::isOpen(name), OpensWithItsBiome(store, static_cast<int>(i)) ? state::kYes : "");
  }
  for (std::string_view counter :
       {keys::kAllOIAllCount, keys::kAllOIAllCountMinus, keys::kCardsAllCount, keys::kCardsAllCountMinus}) {
    store.setString(counter, "0");
  }
  for (int n = 1; n <= content::kBiomeCount; ++n) {
    store.setInt(keys::comrades(n), 0);
    store.setString(keys::comradesAllCount(n), "0");
  }
}

void Rank::RankUpReset() {
  state::Store& store = *services_->store;
  ResetTableKeys();
  host_->ResetTableViews();

  const int level = store.getInt(keys::kLevelPlayer, 1) + 1;
  store.setInt(keys::kLevelPlayer, level);
  // Tested on the raised level, so it first fires on leaving kLastTableLevel and again on each
  // later rank-up.
  if (level > kLastTableLevel) host_->LastLevelPassed();
  // Level and steps must both be stored before SetUpLevelSteps reads them back; with the old step
  // count the bar could still come out full.
  store.setInt(keys::kCurStep, 0);
  SetUpLevelSteps();
  // SetUpLevelSteps can show the indicator but never hides it, so it is switched off here, after
  // that call.
  if (view.rankUp) view.rankUp->setActive(false);
  if (view.rankUpMark) view.rankUpMark->setActive(false);
  ShowLevel();

  for (int k = 0; k < missions::kSubMissionFlags; ++k) store.setString(keys::submission(k), "");
  host_->ResetMissions();
  host_->RestartTable();
  // The rank-up is one step for the saved game: a tab closed right after it
  // comes back at the new level, never half reset.
  host_->SaveNow();
}

}  // namespace tt::progression
