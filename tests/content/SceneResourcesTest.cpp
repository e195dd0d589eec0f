// Every picture and sound the running game asks for is in data/resources.json,
// checked as the content is: the whole game boots, a new player's and a grown
// game's every tab and window are opened and their buttons pressed, and after
// each frame the scene tree is walked for the picture of every image and the
// clip of every sound source, together with the sounds actually played. A
// name the file lacks fails with the path of the node that asked for it. A
// song (the music) is played only looping: as a one-shot it would play a
// whole piece over the music.

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "production/ObjectBehaviour.h"
#include "state/Keys.h"
#include "support/GameHarness.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;

struct Resources {
  std::set<std::string, std::less<>> pictures;
  std::set<std::string, std::less<>> sounds;
  std::set<std::string, std::less<>> songs;
};

const Resources& Shipped() {
  static const Resources resources = [] {
    std::ifstream file(TUBER_SOURCE_DIR "/data/resources.json");
    const nlohmann::json document = nlohmann::json::parse(file);
    Resources r;
    for (const auto& [name, picture] : document.at("pictures").items()) r.pictures.insert(name);
    for (const auto& [name, sound] : document.at("sounds").items()) {
      r.sounds.insert(name);
      if (sound.contains("zzfxSong")) r.songs.insert(name);
    }
    return r;
  }();
  return resources;
}

std::string PathOf(const Node& node) {
  std::string path = node.name();
  for (const Node* up = node.parent(); up != nullptr && up->parent() != nullptr; up = up->parent())
    path = up->name() + "/" + path;
  return path;
}

// The names the scene has asked for, each with the first node seen asking.
class AskedNames {
 public:
  void collect(GameHarness& game) {
    walk(game.scene().root());
    for (const platform::SoundRequest& sound : game.services().audio.played()) {
      const Node* source = game.scene().node(sound.source);
      const std::string path = source != nullptr ? PathOf(*source) : "(a played sound)";
      sounds_.try_emplace(sound.clip, path + " (played)");
      if (!sound.loop) oneShots_.try_emplace(sound.clip, path);
    }
    game.services().audio.clear();
  }

  // "<path> asks for picture "X"" for each name `resources` lacks.
  std::vector<std::string> missing(const Resources& resources) const {
    std::vector<std::string> out;
    for (const auto& [name, path] : pictures_)
      if (!resources.pictures.contains(name)) out.push_back(path + " asks for picture \"" + name + "\"");
    for (const auto& [name, path] : sounds_)
      if (!resources.sounds.contains(name)) out.push_back(path + " asks for sound \"" + name + "\"");
    for (const auto& [name, path] : oneShots_)
      if (resources.songs.contains(name)) out.push_back(path + " plays the song \"" + name + "\" once");
    return out;
  }

  const std::map<std::string, std::string, std::less<>>& pictures() const { return pictures_; }
  const std::map<std::string, std::string, std::less<>>& sounds() const { return sounds_; }

 private:
  void walk(const Node& node) {
    if (const Image* image = node.image(); image != nullptr) note(pictures_, image->picture(), node);
    if (const AudioSource* audio = node.audio(); audio != nullptr) note(sounds_, audio->clip(), node);
    for (const auto& child : node.children()) walk(*child);
  }

  // The path is made only for a name not seen before: the walk runs every frame.
  static void note(std::map<std::string, std::string, std::less<>>& seen, const std::string& name, const Node& node) {
    if (!name.empty() && seen.find(name) == seen.end()) seen.emplace(name, PathOf(node));
  }

  std::map<std::string, std::string, std::less<>> pictures_;
  std::map<std::string, std::string, std::less<>> sounds_;
  std::map<std::string, std::string, std::less<>> oneShots_;
};

// Frames one at a time, so a picture set for a moment is seen too.
void Run(GameHarness& game, AskedNames& names, int frames) {
  for (int i = 0; i < frames; ++i) {
    game.frames(1);
    names.collect(game);
  }
}

void TapShownButtons(GameHarness& game, Node& under, AskedNames& names) {
  std::vector<Node*> buttons;
  auto gather = [&](auto& self, Node& node) -> void {
    if (!node.shown()) return;
    if (node.button() != nullptr && node.style().find("close-button") == std::string::npos) buttons.push_back(&node);
    for (const auto& child : node.children()) self(self, *child);
  };
  gather(gather, under);
  for (Node* button : buttons) {
    (void)game.scene().tap(*button);
    Run(game, names, 2);
  }
}

// Every tab with its producers pressed, then every window opened, its buttons
// pressed and closed again.
void Tour(GameHarness& game, AskedNames& names) {
  GamesManager& manager = game.manager();
  Run(game, names, 3);
  for (int tab = 1; tab <= content::kBiomeCount; ++tab) {
    manager.windows.SelectTab(tab);
    Run(game, names, 5);
    for (ObjectBehaviour* producer : manager.allObjects) {
      if (producer == nullptr || !producer->node().shown()) continue;
      if (Node* panel = producer->panel()) (void)game.scene().tap(*panel);
      if (producer->button_buy != nullptr) (void)game.scene().tap(*producer->button_buy);
      if (producer->blueRound != nullptr && producer->blueRound->shown()) (void)game.scene().tap(*producer->blueRound);
    }
    Run(game, names, 90);  // cycles end, numbers pop, icons fly
  }
  manager.windows.SelectTab(1);
  for (Node* bar : {game.scene().find("Top_bar"), game.scene().find("Bottom_bar")}) {
    if (bar == nullptr) continue;
    TapShownButtons(game, *bar, names);
    manager.CloseAllTabs();
    Run(game, names, 30);
  }
  // The video button takes taps once a video is loaded; it opens the boost window with its sound.
  game.services().ads.completeLoad();
  Run(game, names, 40);
  if (Node* video = game.scene().find("Button_ads")) {
    EXPECT_TRUE(game.scene().tap(*video));
    Run(game, names, 10);
    manager.CloseAllTabs();
    Run(game, names, 10);
  }
  Node& windows = game.node("Windows");
  for (const auto& window : windows.children()) {
    manager.OpenWindow(window.get());
    Run(game, names, 10);
    TapShownButtons(game, *window, names);
    manager.CloseWindow(window.get());
    Run(game, names, 10);
  }
}

// A game well under way: every biome bought, every producer open, some in
// auto mode with OI waiting, and a few hours away so the come-back window opens.
void SeedGrownGame(GameHarness& game) {
  state::Store& s = game.store();
  s.setString(keys::kLearnEnd, "yes");
  s.setInt(keys::kLevelPlayer, 3);
  s.setString("CurrentComrades", "900K");
  for (int b = 1; b <= content::kBiomeCount; ++b) {
    if (b > 1) s.setString(keys::openBiom(b), "yes");
    s.setString(keys::currentPotato("All_potato_" + std::to_string(b)), "900AA");
  }
  for (int n = 1; n <= content::kProducerCount; ++n) {
    const std::string card = "Card_" + std::to_string(n);
    s.setString(keys::isOpen(card), "yes");
    s.setString(keys::isOpenFirst(card), "yes");
    s.setString(keys::allCount(card), "40");
    if (n % 3 == 0) s.setString(keys::isAuto(card), "yes");
    if (n % 4 == 0) s.setInt(keys::savingOI(card), 2);
  }
}

void ExpectAllKnown(const AskedNames& names) {
  for (const std::string& line : names.missing(Shipped())) ADD_FAILURE() << line << " (data/resources.json)";
}

TEST(SceneResources, ANewGameAsksOnlyForShippedPicturesAndSounds) {
  GameHarness game;
  AskedNames names;
  Tour(game, names);
  ExpectAllKnown(names);
  // The walk reached the table, the windows and the played sounds.
  EXPECT_TRUE(names.pictures().contains("Potato_1"));
  EXPECT_TRUE(names.pictures().contains("Notif_on"));
  EXPECT_TRUE(names.sounds().contains("click"));
}

TEST(SceneResources, AGrownGameAsksOnlyForShippedPicturesAndSounds) {
  GameHarness::Options options;
  options.start = false;
  GameHarness game(options);
  SeedGrownGame(game);
  game.start();
  game.restartAfter(3 * 3600.0);
  AskedNames names;
  Tour(game, names);
  ExpectAllKnown(names);
  // Every producer was shown with its own picture and what it delivers.
  for (int b = 1; b <= content::kBiomeCount; ++b) {
    EXPECT_TRUE(names.pictures().contains("Icon_11_" + std::to_string(b))) << "biome " << b;
    EXPECT_TRUE(names.pictures().contains("Icon_9_" + std::to_string(b))) << "biome " << b;
  }
  EXPECT_TRUE(names.pictures().contains("Card_3"));  // the auto-mode card marker
}

TEST(SceneResources, ANameTheFileLacksIsReportedWithTheNodesPath) {
  GameHarness game;
  game.frames(1);
  game.node("Card_1/Output_picture").image()->setPicture("No_such_picture");
  game.node("Card_1").audio()->setClip("no_such_sound");
  AskedNames names;
  names.collect(game);
  const std::vector<std::string> missing = names.missing(Shipped());
  ASSERT_EQ(missing.size(), 2u);
  EXPECT_EQ(missing[0],
            "Canvas/Table/Tab_1/Cards_1/Card_1/Open/Output_picture asks for picture \"No_such_picture\"");
  EXPECT_EQ(missing[1], "Canvas/Table/Tab_1/Cards_1/Card_1 asks for sound \"no_such_sound\"");
}

// A price reads by its pictures: a producer's unit never draws as the biome's
// potato or as another unit of the same biome.
TEST(SceneResources, EveryUnitOfABiomeDrawsApartFromItsPotato) {
  std::ifstream file(TUBER_SOURCE_DIR "/data/resources.json");
  const nlohmann::json pictures = nlohmann::json::parse(file).at("pictures");
  auto icon = [&](const std::string& name) { return pictures.at(name).value("icon", name); };
  for (int b = 1; b <= content::kBiomeCount; ++b) {
    const std::string biome = std::to_string(b);
    std::set<std::string> seen{icon("Potato_" + biome)};
    for (int place = 1; place <= content::kProducersPerBiome; ++place) {
      const std::string unit = "Icon_" + std::to_string(place) + "_" + biome;
      EXPECT_TRUE(seen.insert(icon(unit)).second) << unit << " draws as " << icon(unit);
    }
  }
}

}  // namespace
}  // namespace tt::testing
