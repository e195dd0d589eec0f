/*
 * Ties the content, the scene manager and the platform's events into one running game.
 * Construction repairs stored values, prepares the texts and registers commands and scenes, in
 * that order and before any scene is loaded; start or startGame then loads one and frame drives
 * it. Pause, resume, autosave and quit go through manager(), so they do nothing unless the current
 * scene is the one the manager belongs to. The registered scene steps keep a pointer to the
 * content held here, so that content must stay in place as long as the scenes do.
 */
#include "lifecycle/GameApp.h"

#include <utility>

#include "ads/AdsCommands.h"
#include "cards/CardsCommands.h"
#include "chests/ChestsCommands.h"
#include "comrades/ComradesBehaviour.h"
#include "comrades/ComradesUpdate.h"
#include "content/LoadContent.h"
#include "lifecycle/GameScene.h"
#include "lifecycle/GamesManager.h"
#include "lifecycle/NullScene.h"
#include "lifecycle/SceneRegistry.h"
#include "lifecycle/StoredValueRepair.h"
#include "missions/MissionsCommands.h"
#include "progression/ProgressionCommands.h"
#include "shop/ShopCommands.h"
#include "presentation/GameServicesAccount.h"
#include "presentation/Language.h"
#include "presentation/PlaySound.h"
#include "presentation/MotionSetting.h"
#include "presentation/SaveTransferButton.h"
#include "presentation/SettingsWindow.h"
#include "production/ObjectBehaviour.h"

namespace tt {

namespace {

// The game's texts: the tables loaded and checked with the content, in the
// player's chosen language or the device's (the manager writes localised
// texts before any label translates itself).
void PrepareLocalisation(platform::Services& services, const content::Content& content) {
  // Services may come without localisation; then neither the tables nor the language are applied.
  Localisation* localisation = services.localisation;
  if (!localisation) return;
  for (const auto& [code, table] : content.texts) {
    // A table whose code maps to no language is skipped rather than stored under an empty name.
    const std::string_view language = Localisation::LanguageOfCode(code);
    if (!language.empty()) localisation->setTable(language, table);
  }
  // Runs after the loop so that the language is applied with its table already in place.
  presentation::ApplyLanguage(services);
}

}  // namespace

GameApp::GameApp(platform::Services& services, std::string dataDir)
    : GameApp(services, content::LoadContent(dataDir)) {}

// The content is moved into its member before the scene manager is created, so everything below
// must use content_ and not the emptied parameter.
GameApp::GameApp(platform::Services& services, content::Content content)
    : services_(services), content_(std::move(content)), scenes_(std::make_unique<platform::SceneManager>(services)) {
  RepairStoredValues(services_, content_);
  PrepareLocalisation(services_, content_);
  registerScenes();
}

GameApp::~GameApp() {
  // The scene goes while the content it points at is still here.
  scenes_.reset();
}

// No GamesManager exists yet when this runs, so the subsystems get pointers to members of the
// manager instead of objects; the field can only be picked once a manager is there.
void GameApp::registerScenes() {
  Commands& commands = scenes_->commands();
  GamesManager::RegisterCommands(commands);
  cards::RegisterCommands(commands, &GamesManager::cardCollection);
  chests::RegisterCommands(commands, &GamesManager::chestClaim, &GamesManager::chestOpening, &GamesManager::cardOffers);
  ads::RegisterCommands(commands, &GamesManager::adRewards);
  ObjectBehaviour::RegisterCommands(commands);
  ComradesBehaviour::RegisterCommands(commands);
  ComradesUpdate::RegisterCommands(commands);
  PlaySound::RegisterCommands(commands);
  SettingsWindow::RegisterCommands(commands);
  presentation::MotionSetting::RegisterCommands(commands);
  GameServicesAccount::RegisterCommands(commands);
  SaveTransferButton::RegisterCommands(commands);
  missions::RegisterCommands(commands);
  progression::RegisterCommands(commands, &GamesManager::rank, &GamesManager::biomes,
                                &GamesManager::introduction);
  shop::RegisterCommands(commands, &GamesManager::shopOwner);
  // The tt:: is needed: inside the class the plain name would find this method, which takes no
  // arguments, and hide the free function.
  tt::registerScenes(*scenes_, GameSceneSteps(content_));
}

void GameApp::start() { scenes_->loadScene(0); }

void GameApp::startGame() { scenes_->loadScene(NullScene::kGameScene); }

void GameApp::frame(float dt) { scenes_->frame(dt); }

GamesManager* GameApp::manager() {
  // Instance is static and so shared by every GameApp in the process. Comparing its scene with the
  // current one keeps this app from driving a manager that belongs to another scene, and gives
  // nullptr when there is no current scene.
  GamesManager* running = GamesManager::Instance;
  Scene* current = scene();
  return running && current && &running->scene() == current ? running : nullptr;
}

void GameApp::pause() {
  if (GamesManager* m = manager()) m->OnApplicationPause(true);
}

void GameApp::resume() {
  if (GamesManager* m = manager()) m->OnApplicationPause(false);
}

void GameApp::autosave() {
  // False marks a save that is not a quit; the game goes on afterwards.
  if (GamesManager* m = manager()) m->SaveGame(false);
}

void GameApp::quit() {
  if (GamesManager* m = manager()) m->OnApplicationQuit();
}

}  // namespace tt
