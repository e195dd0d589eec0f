#pragma once
// The game as the page drives it: owns the browser services, the store and
// the scene manager, and answers each call of the page with the JSON the
// renderer applies. Free of emscripten, so only Bindings.cpp knows the page.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/web/JsonWriter.h"
#include "app/web/Outbox.h"
#include "app/web/WebServices.h"
#include "content/ContentLoading.h"
#include "platform/ClosedWindowHold.h"
#include "platform/Localisation.h"
#include "platform/Random.h"
#include "lifecycle/GameApp.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"
#include "state/SnapshotBackend.h"
#include "state/Store.h"

namespace tt::web {

class WebGame {
 public:
  // What an idle frame returns: nothing changed, nothing to do.
  static constexpr std::string_view kIdle = "{}";

  WebGame();
  ~WebGame();

  // Opens the store over the page's snapshot slots (either may be empty),
  // brought up to this build's key version. `write` keeps one snapshot and
  // says whether it could. Returns {"restored": slot or -1, "restoreFailed":
  // bool, "newerVersion": bool, "problems": [...]}; with newerVersion the
  // saved game comes from a newer build and must not be started over.
  std::string openStore(std::vector<std::string> snapshots, state::SnapshotBackend::Writer write);

  // The page fetches the content files beside it (contentFileNames, as JSON)
  // and hands each over by name before init.
  static std::string contentFileNames();
  void addContentFile(std::string name, std::string text);
  // Reads one of the content files handed over, so the page can draw between
  // them; returns how many steps remain (0 once read, or when the content is
  // broken: init then reports it). init reads whatever remains itself.
  int loadContentStep();

  // Loads the content the page handed over and starts the loading scene; returns {"scene": name, "nodes": [...]}. Broken content stops the
  // start: {"scene": "", "nodes": [], "error": "file: entry: field: problem"}.
  std::string init(std::string language, float screenHeight, std::uint32_t seed, const state::LocalDateTime& now,
                   double realSeconds);

  // One frame; returns the change list, or kIdle. A new scene's list carries
  // the first part of its tree, and "rest": how many records sceneNodes
  // still has to hand over.
  std::string frame(float dt, const state::LocalDateTime& now, double realSeconds);
  // The next part of a new scene's tree, as a JSON array of records in tree
  // order ("[]" once all are sent). The page builds each part in a task of
  // its own, and takes them all before any later change list.
  std::string sceneNodes();

  // The system's reduce-motion setting (the page follows its changes) and
  // whether the frame-rate label was asked for; may come before init.
  void setDevicePreferences(bool reducedMotion, bool showFrameRate) {
    device_.setPreferences(reducedMotion, showFrameRate);
  }

  // Where the page has drawn nodes, for scene-wide positions (effects); the
  // layout must outlive the game.
  void setLayout(const platform::Layout* layout) { services_.layout = layout; }

  // The player's input; its effects show in the next change list.
  bool tap(std::uint32_t id);
  bool setSlider(std::uint32_t id, float value);
  // A video event from the page; args is a JSON object ({"type","amount"} or {"message"}).
  bool adEvent(std::string_view name, std::string_view argsJson);

  // The page hides, shows again, or goes away: each saves what it must and
  // returns a change list (no frame may follow to carry it). Each brings the
  // time, since no frame has run while the page was hidden.
  std::string pause(const state::LocalDateTime& now, double realSeconds);
  std::string resume(const state::LocalDateTime& now, double realSeconds);
  std::string quit(const state::LocalDateTime& now, double realSeconds);
  // The page's periodic save: the game writes its whole live state, as on a
  // pause, and the store makes it durable.
  std::string autosave(const state::LocalDateTime& now, double realSeconds);
  // Makes every store write so far durable, nothing more (the tests' hook).
  std::string save();

  // Store access for the browser tests: kind is "int", "float" or "string".
  std::string storeGet(std::string_view kind, std::string_view key) const;

  // The game's current language by name (the page's own windows date in it).
  std::string language() const { return localisation_.language(); }
  // Whether a snapshot brought in from outside may replace the saved game:
  // {"ok": true} or {"ok": false, "newerVersion": bool, "error": "..."}, with
  // "impossibleKey": the key of a value the game can never write (by the
  // game's clock), when that is the reason.
  std::string checkImport(std::string_view snapshot) const;
  // The generation of a snapshot that reads cleanly, in decimal; "" for any
  // other text. The page compares it with its own before each save, so that a
  // tab never saves over a game another tab saved after it.
  static std::string snapshotGeneration(std::string_view snapshot);
  bool storeSet(std::string_view kind, std::string_view key, std::string_view value);

  // Keeps the loading scene up for `seconds` of frame time: its frames run but
  // the background load waits, as on a slow phone (the browser tests use it).
  void holdLoading(float seconds) { loadingHold_ = seconds; }
  // The clock's local time as the game writes it, and whether a video is
  // loaded: what the page handed in, read back for the browser tests.
  std::string clockNow() const;
  bool adsLoaded() const { return ads_.isLoaded(); }
  // A text of the game's tables in its current language, for the page's own
  // panels (the reminder and install offers).
  std::string text(const std::string& key) const { return localisation_.text(key); }
  // Asks for a video ("load") or shows the loaded one ("show") as the game
  // would; the request reaches the page with the next change list.
  bool requestAd(std::string_view op);

  // Adds `count` labels to the running scene whose texts change every frame
  // (the bridge benchmark); returns how many there are.
  int benchLabels(int count);

  // Null before init and when the content was broken.
  platform::SceneManager* scenes() { return app_ ? &app_->scenes() : nullptr; }

 private:
  platform::Scene* scene() { return app_ ? app_->scene() : nullptr; }
  std::string drain();
  // Writes up to kSceneSlice records of the queued tree; returns how many remain.
  std::size_t writeSceneSlice(JsonWriter& json);
  void saveStore();

  Outbox outbox_;
  WebClock clock_;
  WebDevice device_{outbox_};
  WebAudio audio_{outbox_};
  WebAds ads_{outbox_};
  WebNotifications notifications_{outbox_};
  WebGameServices gameServices_{outbox_};
  WebSaveTransfer saveTransfer_{outbox_};
  WebLog log_{outbox_};
  platform::Random random_;
  platform::Localisation localisation_{"data/i18n", &log_};
  state::Store store_;
  platform::Services services_;
  std::unique_ptr<GameApp> app_;
  // Content file texts by name, from the page until the content load takes them.
  std::map<std::string, std::string, std::less<>> contentFiles_;
  std::unique_ptr<content::ContentLoading> contentLoad_;
  // Why the content cannot be used ("file: entry: field: problem"), once known.
  std::string contentError_;
  std::uint64_t shownSerial_ = 0;
  // A new scene's nodes still to send, in tree order, from sceneNext_ on.
  std::vector<platform::NodeId> sceneQueue_;
  std::size_t sceneNext_ = 0;
  // What nodes in closed windows would tell the page, until the windows open.
  platform::ClosedWindowHold closedWindows_;
  float loadingHold_ = 0;
  bool paused_ = false;
};

}  // namespace tt::web
