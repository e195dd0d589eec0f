// The page's entry points (embind): the one file that knows emscripten. Each
// forwards to the single WebGame of this page.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/web/WebGame.h"
#include "platform/Layout.h"

namespace {

using emscripten::val;

// The instance is built on the first call and then shared by the entry points that need a running
// game, so what one call sets up, such as the store, the content or the layout, is there for the
// next.
tt::web::WebGame& game() {
  static tt::web::WebGame instance;
  return instance;
}

// Fills the fields by position and converts nothing, so the page must send the parts in this order
// and count months as LocalDateTime does.
tt::state::LocalDateTime localTime(int y, int m, int d, int h, int min, int s, int ms) {
  return {y, m, d, h, min, s, ms};
}

// The page's writer for snapshots, kept for the store's saves.
std::unique_ptr<val> snapshotWriter;

// Copies the page's snapshots into C++ strings before the game sees them. The writer is stored
// before the game's openStore runs, since the callback dereferences it and may be called from then
// on. The callback looks the writer up at each call, so a later openStore also redirects callbacks
// handed out earlier.
std::string openStore(val snapshots, val write) {
  std::vector<std::string> texts;
  const auto count = snapshots["length"].as<unsigned>();
  for (unsigned i = 0; i < count; ++i) texts.push_back(snapshots[i].as<std::string>());
  snapshotWriter = std::make_unique<val>(write);
  return game().openStore(std::move(texts), [](std::string_view text) {
    // The text becomes a std::string, which embind passes as a JavaScript string. The result is
    // read at once as a bool, so the page's writer must report its outcome synchronously.
    return (*snapshotWriter)(std::string(text)).as<bool>();
  });
}

// Calls a static member, so asking for the names does not create the game.
std::string contentFileNames() { return tt::web::WebGame::contentFileNames(); }
void addContentFile(std::string name, std::string text) { game().addContentFile(std::move(name), std::move(text)); }
int loadContentStep() { return game().loadContentStep(); }

// The page sends realSeconds ahead of the date parts, while WebGame takes it after the local time.
// The timed entry points below swap them in the same way.
std::string init(std::string language, float screenHeight, unsigned seed, double realSeconds, int y, int m, int d, int h,
                 int min, int s, int ms) {
  return game().init(std::move(language), screenHeight, seed, localTime(y, m, d, h, min, s, ms), realSeconds);
}

// A call frame(0.016, 12.5, y, m, d, 10, 30, 0, 250) reaches the game as dt 0.016, a local time of
// 10:30:00.250 and 12.5 real seconds. The two times travel separately, so neither is derived from
// the other here.
std::string frame(float dt, double realSeconds, int y, int m, int d, int h, int min, int s, int ms) {
  return game().frame(dt, localTime(y, m, d, h, min, s, ms), realSeconds);
}
std::string sceneNodes() { return game().sceneNodes(); }

// The page's answer to where it has drawn a node: [x, y] from the stage's
// centre with y up, or null for a node it does not lay out.
class PageLayout : public tt::platform::Layout {
 public:
  explicit PageLayout(val originOf) : originOf_(std::move(originOf)) {}
  // Asks the page anew at each call and caches nothing, so the answer follows the page's current
  // drawing. Anything but an array counts as no answer. The page's plane has no depth, so [120,
  // -40] becomes (120, -40, 0).
  std::optional<tt::Vec3> originOf(const tt::platform::Node& node) const override {
    const val point = originOf_(node.id());
    if (!point.isArray()) return std::nullopt;
    return tt::Vec3{point[0].as<float>(), point[1].as<float>(), 0};
  }

 private:
  // Holding the val keeps the JavaScript function alive for as long as this layout exists.
  val originOf_;
};

// Owns the layout, since the game is handed only a raw pointer to it.
std::unique_ptr<PageLayout> pageLayout;

// Replacing the layout frees the earlier one before the game gets the new pointer, so nothing that
// uses the layout may run between the two statements.
void setLayout(val originOf) {
  pageLayout = std::make_unique<PageLayout>(std::move(originOf));
  game().setLayout(pageLayout.get());
}

bool tap(unsigned id) { return game().tap(id); }
bool setSlider(unsigned id, float value) { return game().setSlider(id, value); }
bool adEvent(std::string name, std::string args) { return game().adEvent(name, args); }
// The page may have been hidden for hours: each lifecycle call brings the time.
std::string pause(double realSeconds, int y, int m, int d, int h, int min, int s, int ms) {
  return game().pause(localTime(y, m, d, h, min, s, ms), realSeconds);
}
std::string resume(double realSeconds, int y, int m, int d, int h, int min, int s, int ms) {
  return game().resume(localTime(y, m, d, h, min, s, ms), realSeconds);
}
std::string quit(double realSeconds, int y, int m, int d, int h, int min, int s, int ms) {
  return game().quit(localTime(y, m, d, h, min, s, ms), realSeconds);
}
std::string autosave(double realSeconds, int y, int m, int d, int h, int min, int s, int ms) {
  return game().autosave(localTime(y, m, d, h, min, s, ms), realSeconds);
}
// Carries no time, unlike autosave, so the page can call it without reading its clocks.
std::string save() { return game().save(); }
std::string storeGet(std::string kind, std::string key) { return game().storeGet(kind, key); }
bool storeSet(std::string kind, std::string key, std::string value) { return game().storeSet(kind, key, value); }
int benchLabels(int count) { return game().benchLabels(count); }
void holdLoading(float seconds) { game().holdLoading(seconds); }
std::string clockNow() { return game().clockNow(); }
bool adsLoaded() { return game().adsLoaded(); }
std::string text(std::string key) { return game().text(key); }
bool requestAd(std::string op) { return game().requestAd(op); }
void setDevicePreferences(bool reducedMotion, bool showFrameRate) {
  game().setDevicePreferences(reducedMotion, showFrameRate);
}
std::string language() { return game().language(); }
std::string checkImport(std::string snapshot) { return game().checkImport(snapshot); }
// Static like contentFileNames, so a snapshot can be examined without creating the game or opening
// a store.
std::string snapshotGeneration(std::string snapshot) { return tt::web::WebGame::snapshotGeneration(snapshot); }

}  // namespace

// Registers the functions while the module starts up, before the page can call them. The quoted
// names are what the page sees, so renaming one breaks its callers even though the C++ still
// builds. Embind derives the argument conversions from each signature and rejects a call with the
// wrong number of arguments, so a changed parameter list must be matched in the page. A new entry
// point stays invisible to the page until it has a line here.
EMSCRIPTEN_BINDINGS(tuber) {
  emscripten::function("openStore", &openStore);
  emscripten::function("contentFileNames", &contentFileNames);
  emscripten::function("addContentFile", &addContentFile);
  emscripten::function("loadContentStep", &loadContentStep);
  emscripten::function("init", &init);
  emscripten::function("frame", &frame);
  emscripten::function("sceneNodes", &sceneNodes);
  emscripten::function("setLayout", &setLayout);
  emscripten::function("tap", &tap);
  emscripten::function("setSlider", &setSlider);
  emscripten::function("adEvent", &adEvent);
  emscripten::function("pause", &pause);
  emscripten::function("resume", &resume);
  emscripten::function("quit", &quit);
  emscripten::function("autosave", &autosave);
  emscripten::function("save", &save);
  emscripten::function("storeGet", &storeGet);
  emscripten::function("storeSet", &storeSet);
  emscripten::function("benchLabels", &benchLabels);
  emscripten::function("holdLoading", &holdLoading);
  emscripten::function("clockNow", &clockNow);
  emscripten::function("adsLoaded", &adsLoaded);
  emscripten::function("text", &text);
  emscripten::function("requestAd", &requestAd);
  emscripten::function("setDevicePreferences", &setDevicePreferences);
  emscripten::function("language", &language);
  emscripten::function("checkImport", &checkImport);
  emscripten::function("snapshotGeneration", &snapshotGeneration);
}
