/*
 * Builds the playable scene as a list of steps that can run in one go or be spread over several
 * frames. The first step creates the camera, which carries the manager, and the canvas, and leaves
 * pointers to them in a shared record that later steps read. Each part creates its nodes and
 * stores the ones needed later in the manager's fields, so the fields filled by one part are the
 * input of the next. Buttons don't call the manager directly: they are bound to the camera node
 * with a command name. The order of the steps is therefore part of the design and not just of the
 * layout.
 */
#include "lifecycle/GameScene.h"

#include <memory>
#include <string>
#include <vector>

#include "cards/CardsView.h"
#include "comrades/CallBuilder.h"
#include "comrades/ComradesBehaviour.h"
#include "content/Content.h"
#include "lifecycle/GamesManager.h"
#include "lifecycle/SpokenNames.h"
#include "missions/MissionsView.h"
#include "platform/pool/FlyObjects.h"
#include "platform/pool/GameObjectPool.h"
#include "presentation/AmbientEffects.h"
#include "presentation/MotionMark.h"
#include "presentation/SceneBuilding.h"
#include "production/ObjectBehaviour.h"
#include "production/ProducerView.h"
#include "progression/BiomeButton.h"
#include "progression/NewRankView.h"

namespace tt {

using namespace scenebuild;

namespace {

// What the parts of the builder hand on to the later ones.
struct GameSceneParts {
  // The pointers stay null until the first step has run, and the later steps dereference them
  // without a check.
  GamesManager* manager = nullptr;
  Node* camera = nullptr;
  Node* canvas = nullptr;
};

}  // namespace

std::vector<SceneBuilder> GameSceneSteps(const content::Content& content) {
  // The record is shared by the step closures, so it lives as long as any of them does, well after
  // this function has returned. Running the first step again for a new scene overwrites the
  // pointers of the old one.
  auto parts = std::make_shared<GameSceneParts>();
  // A plain pointer is captured, so the steps hold no copy of the content.
  const content::Content* from = &content;
  std::vector<SceneBuilder> steps;
  steps.emplace_back([parts, from](Scene& scene) {
    Node& camera = Make(scene, scene.root(), "Main Camera", "camera");
    camera.setTag("MainCamera");
    camera.addAudio().setClip("click");
    GamesManager& manager = camera.addComponent<GamesManager>();
    // Set before anything else is built, because BuildWindows later reads the shop's content
    // through this field.
    manager.content = from;
    manager.chestOpening.Use(from->chests);

    Node& canvas = Make(scene, scene.root(), "Canvas", "canvas");
    // The camera must be known before BuildTopBar runs, since its buttons are bound to
    // *manager.cam.
    manager.cam = &camera;
    manager.canvas = &canvas;
    *parts = {&manager, &camera, &canvas};

    gamescene::BuildTopBar(scene, canvas, manager, *from);
  });
  // The lambda looks the pointers up when it runs, not when the list is made; at that earlier time
  // they are still null.
  steps.emplace_back([parts, from](Scene& scene) { gamescene::BuildTable(scene, *parts->canvas, *parts->manager, *from); });
  steps.emplace_back([parts, from](Scene& scene) {
    GamesManager& manager = *parts->manager;
    // Works on manager.allObjects, which BuildTable has filled in the step before.
    cards::BuildProducerCardParts(scene, manager.cardCollection, manager.allObjects, *manager.cam);
    // Between the table and the bars, where the layout places it.
    missions::BuildMissionsPanel(scene, *parts->canvas, *manager.cam, manager.missionBoard, manager.missionsHost, *from);
    gamescene::BuildBars(scene, *parts->canvas, manager);
  });
  // Follows the bars because the windows look up nodes by name that BuildBars creates: the
  // comrades alarm number and the collection and shop buttons.
  steps.emplace_back([parts](Scene& scene) { gamescene::BuildWindows(scene, *parts->canvas, *parts->manager); });
  steps.emplace_back([parts](Scene& scene) {
    GamesManager& manager = *parts->manager;
    Node& canvas = *parts->canvas;
    // After the windows; the layout keeps a ringing call beneath an open one.
    comrades::BuildCall(scene, canvas, *manager.cam, manager.callHost, manager.calls);
    gamescene::BuildTemplates(scene, *parts->camera, manager);
    canvas.addComponent<presentation::MotionMark>();
    presentation::AddFrameRateLabel(scene, canvas);

    // The configured achievement identifiers of the game services.
    manager.achievements.achive_1_biom = "achievement_potato_1";
    manager.achievements.achive_2_biom = "achievement_potato_2";
    manager.achievements.achive_3_biom = "achievement_potato_3";
    manager.achievements.achive_4_biom = "achievement_potato_4";
    manager.achievements.achive_5_biom = "achievement_potato_5";
    manager.achievements.achive_1_biom_part_2 = "achievement_potato_1_part_2";
    manager.achievements.achive_green_resources = "achievement_comrades";
    manager.achievements.achive_process_19 = "achievement_card_19";
    manager.achievements.achive_process_31 = "achievement_card_31";
    manager.achievements.achive_level_100 = "achievement_level_100";
  });
  // Comes last, when the controls of all earlier steps exist; a control added by a later step
  // would be missed.
  steps.emplace_back([](Scene& scene) { gamescene::NameControls(scene); });
  return steps;
}

void BuildGameScene(Scene& scene, const content::Content& content) {
  // The temporary list lives until the loop ends, and the record shared by the steps with it.
  for (const SceneBuilder& step : GameSceneSteps(content)) step(scene);
}

namespace gamescene {

// Expects manager.cam to be set. The labels made here are kept in the manager, its rank view and
// its comrades view, so later code can write to them without a look-up by name.
void BuildTopBar(Scene& scene, Node& canvas, GamesManager& manager, const content::Content& content) {
  Node& bar = Make(scene, canvas, "Top_bar", "top-bar");

  Node& level = MakeButton(scene, bar, "Level", "level", "Star");
  // The manager is a component of the camera node, so the camera is the target and the command
  // name selects the operation.
  level.button()->bind(*manager.cam, "GamesManager.OpenMainMenu");
  manager.rank.view.levelPlayer_1 = &MakeLabel(scene, level, "Level_number", "level-number", "1");
  manager.rank.view.levelPlayer_2 = &MakeLabel(scene, level, "Level_rank", "level-rank", "");
  progression::BuildLevelBar(scene, level, *manager.cam, manager.rank.view);

  Node& oi = Make(scene, bar, "OI_counter", "counter");
  oi.addImage().setPicture("main_resource_blue");
  manager.all_oi = &MakeLabel(scene, oi, "All_OI", "counter-value", "0");

  Node& gold = Make(scene, bar, "Gold_counter", "counter");
  gold.addImage().setPicture("main_resource_yellow");
  manager.all_gold = &MakeLabel(scene, gold, "All_gold", "counter-value", "0");

  Node& comrades = Make(scene, bar, "Comrades_counter", "counter");
  comrades.addImage().setPicture("Comrades");
  Label& total = MakeLabel(scene, comrades, "All_comrades", "counter-value", "0");
  // The same label goes to the manager here and to the ticker below, so both show the comrade
  // total in one place.
  manager.allComrades = &total;
  manager.comradesOwner.view.rate = &MakeLabel(scene, comrades, "All_comrades_sec", "counter-rate", "+1/sec");
  Image& progress = MakePicture(scene, comrades, "Comrades_progress", "counter-progress", "Bar_fill");
  // The bar starts empty; the ticker gets this image as its progress display.
  progress.setFill(0);
  ComradesBehaviour& ticker = comrades.addComponent<ComradesBehaviour>(manager.comradesHost);
  // The period comes from the content, so the ticker's pace is changed there and not in the scene.
  ticker.timeForNewObject = content.comrades.tickerPeriod;
  ticker.owner = &manager.comradesOwner;
  ticker.allComrades = &total;
  ticker.progress = &progress;

  // Opens the boost window (ads/AdsWindowsBuilder.cpp); an ad button.
  Node& ads = MakeButton(scene, bar, "Button_ads", "button-ads", "Video");
  ads.setTag("Ads_buttons");
  ads.addAudio().setClip("reward");
}

namespace {

// The buy button of biome k (2 … 5): price label, the affordable part that
// buys, and the two parts shown while the resource does not cover the price.
Node& BuildBiomButton(Scene& scene, Node& page, GamesManager& manager, const content::BiomeConfig& biome) {
  // For biome 3 this gives the node Buy_biom_3 with the picture Potato_3, while the price picture
  // is Potato_2, from 3 - 1.
  const std::string k = std::to_string(biome.biome);
  Node& button = Make(scene, page, "Buy_biom_" + k, "biom-buy");
  MakePicture(scene, button, "Biom_picture", "biom-picture", "Potato_" + k);
  // The price is paid in the resource of the biome before.
  MakePicture(scene, button, "Biom_price_picture", "biom-price-picture", "Potato_" + std::to_string(biome.biome - 1));
  // The child names come from BiomeButton's constants rather than literals, so the builder and the
  // code sharing those constants agree on them.
  Label& price = MakeLabel(scene, button, std::string(BiomeButton::kPrice), "biom-price", biome.price);
  Node& affordable = MakeButton(scene, button, std::string(BiomeButton::kAffordable), "biom-affordable", "Buy_on");
  // The price label's node travels with the command as its argument, so one command can serve the
  // button of every biome on sale.
  affordable.button()->bind(*manager.cam, "GamesManager.BuyNewBiom", {&price.node()});
  MakeTranslated(scene, affordable, "Biom_buy_text", "biom-buy-text", "Localization.buy");
  // Cover and mark both start inactive, which leaves the affordable part as the state shown at
  // first.
  MakePicture(scene, button, std::string(BiomeButton::kCover), "biom-cover", "Buy_off").node().setActive(false);
  MakePicture(scene, button, std::string(BiomeButton::kMark), "biom-mark", "Lock").node().setActive(false);
  return button;
}

}  // namespace

// Builds in two passes: first the pages with their counters and empty card groups, then the
// producers, which are placed into those groups. The second pass relies on the groups of all
// biomes being there.
void BuildTable(Scene& scene, Node& canvas, GamesManager& manager, const content::Content& content) {
  Node& table = Make(scene, canvas, "Table", "table");
  // Sized up front so that the labels can be stored by index; biome k's label sits at k - 1, the
  // place BuildComradesWindow later reads it from.
  manager.potato.assign(content::kBiomeCount, nullptr);
  for (int k = 1; k <= content::kBiomeCount; ++k) {
    const std::string n = std::to_string(k);
    Node& page = Make(scene, table, "Tab_" + n, "tab-page");
    // The other pages are hidden by a zero scale and not deactivated, so their nodes stay active
    // while out of sight.
    if (k != 1) page.setScale({0, 0, 0});
    manager.allTabs.push_back(&page);

    Node& resource = Make(scene, page, "Potato_" + n, "potato-counter");
    resource.addImage().setPicture("Potato_" + n);
    manager.potato[static_cast<std::size_t>(k - 1)] = &MakeLabel(scene, resource, "All_potato_" + n, "potato-value", "0");

    // The group's name must match what a producer's config.Group() returns, because the second
    // pass finds it by that name.
    Make(scene, page, content::GroupName(k), "cards");
    // The list starts at the first biome on sale, so entry 0 belongs to kFirstBoughtBiome and not
    // to biome 1.
    if (k >= content::kFirstBoughtBiome) manager.biomes.buttonNewBiom.push_back(&BuildBiomButton(scene, page, manager, content.Biome(k)));
  }

  // The producers in table order, so list position 10 (k - 1) is biome k's first.
  for (const content::ProducerConfig& config : content.producers) {
    // The result is used without a check: content naming a group that no page has would break
    // here.
    Node* group = table.find(config.Group());
    // Numbers start at 1 and indices at 0: card 11 gets index 10, which is 10 (2 - 1), the first
    // place of biome 2.
    ObjectBehaviour& producer = BuildProducerView(scene, *group, config, config.number - 1, manager.producerTable, manager.productionHost);
    if (config.IsFirstOfBiome()) {
      // A biome's first card appears open when its biome is bought.
      producer.lockedCover()->setActive(false);
      producer.openPart->setActive(true);
    }
    // The list position has to equal the index handed over above, so the content must list the
    // producers by ascending number without gaps.
    manager.allObjects.push_back(&producer);
  }
}

void BuildBars(Scene& scene, Node& canvas, GamesManager& manager) {
  Node& speed = MakeButton(scene, canvas, "Speed_button", "speed-button", "Button_round");
  Label& mode = MakeLabel(scene, speed, "Speed_text", "speed-text", "x1");
  // The label's node is the command's argument, so SetUpSpeed is told which text to work on; the
  // manager keeps the same label as speedLabel.
  speed.button()->bind(*manager.cam, "GamesManager.SetUpSpeed", {&mode.node()});
  manager.speedLabel = &mode;

  Node& tabs = Make(scene, canvas, "Tabs_bar", "tabs-bar");
  for (int k = 1; k <= content::kBiomeCount; ++k) {
    const std::string n = std::to_string(k);
    Node& button = MakeButton(scene, tabs, "Button_tab_" + n, "tab-button", "Potato_" + n);
    // The biome number is bound as the argument, so the third button sends 3 and needs no command
    // of its own.
    button.button()->bind(*manager.cam, "GamesManager.SelectTab", {k});
    Node& badge = MakePicture(scene, button, "Tab_badge_" + n, "badge", "OI").node();
    // The number below is a child of the badge, so switching the badge switches both.
    badge.setActive(false);
    Label& number = MakeLabel(scene, badge, "Tab_badge_number_" + n, "badge-number", "0");
    // ButtonTabs falls back to biome 1 for an unknown number, so a k outside 1 to 5 would add its
    // button to the wrong list without any error.
    manager.ButtonTabs(k).push_back({&button, &badge, &number});
  }

  Node& bottom = Make(scene, canvas, "Bottom_bar", "bottom-bar");
  Node& comrades = MakeButton(scene, bottom, "Button_comrades", "bottom-button", "Comrades");
  comrades.button()->bind(*manager.cam, "GamesManager.OpenComradesUpdate");
  Node& alarm = MakePicture(scene, comrades, "Comrades_alarm", "badge", "Mark_on").node();
  alarm.setActive(false);
  // BuildComradesWindow finds this label by its name; renaming it would leave the upgrade panels
  // without an alarm.
  MakeLabel(scene, alarm, "Comrades_alarm_number", "badge-number", "0");
  // The shop opens as an empty window until its subsystem fills it.
  Node& cards = MakeButton(scene, bottom, "Button_all_cards", "bottom-button", "Button_cards");
  // This button and the cards button get no command here; BuildWindows binds them by name once the
  // windows exist.
  Node& shop = MakeButton(scene, bottom, "Button_shop", "bottom-button", "Gift");
  // The introduction gets the buttons as lists, here with one entry each.
  manager.introduction.botton_bot_comrades = {&comrades};
  manager.introduction.botton_bot_all_cards = {&cards};
  manager.introduction.botton_bot_shop = {&shop};
}

void BuildTemplates(Scene& scene, Node& camera, GamesManager& manager) {
  Node& templates = Make(scene, scene.root(), "Templates", "templates");
  // The parent is inactive, so the templates beneath it are not shown themselves and serve only as
  // patterns for the pool.
  templates.setActive(false);

  Node& number = Make(scene, templates, "NumberMesh", "number-mesh");
  number.addLabel();
  number.addComponent<FlyObjects>();
  manager.numberMesh = &number;

  // Builds one icon template and returns its node, which the manager keeps and the pool below uses
  // as its prefab. The number template is made separately because it carries a label instead of a
  // picture and keeps the default timeDestroy.
  auto icon = [&](std::string name, std::string picture) -> Node* {
    Node& n = MakePicture(scene, templates, std::move(name), "fly-icon", std::move(picture)).node();
    n.addComponent<FlyObjects>().timeDestroy = 1;  // a burst icon goes back after its flight
    return &n;
  };
  manager.fly_oi = icon("Fly_oi", "OI");
  manager.fly_crystal = icon("Fly_crystal", "Crystal");
  manager.fly_comrades = icon("Fly_comrades", "Comrades");
  manager.fly_potato = icon("Fly_potato", "Potato_1");

  // The pool sits on the camera, beside the manager, and must be filled after the templates
  // because each cache stores a pointer to one.
  GameObjectPool& pool = camera.addComponent<GameObjectPool>();
  auto cache = [&pool](Node* prefab, int size) {
    ObjectCache c;
    c.prefab = prefab;
    c.cacheSize = size;
    pool.caches.push_back(c);
  };
  // Fifty producers pop numbers at once; icons fly five at a time.
  cache(manager.numberMesh, 40);
  // At five icons a burst, 20 cover four bursts in flight at once; the caches of 10 below cover
  // two.
  cache(manager.fly_oi, 20);
  cache(manager.fly_crystal, 10);
  cache(manager.fly_comrades, 10);
  cache(manager.fly_potato, 10);
}

}  // namespace gamescene

}  // namespace tt
