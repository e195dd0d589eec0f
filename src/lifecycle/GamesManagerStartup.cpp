// The manager's creation steps and first-frame steps, in start-up order.

#include <string>

#include "content/Content.h"
#include "lifecycle/GamesManager.h"
#include "numbers/ForConvertNumbers.h"
#include "numbers/PlainNumber.h"
#include "platform/Scene.h"
#include "production/ObjectBehaviour.h"
#include "progression/BiomeGate.h"
#include "progression/LevelTables.h"
#include "state/Flags.h"
#include "state/Keys.h"
#include "state/TimeStamp.h"

namespace tt {

namespace keys = state::keys;
using F = ForConvertNumbers;

// Takes the manager from stored values to a running game in two passes. Awake binds the
// subsystems, writes start-up values, restores producers and currencies from the store and finds
// the windows by name; Start then works on that result, showing covers and offers and starting
// coroutines. The store is what links the steps, as several write keys that later ones read. Order
// therefore matters: LookUpViews, for instance, has to run before SetInitialViewState and
// RestoreCurrencies, which use the pointers it sets. Instance points to the live manager from
// partway through Awake until OnDestroy.
GamesManager* GamesManager::Instance = nullptr;

namespace {

// Play-day markers: the ranges of days since the first start, each above its
// lower and at most its upper bound.
struct PlayDayRange {
  std::string_view key;
  double above;
  double upTo;
};
constexpr PlayDayRange kPlayDays[] = {
    {keys::kPlayDays1To3, 0, 3},   {keys::kPlayDays3To5, 3, 5},    {keys::kPlayDays5To7, 5, 7},
    {keys::kPlayDays7To14, 7, 14}, {keys::kPlayDays14To30, 14, 30},
};

}  // namespace

void GamesManager::Awake() {
  windows.Bind(windowsHost, scene(), allTabs);
  chestOpening.Bind(revealHost, wallet, services());
  cardCollection.Bind(collectionHost, wallet, services());
  cardOffers.Bind(cardOffersHost, catalogueHost, wallet, services());
  rank.Bind(rankHost, *content, services());
  biomes.Bind(biomesHost, *content, wallet, *services().store, potato);
  chestClaim.Bind(claimHost, catalogueHost, chestOpening, missionBoard.lootBox, wallet, services(), content);
  introduction.Bind(introductionHost, *content, *services().store);
  achievements.Bind(services());
  // Numbers and dates are in the en-US form throughout: the number and
  // time-stamp code of the game knows no other.
  if (services().device) services().device->setTargetFrameRate(60);
  // Goes before SetPlayDayMarkers, which measures from the first start time that this step writes
  // on a new store.
  WriteStartTimes();
  SetPlayDayMarkers();
  if (services().device) services().device->setKeepAwake(true);
  CollectSounds();
  adRewards.CollectAdButtons(scene().findWithTag("Ads_buttons"));
  WriteFirstRunCardFactors();
  cardCollection.OpenBonuses();
  // Code that reaches the manager through Instance during the rest of Awake must allow for
  // adRewards, shopOwner and calls, which are bound only further down.
  Instance = this;
  if (services().notifications) services().notifications->cancelAll();
  StartCoroutine(CreateNotificationChannel());
  adRewards.Bind(adsHost, wallet, comradesOwner, services(), calls.state);
  adRewards.StartAdvertising();
  missions::MissionBoard::ClearSubMissionFlags(*services().store);
  state::Store& store = *services().store;
  // Player levels start at 1, so a level of 0 is raised before the rank steps are set up.
  if (store.getInt(keys::kLevelPlayer) == 0) store.setInt(keys::kLevelPlayer, 1);
  rank.SetUpLevelSteps();
  // Used as an empty shop when there is no content. Being static, it outlives this call, so a
  // reference to it stays valid after Bind returns.
  static const content::ShopConfig kNoShop;
  shopOwner.Bind(shopHost, wallet, comradesOwner, content ? content->shop : kNoShop, services(), missionBoard.lootBox);
  comradesOwner.Open(store, services().localisation, wallet);
  calls.Bind(callsHost, comradesOwner, store, *services().clock, *services().random);
  // Has to come before RestoreProducers, which reads the isOpen flag written here to decide
  // whether the first producer is shown open.
  OpenFirstProducerOnFirstGame();
  // The buy quantity goes back to "x1" at each start, so a mode saved by SetUpSpeed does not
  // outlast the session.
  store.setString(keys::kSpeedObject, "x1");
  RestorePotato();
  missionBoard.HideSlotDetails();
  RestoreProducers();
  LookUpViews();
  SetInitialViewState();
  RestoreCurrencies();
  biomes.HideBoughtButtons();
  rank.ShowLevel();
  // Each biome's starting comrades equal its number, so biome 3 gets 3; the values are written
  // again at each start.
  for (int n = 1; n <= content::kBiomeCount; ++n) store.setInt(keys::startComrades(n), n);
}

void GamesManager::Start() {
  SetUpClose();
  shopOwner.RestoreFreeChestOffer();
  rank.SetUpAvatar(services().store->getInt(keys::kLevelPlayer, 1));
  cardCollection.SetUpCardsOnTable();
  ComeBackAfterColdStart();
  StartCoroutine(biomes.CheckButtonsBiom());
  StartCoroutine(adRewards.CheckButtonCoroutine());
  SetUpShopCards();
  shopOwner.RefreshSpecialOffer();
  introduction.ResumeIntroduction();
  // Chests paid for before the game last stopped open again until claimed.
  CreateBuyingSuper();
}

void GamesManager::OnDestroy() {
  // Clears the pointer only if it still names this object, so a manager that has since taken over
  // Instance is not lost.
  if (Instance == this) Instance = nullptr;
}

// ---- creation steps ----

void GamesManager::WriteStartTimes() {
  state::Store& store = *services().store;
  const std::string now = state::formatTimeStamp(services().clock->now());
  store.setString(keys::kStartTime, now);
  // Written once and then kept, unlike kStartTime, which is replaced at each start. The play-day
  // markers depend on this value staying the same.
  if (state::isUnsetText(store.viewString(keys::kFirstGameStart))) store.setString(keys::kFirstGameStart, now);
  // Builds a numbered history: with a stored count of 2, this start becomes number 3 and its time
  // goes under startTime(3).
  const int count = store.getInt(keys::kStartTimeCount) + 1;
  store.setInt(keys::kStartTimeCount, count);
  store.setString(keys::startTime(count), now);
}

void GamesManager::SetPlayDayMarkers() {
  state::Store& store = *services().store;
  const auto seconds = state::secondsSince(store.viewString(keys::kFirstGameStart), services().clock->now());
  if (!seconds) return;
  // 86400 is the number of seconds in a day, so 302400 seconds give 3.5 days, which falls in the
  // range above 3 and up to 5.
  const double days = *seconds / 86400;
  for (const PlayDayRange& range : kPlayDays) {
    // A marker is set only if the game starts within its range, and is not cleared here. Starts on
    // day 2 and day 6 set the first and third markers and leave the second unset. The ranges meet
    // without overlapping: exactly 3 days belongs to the first.
    if (days > range.above && days <= range.upTo && store.getInt(range.key) != 1) store.setInt(range.key, 1);
  }
}

void GamesManager::CollectSounds() {
  // Emptied first so that a repeated call does not list the same sources twice.
  soundSources.clear();
  for (std::string_view tag : {"Sound", "Ads_buttons"}) {
    for (Node* n : scene().findWithTag(tag)) {
      if (n->audio()) soundSources.push_back(n->audio());
    }
  }
  // This is the source PlayClick uses; it is added separately because cam need not carry either
  // tag.
  if (cam && cam->audio()) soundSources.push_back(cam->audio());
}

void GamesManager::WriteFirstRunCardFactors() {
  state::Store& store = *services().store;
  // Group 1's comrades factor doubles as the sign that this step has run: the loop below sets it
  // to 1, so later starts return here and keep the factors that are stored by then.
  if (store.getInt(keys::groupComrades(content::GroupName(1))) != 0) return;
  store.setInt(keys::kCardsAllComrades, 1);
  store.setInt(keys::kCardsAllBonus, 1);
  store.setInt(keys::kCardsAllDiscount, 1);
  store.setInt(keys::kCardsAllStrange, 1);
  for (int n = 1; n <= content::kBiomeCount; ++n) {
    const std::string group = content::GroupName(n);
    store.setInt(keys::groupDiscount(group), 1);
    store.setInt(keys::groupBonus(group), 2);
    store.setInt(keys::groupComrades(group), 1);
  }
}

void GamesManager::OpenFirstProducerOnFirstGame() {
  state::Store& store = *services().store;
  // A set kFirstGame means the first game has already been started, because the flag is written at
  // the end of this method.
  if (state::isSet(store.viewString(keys::kFirstGame))) return;
  if (!allObjects.empty() && allObjects.front()) {
    store.setString(keys::isOpen(allObjects.front()->producerName()), state::kYes);
  }
  store.setString(keys::kFirstGame, state::kYes);
}

void GamesManager::RestorePotato() {
  const state::Store& store = *services().store;
  for (std::size_t i = 0; i < potato.size(); ++i) {
    if (!potato[i]) continue;
    const std::string_view saved = store.viewString(keys::currentPotato(potato[i]->node().name()));
    // The list counts from 0 and the wallet from 1, so the label at index 0 restores potato 1.
    // Labels without a saved amount are left alone.
    if (!state::isUnsetText(saved)) wallet.SetPotato(static_cast<int>(i) + 1, std::string(saved));
  }
}

void GamesManager::RestoreProducers() {
  state::Store& store = *services().store;
  for (ObjectBehaviour* producer : allObjects) {
    if (!producer) continue;
    const std::string& name = producer->producerName();
    const std::string yieldKey = keys::previosly(name);
    const std::string timeKey = keys::time(name);
    // The yield key alone decides whether the producer is new to the store; yield and time are
    // then written together from the producer's own values.
    if (state::isUnsetText(store.viewString(yieldKey))) {
      store.setString(yieldKey, producer->countPrevioslyForOne);
      store.setFloat(timeKey, producer->timeForNewObject);
    }
    // Reading back makes the store the authority: on later starts the saved yield and time replace
    // the values the producer came with.
    producer->countPrevioslyForOne = store.getString(yieldKey);
    producer->timeForNewObject = store.getFloat(timeKey);
    if (producer->countObjInTime) producer->SetOutput(producer->countPrevioslyForOne);
    producer->discount = store.getString(keys::discountText(name), "x1");
    producer->chance = store.getString(keys::chanceText(name), "1%");
    producer->bonus = store.getString(keys::bonusText(name), "x1");

    // A producer a card unlocked in a biome not yet bought waits for it.
    if (state::isSet(store.viewString(keys::isOpen(name))) && progression::BiomeIsOpen(store, producer->biome())) {
      progression::ShowOpenProducer(*producer);
      const std::string_view count = store.viewString(keys::allCount(name));
      if (!state::isUnsetText(count) && producer->countObj) {
        producer->SetCount(count);
        if (producer->countObjInTime) {
          // Replaces the output for a single object, set further up, with one worked out from the
          // restored count.
          producer->SetOutput(F::ConvertNumbersFactor(count, producer->countPrevioslyForOne));
        }
        if (Image* fill = producer->oiFill()) {
          // The division returns text, which has to be scanned into a number before it can set the
          // fill. It relates the count to the amount stored under forLevelOI.
          const std::string ratio =
              F::ConvertNumbersDivision(count, store.viewString(keys::forLevelOI(name)), true, true, false);
          fill->setFill(numbers::ScanPlainNumber(ratio).value);
        }
      }
    } else if (producer->countObj) {
      // Reached when the producer is not open or its biome is not; it then shows a count of 1,
      // even if another count is stored.
      producer->SetCount("1");
    }
  }
}

void GamesManager::LookUpViews() {
  Scene& s = scene();
  // Gives null both for a missing node and for a node without a label, so a scene that lacks one
  // leaves a null member rather than failing here.
  auto label = [&s](std::string_view name) -> Label* {
    Node* n = s.find(name);
    return n ? n->label() : nullptr;
  };
  windows.commercial_watch = s.find("Commercial_watch_inactive");
  if (windows.commercial_watch) windows.commercial_watch->setActive(false);
  comeBackOwner.piggyMoney = label("ComeBack_money");
  comeBackOwner.piggyMoneyTime = label("ComeBack_time");
  windows.mainMenu = s.find("MainMenu");
  windows.comeBack = s.find("ComeBack");
  windows.polaroidInfo = s.find("CardInfo");
  allComrades = label("All_comrades");
  windows.updateComrades = s.find("UpdateComrades");
  windows.settings = s.find("Settings");
  windows.reward = s.find("Reward_window");
  windows.lootBox = s.find("LootBox");
  windows.watchAd = s.find("WatchAd");
  all_oi = label("All_OI");
  all_gold = label("All_gold");
  windows.commercial = s.find("Commercial");
  windows.cardInfoEpic = s.find("CardInfoEpic");
  windows.cardInfoShop = s.find("CardInfoShop");
  windows.cover_front = s.find("Cover_Front");
  windows.promote_card = s.find("Promote_card");
  windows.allCardsParent = s.find("AllCards");
  windows.superItem = s.find("SuperItem");
  windows.superInfo = s.find("InfoBack");
  windows.superInfoWeekly = s.find("InfoBackWeekly");
  windows.shop = s.find("Shop");
  windows.cardReward = s.find("CardReward");
  windows.newRank_window = s.find("NewRank");
  windows.npc_window = s.find("WindowNPC");
}

void GamesManager::SetInitialViewState() {
  if (windows.cover_front) scene().tweens().rotate(*windows.cover_front, {0, 180, 0}, 3);
  const windows::Windows& w = windows;
  for (Node* window : {w.newRank_window, w.npc_window, w.superItem, w.promote_card, w.lootBox, w.comeBack, w.reward,
                       w.cardReward}) {
    // These windows are hidden by scale alone and stay active, so showing one means giving it a
    // size again, whereas the two info panels below are deactivated.
    if (window) window->setScale({0, 0, 0});
  }
  for (Node* panel : {w.superInfo, w.superInfoWeekly}) {
    if (panel) panel->setActive(false);
  }
  for (Node* window : {w.updateComrades, w.settings, w.polaroidInfo, w.mainMenu, w.watchAd, w.commercial,
                       w.cardInfoEpic, w.cardInfoShop, w.allCardsParent, w.shop}) {
    windows.CloseWindowStart(window);
  }
}

void GamesManager::RestoreCurrencies() {
  state::Store& store = *services().store;
  wallet.Load(store);
  wallet.Bind(economy::Currency::OI, all_oi);
  wallet.Bind(economy::Currency::Gold, all_gold);
  wallet.BindComrades(allComrades);
  // Potatoes are numbered from 1 here as in RestorePotato, so index 0 is bound as potato 1.
  for (std::size_t i = 0; i < potato.size(); ++i) wallet.BindPotato(static_cast<int>(i) + 1, potato[i]);
  if (store.viewString(keys::kSpeedObject).empty()) store.setString(keys::kSpeedObject, "x1");
  // Each start begins on tab 1, whatever tab was current before.
  store.setInt(keys::kCurrentTab, 1);
}

// ---- first-frame steps ----

void GamesManager::SetUpClose() {
  const state::Store& store = *services().store;
  // Starts at 1 because each producer is compared with the entry before it, and the first entry
  // has none.
  for (std::size_t i = 1; i < allObjects.size(); ++i) {
    ObjectBehaviour* producer = allObjects[i];
    if (!producer) continue;
    const std::string& name = producer->producerName();
    // Only producers with isOpenFirst set and isOpen not yet set get a cover; the rest are left as
    // they are.
    if (!state::isSet(store.viewString(keys::isOpenFirst(name))) || state::isSet(store.viewString(keys::isOpen(name)))) {
      continue;
    }
    Node* cover = producer->lockedCover();
    // A first producer gets its cover but no texts from the previous entry, and its node is not
    // activated here. The loop at the end activates the first producers of biomes that are open.
    if (producer->isFirstProducer()) {
      if (cover) cover->setActive(true);
      continue;
    }
    const ObjectBehaviour* previous = allObjects[i - 1];
    if (cover) cover->setActive(true);
    if (previous) producer->ShowLockedCoverTexts(*previous);
    if (producer->openPart) producer->openPart->setActive(false);
    producer->node().setActive(true);
  }
  for (int n = content::kFirstBoughtBiome; n <= content::kBiomeCount; ++n) {
    const std::size_t first = static_cast<std::size_t>(content::FirstProducerIndex(n));
    // The index is checked against the list, so a scene with fewer producers than the biome count
    // implies is simply skipped.
    if (first < allObjects.size() && allObjects[first] && state::isSet(store.viewString(keys::openBiom(n)))) {
      allObjects[first]->node().setActive(true);
    }
  }
}

void GamesManager::ComeBackAfterColdStart() {
  const state::Store& store = *services().store;
  const std::string_view closeTime = store.viewString(keys::kCloseTime);
  // With no stored close time there is no absence to reward, so nothing opens.
  if (closeTime.empty()) return;
  const auto seconds = state::secondsSince(closeTime, services().clock->now());
  // A close time that yields no elapsed seconds leaves no amount to work out, so the super item
  // opens directly and isOpenSuper records it.
  if (!seconds) {
    shopOwner.OpenSuperItem();
    comeBackOwner.isOpenSuper = true;
    return;
  }
  if (SetComeBackAmount(*seconds)) {
    // Set even while the introduction runs; the introduction holds back only the window. If
    // SetComeBackAmount returns false, neither happens.
    comeBackOwner.awayFromColdStart = true;
    if (!IntroductionRuns()) StartCoroutine(ComeBackOpen());
  }
}

// The coroutine keeps a bare pointer over the one-second wait, so the node must live at least that
// long; null is accepted and does nothing.
Sequence GamesManager::delayTime(Node* obj) {
  co_await wait(1);
  if (obj) obj->setActive(true);
}

}  // namespace tt
