/*
 * Runs the game on behalf of the page and answers with JSON text. The services put their requests
 * into one shared outbox while the running scene gathers node changes; drain() empties both into a
 * single change list, so the effects of a tap or a video request travel with the next call that
 * drains. Content files must be handed over before init, which finishes loading them and creates
 * the app; until then frame() has nothing to run. A new scene's tree goes out in parts: drain()
 * queues its ids and writes the first part, and sceneNodes() hands out the others.
 */
#include "app/web/WebGame.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <utility>

#include "app/web/BenchLabels.h"
#include "app/web/JsonWriter.h"
#include "app/web/SceneJson.h"
#include "content/ContentError.h"
#include "content/LoadContent.h"
#include "state/SavedGame.h"
#include "state/Snapshot.h"
#include "state/SnapshotImport.h"
#include "state/StoreValues.h"

namespace tt::web {

using namespace platform;

// services_ points at members of this same object, and GameApp is later built from it. The
// pointers stay valid because a WebGame can be neither copied nor moved: it holds unique_ptrs and
// declares its own destructor. The layout is the exception; it comes from the page through
// setLayout.
WebGame::WebGame() {
  services_.clock = &clock_;
  services_.random = &random_;
  services_.store = &store_;
  services_.localisation = &localisation_;
  services_.ads = &ads_;
  services_.notifications = &notifications_;
  services_.gameServices = &gameServices_;
  services_.saveTransfer = &saveTransfer_;
  services_.device = &device_;
  services_.audio = &audio_;
  services_.log = &log_;
}

// Members are destroyed in reverse order of declaration, so app_ is gone before the services and
// the store it works with.
WebGame::~WebGame() = default;

std::string WebGame::openStore(std::vector<std::string> snapshots, state::SnapshotBackend::Writer write) {
  // Must be worked out before the next line moves the texts away. It later tells a save that could
  // not be read from a first visit with empty slots.
  const bool anyText = std::any_of(snapshots.begin(), snapshots.end(), [](const std::string& s) { return !s.empty(); });
  auto backend = std::make_unique<state::SnapshotBackend>(std::move(snapshots), write);
  state::SnapshotBackend& slots = *backend;  // owned by the store from here on
  auto opened = state::openSavedGame(std::move(backend));
  std::vector<std::string> problems = slots.problems();
  int restored = slots.restored();
  // At most one of these two becomes true: a newer save sets only newerVersion, and restoreFailed
  // also needs at least one slot with text in it.
  bool failed = false;
  bool newer = false;
  if (opened) {
    store_ = std::move(*opened);
  } else {
    restored = -1;
    problems.push_back(opened.error());
    // A save from a newer build is not played over: the page says so and starts nothing.
    newer = opened.fault() == state::StoreFault::NewerVersion;
    // Nothing readable: play on from a fresh store; the page keeps the damaged texts aside.
    failed = anyText && !newer;
    auto fresh = state::openSavedGame(std::make_unique<state::SnapshotBackend>(std::vector<std::string>{}, write));
    if (fresh) store_ = std::move(*fresh);
  }
  std::string out;
  JsonWriter json(out);
  json.beginObject();
  json.key("restored").value(restored);
  json.key("restoreFailed").value(failed);
  json.key("newerVersion").value(newer);
  json.key("problems");
  json.beginArray();
  for (const auto& p : problems) json.value(p);
  json.endArray();
  json.endObject();
  return out;
}

std::string WebGame::contentFileNames() {
  std::string out;
  JsonWriter json(out);
  json.beginArray();
  for (const auto& name : content::ContentFileNames()) json.value(name);
  json.endArray();
  return out;
}

// A second text under the same name replaces the first. Once loading has begun the map is not read
// again, so later additions have no effect.
void WebGame::addContentFile(std::string name, std::string text) { contentFiles_[std::move(name)] = std::move(text); }

int WebGame::loadContentStep() {
  // 0 can mean that the game is already created, that the content is broken or that all is read;
  // init tells these apart by app_, contentError_ and contentLoad_. The error is never cleared, so
  // broken content stays broken for the life of this object.
  if (app_ || !contentError_.empty()) return 0;
  try {
    if (!contentLoad_) {
      // Only the first call gets here: it gathers every source at once and then also takes the
      // first step. A file the page did not hand over ends the load with an error that names it.
      auto sources = content::CollectContentSources([&](const std::string& name) {
        const auto text = contentFiles_.find(name);
        if (text == contentFiles_.end()) throw content::ContentError(name, "", "", "cannot be read");
        // Moving the text out avoids a copy but leaves the map entry without its content, so each
        // name can be asked for only once; the map is cleared right after.
        return std::move(text->second);
      });
      contentFiles_.clear();
      contentLoad_ = std::make_unique<content::ContentLoading>(std::move(sources));
    }
    return static_cast<int>(contentLoad_->step());
  } catch (const content::ContentError& error) {
    contentError_ = error.what();
    // Dropping the half-read load matters to init, which takes the content only if contentLoad_ is
    // still there.
    contentLoad_.reset();
    return 0;
  }
}

std::string WebGame::init(std::string language, float screenHeight, std::uint32_t seed, const state::LocalDateTime& now,
                          double realSeconds) {
  // Language, screen height, seed and time are set before the GameApp is built, so that its
  // construction and start already see them.
  device_.setLanguage(std::move(language));
  device_.setScreenHeight(screenHeight);
  random_.seed(seed);
  clock_.set(now, realSeconds);
  std::string out;
  JsonWriter json(out);
  json.beginObject();
  // Finishes whatever steps the page did not take itself. It also ends on broken content, since a
  // failed step returns 0.
  while (loadContentStep() > 0) {
  }
  if (contentError_.empty() && contentLoad_) {
    try {
      // take() can report broken content as well. The assignment is then not reached, so app_
      // stays null and the error reply below is sent.
      app_ = std::make_unique<GameApp>(services_, contentLoad_->take());
    } catch (const content::ContentError& error) {
      contentError_ = error.what();
    }
    contentLoad_.reset();
  }
  if (!app_) {
    json.key("scene").value("");
    json.key("nodes").raw("[]");
    json.key("error").value(contentError_);
    json.endObject();
    return out;
  }
  // The game scene is built a part per frame of the loading scene, so the
  // page draws between them.
  app_->scenes().loadInParts(true);
  app_->start();
  SceneManager& scenes = app_->scenes();
  // Marks this scene as already shown; otherwise the next drain would take it for a new one and
  // send its tree again.
  shownSerial_ = scenes.sceneSerial();
  Scene* running = scenes.current();
  // The page builds the whole tree from this record; changes made while building are in it.
  if (running) (void)running->drainChanges();
  json.key("scene").value(scenes.currentName());
  json.key("nodes");
  if (running) writeTree(json, *running);
  else json.raw("[]");
  // Requests that the start put into the outbox are not in this reply; they wait for the first
  // drain.
  json.endObject();
  return out;
}

std::string WebGame::frame(float dt, const state::LocalDateTime& now, double realSeconds) {
  clock_.set(now, realSeconds);
  if (!app_) return std::string(kIdle);
  // While the hold lasts, only the scene's own frame runs and app_->frame is left out, so the load
  // does not advance. It applies to the scene at index 0 alone. With a hold of 0.5 and a dt of
  // 0.25, two frames are held and the third runs as usual.
  if (loadingHold_ > 0 && app_->scenes().currentIndex() == 0 && scene()) {
    loadingHold_ -= dt;
    scene()->frame(dt);
  } else {
    app_->frame(dt);
  }
  return drain();
}

bool WebGame::requestAd(std::string_view op) {
  if (op == "load") ads_.load();
  else if (op == "show") ads_.show();
  else return false;
  // The op only queues a request; any other word returns false and queues nothing.
  return true;
}

std::string WebGame::clockNow() const {
  return state::formatTimeStamp(clock_.now());
}

// Empties what it reports, so each change is told once: a caller that drops the returned text
// leaves the page out of step with the scene.
std::string WebGame::drain() {
  SceneManager* scenes = this->scenes();
  Scene* scene = this->scene();
  const bool newScene = scenes && scenes->sceneSerial() != shownSerial_;
  ChangeList changes;
  // Drained for a new scene too, though the list is then not used: the tree written below already
  // shows the nodes in their present state.
  if (scene) changes = scene->drainChanges();
  // What was held back belongs to nodes of the old scene, so it is dropped with it. Otherwise sift
  // may change the list, which is why the idle test comes after it.
  if (newScene) closedWindows_.clear();
  else if (scene) closedWindows_.sift(*scene, changes);
  // Without an app both scene pointers are null, yet outbox entries still go out, such as the
  // warning of a failed save.
  if (!newScene && changes.empty() && outbox_.empty()) return std::string(kIdle);

  std::string out;
  // Only a guess to avoid regrowing: 10 changes and 2 created nodes reserve 256 + 48 * 12 = 832
  // bytes, and longer text still fits.
  out.reserve(256 + 48 * (changes.changes.size() + changes.created.size()));
  JsonWriter json(out);
  json.beginObject();
  if (newScene) {
    // The old scene is gone: the page drops its elements and builds the new tree.
    shownSerial_ = scenes->sceneSerial();
    json.key("scene");
    json.beginObject();
    json.key("scene").value(scenes->currentName());
    json.key("nodes");
    // The game scene's tree is the biggest list of all (thousands of
    // records): it goes in parts, each written, read and built in a task of
    // its own on the page.
    sceneQueue_ = scene ? treeOrder(*scene) : std::vector<NodeId>{};
    // The new queue has also replaced anything left of an earlier scene's tree, so reading starts
    // from the front again.
    sceneNext_ = 0;
    // With 450 nodes this writes 200 and reports a rest of 250; sceneNodes then hands over 200 and
    // 50. The rest counts queued ids, so fewer records may follow if nodes are destroyed in
    // between.
    const std::size_t rest = writeSceneSlice(json);
    if (rest > 0) json.key("rest").value(static_cast<std::uint64_t>(rest));
    json.endObject();
  } else {
    if (!changes.changes.empty()) {
      json.key("changes");
      json.beginArray();
      // Ids are looked up again here because a node may be gone by now; such an entry is skipped,
      // here and among the created.
      for (const NodeChange& change : changes.changes)
        if (const Node* node = scene->node(change.id)) writeNodeChange(json, *node, change.groups);
      json.endArray();
    }
    if (!changes.created.empty()) {
      json.key("created");
      json.beginArray();
      for (NodeId id : changes.created)
        if (const Node* node = scene->node(id)) writeNodeRecord(json, *node, true);
      json.endArray();
    }
    if (!changes.destroyed.empty()) {
      json.key("destroyed");
      json.beginArray();
      // Bare ids, as there is no node left to read anything from.
      for (NodeId id : changes.destroyed) json.value(id);
      json.endArray();
    }
  }
  // The items are JSON already, so they go in raw; value() would quote them as strings. An empty
  // list leaves its key out altogether.
  auto rawList = [&](const char* name, const std::vector<std::string>& items) {
    if (items.empty()) return;
    json.key(name);
    json.beginArray();
    for (const auto& item : items) json.raw(item);
    json.endArray();
  };
  rawList("sounds", outbox_.sounds);
  rawList("notifications", outbox_.notifications);
  rawList("ads", outbox_.ads);
  rawList("achievements", outbox_.achievements);
  rawList("log", outbox_.log);
  if (outbox_.vibrate) json.key("vibrate").value(true);
  if (outbox_.openSaveTransfer) json.key("saveTransfer").value(true);
  // Three states: -1 writes no key, so the page keeps its setting, while 0 writes false and 1
  // writes true.
  if (outbox_.keepAwake >= 0) json.key("keepAwake").value(outbox_.keepAwake == 1);
  if (!outbox_.notation.empty()) json.key("notation").value(outbox_.notation);
  json.endObject();
  // Comes last, since the lists above are read straight from the outbox.
  outbox_.clear();
  return out;
}

// Parts small enough that writing one, and the page reading and building
// it, stays well within a frame on a slow phone.
constexpr std::size_t kSceneSlice = 200;

// Sends the next part and moves sceneNext_ past it. If no scene is running, every queued id is
// skipped, the array is empty and the queue ends.
std::size_t WebGame::writeSceneSlice(JsonWriter& json) {
  Scene* scene = this->scene();
  json.beginArray();
  for (std::size_t written = 0; sceneNext_ < sceneQueue_.size() && written < kSceneSlice; ++sceneNext_) {
    // A node removed since the tree was queued (its scene ended, or a call
    // between the parts destroyed it) is not sent.
    const Node* node = scene ? scene->node(sceneQueue_[sceneNext_]) : nullptr;
    // Skipped ids do not count towards the slice: if 30 of the next 230 nodes are gone, this call
    // still writes 200 records.
    if (!node) continue;
    writeNodeRecord(json, *node, false);
    ++written;
  }
  json.endArray();
  const std::size_t rest = sceneQueue_.size() - sceneNext_;
  // Resetting both keeps sceneNext_ within the queue, so a further call writes "[]" and the
  // subtraction in sceneNodes cannot wrap.
  if (rest == 0) {
    sceneQueue_.clear();
    sceneNext_ = 0;
  }
  return rest;
}

std::string WebGame::sceneNodes() {
  std::string out;
  // Room for an estimated 96 bytes per record plus the two brackets: 50 ids left reserve 4802
  // bytes.
  out.reserve(96 * std::min(kSceneSlice, sceneQueue_.size() - sceneNext_) + 2);
  JsonWriter json(out);
  writeSceneSlice(json);
  return out;
}

// The page may still show a node the game has already destroyed, so an unknown id is an ordinary
// case and returns false. The same holds for setSlider.
bool WebGame::tap(std::uint32_t id) {
  Scene* scene = this->scene();
  Node* node = scene ? scene->node(id) : nullptr;
  if (!node) return false;
  return scene->tap(*node).ok;
}

bool WebGame::setSlider(std::uint32_t id, float value) {
  Scene* scene = this->scene();
  Node* node = scene ? scene->node(id) : nullptr;
  if (!node) return false;
  return scene->setSlider(*node, value).ok;
}

bool WebGame::adEvent(std::string_view name, std::string_view argsJson) {
  // With exceptions turned off, text that is not JSON gives a value that is no object, and the
  // event is still reported with the defaults below.
  const auto args = nlohmann::json::parse(argsJson, nullptr, false);
  std::string message;
  AdReward reward{"Reward", 1};
  // Each field is taken only if it has the right type: {"type": "coins", "amount": "5"} sets the
  // type but leaves the amount at 1, because "5" is a string.
  if (args.is_object()) {
    if (auto it = args.find("message"); it != args.end() && it->is_string()) message = it->get<std::string>();
    if (auto it = args.find("type"); it != args.end() && it->is_string()) reward.type = it->get<std::string>();
    if (auto it = args.find("amount"); it != args.end() && it->is_number()) reward.amount = it->get<double>();
  }
  return ads_.report(name, message, reward);
}

void WebGame::saveStore() {
  // A failed save is only logged. The callers save before they drain, so the warning goes out in
  // the same reply.
  if (state::Status status = store_.save(); !status) log_.warning(fmt::format("The game could not be saved: {}", status.error()));
}

// The game's own steps save the store; the bridge saves once more so writes
// made outside the game scene (the loading scene, the tests' hooks) are kept too.
std::string WebGame::pause(const state::LocalDateTime& now, double realSeconds) {
  clock_.set(now, realSeconds);
  // A repeated pause neither pauses the app nor saves again, but still returns what has gathered.
  // The app goes first, so that what it writes to the store is included in the save.
  if (!paused_) {
    paused_ = true;
    if (app_) app_->pause();
    saveStore();
  }
  return drain();
}

std::string WebGame::resume(const state::LocalDateTime& now, double realSeconds) {
  // The clock is already set at this point, so the app resumes with the time after the gap.
  clock_.set(now, realSeconds);
  if (paused_) {
    paused_ = false;
    if (app_) app_->resume();
  }
  return drain();
}

std::string WebGame::quit(const state::LocalDateTime& now, double realSeconds) {
  clock_.set(now, realSeconds);
  // Not guarded by paused_: a page that was hidden first and then closes still gets the app's quit
  // step and a save.
  if (app_) app_->quit();
  saveStore();
  return drain();
}

std::string WebGame::autosave(const state::LocalDateTime& now, double realSeconds) {
  clock_.set(now, realSeconds);
  // While paused the app's own step is left out, as pause() has already run; the store is saved
  // all the same, for writes made since.
  if (app_ && !paused_) app_->autosave();
  saveStore();
  return drain();
}

std::string WebGame::save() {
  saveStore();
  return drain();
}

std::string WebGame::storeGet(std::string_view kind, std::string_view key) const {
  const auto read = state::ReadKeyKind(kind);
  // An unknown kind gives "" without asking the store.
  return read ? state::StoreValueText(store_, *read, key) : std::string();
}

std::string WebGame::snapshotGeneration(std::string_view snapshot) {
  const auto read = state::readSnapshot(snapshot);
  return read ? std::to_string(read->generation) : std::string();
}

std::string WebGame::checkImport(std::string_view snapshot) const {
  std::optional<state::ImpossibleValue> impossible;
  // Judged by the time the page last handed in, since this call brings none. It only checks and
  // leaves the store as it is.
  const state::Status status = state::checkImportedSnapshot(snapshot, clock_.now(), &impossible);
  std::string out;
  JsonWriter json(out);
  json.beginObject();
  json.key("ok").value(status.ok());
  if (!status) {
    json.key("newerVersion").value(status.fault() == state::StoreFault::NewerVersion);
    json.key("error").value(status.error());
    if (impossible) json.key("impossibleKey").value(impossible->key);
  }
  json.endObject();
  return out;
}

bool WebGame::storeSet(std::string_view kind, std::string_view key, std::string_view value) {
  const auto read = state::ReadKeyKind(kind);
  // An unknown kind returns false and writes nothing. No save is made here; a later save() does
  // that.
  return read && state::SetStoreValue(store_, *read, key, value);
}

int WebGame::benchLabels(int count) {
  Scene* scene = this->scene();
  if (!scene || count <= 0) return 0;
  Node* holder = scene->find("BenchLabels");
  // Found again by name, so repeated calls fill the same holder; a new scene without one gets its
  // own.
  if (!holder) {
    holder = &scene->createNode("BenchLabels");
    holder->setStyle("bench");
    holder->addComponent<BenchLabels>();
  }
  // `count` is the total wanted: with 3 labels present, 5 adds BenchLabel_3 and BenchLabel_4,
  // while 2 adds none and the call returns 3.
  for (int i = static_cast<int>(holder->childCount()); i < count; ++i) {
    Node& label = scene->createNode(fmt::format("BenchLabel_{}", i), holder);
    label.addLabel().setText("0");
  }
  return static_cast<int>(holder->childCount());
}

}  // namespace tt::web
