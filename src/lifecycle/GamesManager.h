#pragma once
// The central component of the game scene: it holds the references to every
// window, label and list of the scene, restores the saved state into the view
// when it is created, runs the first-frame set-up and the periodic checks, and
// owns the operations that windows, biomes, comrades, pause and resume share.
//
// The declaration is here; the operation bodies live with the subsystem they
// serve (lifecycle/GamesManagerStartup.cpp, lifecycle/PauseResume.cpp,
// lifecycle/WindowsHostBinding.cpp, lifecycle/BiomesHostBinding.cpp, comrades/ComradesManager.cpp,
// lifecycle/GamesManagerServices.cpp, lifecycle/ProductionHostBinding.cpp,
// lifecycle/MissionsHostBinding.cpp, lifecycle/IntroductionHostBinding.cpp,
// lifecycle/CallsHostBinding.cpp, lifecycle/AdsHostBinding.cpp, lifecycle/RankHostBinding.cpp,
// lifecycle/CollectionHostBinding.cpp,
// lifecycle/ShopHostBinding.cpp, lifecycle/ChestsHostBinding.cpp).
// Later subsystems add their fields to the groups below.
//
// Components do not reach for the manager: each is handed, when it is built,
// the parts it works on and a small interface of the manager operations it
// calls (production/ProducerTable.h for the producers, comrades/ComradesHost.h
// for the comrade components, missions/MissionTable.h for the mission slots).

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Commands.h"
#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Notifications.h"
#include "platform/Scene.h"
#include "platform/Sequence.h"
#include "ads/AdRewards.h"
#include "cards/CardCollection.h"
#include "chests/CardOffers.h"
#include "chests/CatalogueHost.h"
#include "chests/ChestClaim.h"
#include "chests/ChestOpening.h"
#include "chests/RewardView.h"
#include "chests/StackTime.h"
#include "content/CardsConfig.h"
#include "economy/Wallet.h"
#include "comrades/Calling.h"
#include "comrades/Calls.h"
#include "comrades/Comrades.h"
#include "comrades/ComradesHost.h"
#include "missions/MissionBoard.h"
#include "lifecycle/ClaimHostBinding.h"
#include "lifecycle/CollectionHostBinding.h"
#include "lifecycle/AdsHostBinding.h"
#include "lifecycle/CatalogueHostBinding.h"
#include "lifecycle/CardOffersHostBinding.h"
#include "lifecycle/CallHostBinding.h"
#include "lifecycle/CallsHostBinding.h"
#include "lifecycle/BiomesHostBinding.h"
#include "lifecycle/ComeBack.h"
#include "lifecycle/ComradesHostBinding.h"
#include "lifecycle/CountdownHostBinding.h"
#include "lifecycle/RevealHostBinding.h"
#include "lifecycle/WindowsHostBinding.h"
#include "lifecycle/IntroductionHostBinding.h"
#include "lifecycle/ProductionHostBinding.h"
#include "lifecycle/MissionsHostBinding.h"
#include "lifecycle/RankHostBinding.h"
#include "lifecycle/ShopHostBinding.h"
#include "production/ProducerTable.h"
#include "progression/Achievements.h"
#include "progression/Biomes.h"
#include "progression/Introduction.h"
#include "progression/Rank.h"
#include "shop/Shop.h"
#include "windows/Windows.h"

namespace tt::content {
struct Content;
}

namespace tt {

class ObjectBehaviour;
class ComradesUpdate;
class MissionBehaviour;
class CardsOnTable;

class GamesManager : public Component {
 public:
  // Created before every other component of the scene.
  static constexpr bool createFirst = true;

  GamesManager() = default;
  // Its tables are windows onto its own fields: never copied.
  GamesManager(const GamesManager&) = delete;
  GamesManager& operator=(const GamesManager&) = delete;

  // --- Single instance
  static GamesManager* Instance;  // the manager of the running game scene

  // --- Content the scene was built from (set by the scene builder).
  const content::Content* content = nullptr;

  // --- Tabs, camera and effect layer
  std::vector<Node*> allTabs;  // the biome tab pages, entry k - 1 for biome k
  Node* cam = nullptr;         // the camera view; carries the click sound
  Node* canvas = nullptr;      // the screen layer effects are placed in

  // --- Producers
  std::vector<ObjectBehaviour*> allObjects;  // Card_1 … Card_50 in table order
  std::vector<TabButton> buttonTabs_1, buttonTabs_2, buttonTabs_3, buttonTabs_4, buttonTabs_5;
  Node* numberMesh = nullptr;    // template of the number pop-up
  Node* fly_oi = nullptr;        // template of the flying OI icon
  Node* fly_crystal = nullptr;   // template of the flying gold icon
  Node* fly_comrades = nullptr;  // template of the flying comrades icon
  Node* fly_potato = nullptr;    // template of the flying potato icon
  Node* tempFlyObj = nullptr;    // the effect object spawned last

  // --- Resources
  std::vector<Label*> potato;           // the five biome potato labels, entry k - 1 for biome k
  Label* all_oi = nullptr;              // total OI ("All_OI")
  Label* all_gold = nullptr;            // gold ("All_gold")
  economy::Wallet wallet;               // OI and gold; the two labels above show it
  Label* allComrades = nullptr;         // comrade total ("All_comrades")
  comrades::Comrades comradesOwner;     // the comrade rate, the upgrade panels and their gains
  ComradesHostBinding comradesHost{*this};  // what the comrade components ask
  Label* speedLabel = nullptr;          // the buy-quantity selector's label ("x1", "10%", "50%", "MAX")

  // --- Biomes (the owner; lifecycle/BiomesHostBinding.cpp lends it the rest)
  progression::Biomes biomes;
  BiomesHostBinding biomesHost{*this};  // what buying a biome asks

  // --- The shared windows and how they open and close
  windows::Windows windows;
  WindowsHostBinding windowsHost{*this};  // what the windows ask

  // --- Come-back: the offer after time away, its claim and the biomes' output
  ComeBack comeBackOwner;

  // --- Level and rank (the owner; lifecycle/RankHostBinding.cpp lends it the rest)
  progression::Rank rank;
  RankHostBinding rankHost{*this};  // what the level and rank ask

  // --- Chests and rewards
  chests::ChestOpening chestOpening;  // the chest on show, what its claim credits and the reward window
  RevealHostBinding revealHost{*this};  // what the reveal asks
  chests::ChestClaim chestClaim;      // the loot-box window's claims and preview, and the reward window's close
  ClaimHostBinding claimHost{*this};  // what the claims ask

  // --- Missions: the slots, the loot-box window and the super-item panels they fill
  missions::MissionBoard missionBoard{chestOpening, wallet, potato};
  MissionsHostBinding missionsHost{*this};  // what the mission slots ask

  // --- Chest shop, shop
  chests::CardOffers cardOffers;      // the five card offers, the free card and their countdown
  CardOffersHostBinding cardOffersHost{*this};  // what the card offers ask
  shop::Shop shopOwner;               // the shop, its windows and the chests bought and not claimed yet
  ShopHostBinding shopHost{*this};    // what the shop asks

  // --- Cards and collection (the collection's owner; lifecycle/CollectionHostBinding.cpp lends it the rest)
  cards::CardCollection cardCollection;
  CatalogueHostBinding catalogueHost{*this};  // what the chests and the shop ask of the collection
  CollectionHostBinding collectionHost{*this};  // what the collection asks

  // --- Advertising (the rewarded videos' owner; lifecycle/AdsHostBinding.cpp lends it the rest)
  ads::AdRewards adRewards;
  AdsHostBinding adsHost{*this};  // what the rewarded videos ask

  // --- Phone calls (the calls' owner; lifecycle/CallsHostBinding.cpp lends it the rest)
  comrades::Calls calls;
  CallsHostBinding callsHost{*this};  // what the calls ask
  CallHostBinding callHost{*this};    // what the ringing call asks

  // --- Notifications
  NotificationChannel androidNotificationChannel;
  std::string channelId = "0";

  // --- Achievements (the owner: their identifiers and the reports)
  progression::Achievements achievements;

  // --- Sound
  std::vector<AudioSource*> soundSources;

  // --- Introduction
  progression::Introduction introduction;  // the owner
  IntroductionHostBinding introductionHost{*this};  // what the introduction asks

  // --- What the producers work on (views of the fields above)
  ProductionHostBinding productionHost{*this};  // what the producers ask
  const production::ProducerTable producerTable{
      allObjects, potato, allComrades, wallet, numberMesh, fly_oi, canvas, cardCollection.copiesForLevelUp,
      cardCollection.crystalForLevelUp,
      {&buttonTabs_1, &buttonTabs_2, &buttonTabs_3, &buttonTabs_4, &buttonTabs_5}};

  std::string_view typeName() const override { return "GamesManager"; }
  void Awake() override;     // the creation steps
  void Start() override;     // the first-frame steps
  void OnDestroy() override;

  // Registers the manager's user commands and readable fields.
  static void RegisterCommands(Commands& commands);

  // --- Start-up and periodic checks
  Sequence delayTime(Node* obj);    // wait 1 s, then show obj
  void SetUpClose();                // covers of producers locked again; first producers of open biomes

  // --- Pause, resume, quit (lifecycle/PauseResume.cpp)
  void OnApplicationPause(bool pause);  // true: save and schedule reminders; false: resume
  void OnApplicationQuit();             // save without reminders
  // The one save of the whole live state (time, potato, comrades, OI, gold,
  // producers) for the autosave, a pause and a quit alike.
  void SaveGame(bool quitting);
  void ResumeGame();
  // Come-back amount, time text and claim state for `seconds` away; false
  // (nothing set) when the time away is 60 s or less, or negative.
  bool SetComeBackAmount(double seconds);
  void OpenComeBack();
  Sequence ComeBackOpen();
  Sequence SetUpComeBack();
  void CloseComeBack();
  // Time-away text for a number of seconds, in the current language.
  std::string TranslateToTime(float workTime) const;

  // --- Reminders (lifecycle/Reminders.cpp)
  Sequence CreateNotificationChannel();
  void ScheduleReturnReminders();
  void SendNotification_mission(int pushTime);
  void SendNotification_more12(int pushTime);
  void SendNotification_chest(int pushTime);
  void SendNotification_more24(int pushTime);
  // The mission an auto producer finishes soonest while away, and the free
  // chest's next opening: each reminded at its hour, out of the night.
  void ScheduleMissionReminder();
  void ScheduleFreeChestReminder();

  // --- Windows and navigation (the owner's; lifecycle/WindowsHostBinding.cpp)
  void OpenWindow(Node* window) { windows.OpenWindow(window); }
  void CloseWindow(Node* window) { windows.CloseWindow(window); }
  void CloseAllTabs() { windows.CloseAllTabs(); }
  void OpenMainMenu();  // with the level's step marks

  // --- Missions (the board's; lifecycle/MissionsHostBinding.cpp)
  // Raises the counter `nameMission` by `countMission` when a slot measures it.
  void isMission(std::string nameMission, std::string countMission);

  // --- Chests (the claims are chestClaim's, the reveal chestOpening's)
  // The next bought chest not claimed yet in the loot-box window, claimed
  // as a free chest; nothing when none is owed (lifecycle/ChestsHostBinding.cpp).
  void CreateBuyingSuper();

  // --- Comrades (lifecycle/GamesManagerComrades.cpp; the rules are comrades::Comrades')
  void OpenComradesUpdate();
  void CloseComradesUpdate();
  void ShowAllComradesInTime(int biomComrades);
  void OpenShopFromComrades();
  void ComradesAchievementReached();  // the rewarded videos and the calls report it too

  // --- Shared services of the manager (lifecycle/GamesManagerServices.cpp)
  // The buy-quantity selector: "x1" → "10%" → "50%" → "MAX" → "x1", stored in "SpeedObject".
  void SetUpSpeed(Node* speed);
  // Reward burst: five icons from whereStart to whereEnd, then "+" count at whereEnd.
  Sequence CreateFlyObject(Node* obj, Node* whereStart, Node* whereEnd, std::string count);
  // Runs `sequence` as long as the scene lives (lifecycle/RevealHostBinding.cpp).
  void RunSequence(Sequence sequence);
  // Plays the camera's click sound at the stored sound volume.
  void PlayClick();
  // The tab buttons of biome 1 … 5 (biome 1 for anything else).
  std::vector<TabButton>& ButtonTabs(int biome);

  // --- The guided introduction (the owner's; what the producers, missions and comrades ask)
  // Whether the guided introduction is running. Every introduction trigger and
  // every step held back for it asks this one question.
  bool IntroductionRuns() const { return introduction.IntroductionRuns(); }
  // Shows guide step `currentWindow` after `_time` seconds (the callers test
  // that the introduction runs and the step's own condition).
  void OpenNPC(int currentWindow, float _time) { introduction.OpenNPC(currentWindow, _time); }

  // --- Cards (the collection's; what other parts call)
  void SetUpCardsInCollection() { cardCollection.SetUpCardsInCollection(); }
  void ReturnCollectionCards() { cardCollection.ReturnCollectionCards(); }
  void SetUpOnlyCard(std::string name) { cardCollection.SetUpOnlyCard(std::move(name)); }
  CardsOnTable* FindCard(std::string_view name) const { return cardCollection.FindCard(name); }

  // --- Every producer's bonuses again: a boost or a countdown ended (lifecycle/AdsHostBinding.cpp)
  void RecomputeProducerBonuses();
  CountdownHostBinding countdownHost{*this};  // what the countdowns ask

  // --- Phone calls (the owner's)
  void OpenWatchAd() { calls.Answer(); }  // answering the ringing call


 private:
  // Creation steps (lifecycle/GamesManagerStartup.cpp), in start-up order.
  void WriteStartTimes();
  void SetPlayDayMarkers();
  void CollectSounds();
  void WriteFirstRunCardFactors();
  void OpenFirstProducerOnFirstGame();
  void RestorePotato();
  void RestoreProducers();
  void LookUpViews();
  void SetInitialViewState();
  void RestoreCurrencies();
  // First-frame steps.
  void ComeBackAfterColdStart();
  void SetUpShopCards() { cardOffers.SetUpShopCards(); }
  // Offline production of every auto producer for workTime seconds.
  void CreditOfflineProduction();
  // Whether a producer goes on producing while the game is away (auto mode,
  // shown, open), and the saved counter its output is credited to ("" for
  // none); the offline credit and the mission reminder read the same rule.
  bool ProducesWhileAway(const ObjectBehaviour& producer) const;
  std::string OfflineCounterKey(std::size_t index) const;
  // What the biomes produced while away (lifecycle/OfflineSummary.cpp): the
  // resume's credit fills the owner's; after a cold start each producer
  // credited its own missed cycles, collected when the window opens.
  void CollectColdStartOutput();

  // Effect pool spawn placed under the canvas.
  Node* SpawnEffect(Node& prefab, Vec3 position);
};

}  // namespace tt
