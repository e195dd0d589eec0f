// The page's entry points (embind): the one file that knows emscripten. Each
// forwards to the single WebGame of this page.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <string>
#include <vector>

#include "app/web/WebGame.h"

namespace {

using emscripten::val;

tt::web::WebGame& game() {
  static tt::web::WebGame instance;
  return instance;
}

tt::state::LocalDateTime localTime(int y, int m, int d, int h, int min, int s, int ms) {
  return {y, m, d, h, min, s, ms};
}

// The page's writer for snapshots, kept for the store's saves.
std::unique_ptr<val> snapshotWriter;

std::string openStore(val snapshots, val write) {
  std::vector<std::string> texts;
  const auto count = snapshots["length"].as<unsigned>();
  for (unsigned i = 0; i < count; ++i) texts.push_back(snapshots[i].as<std::string>());
  snapshotWriter = std::make_unique<val>(write);
  return game().openStore(std::move(texts), [](std::string_view text) {
    return (*snapshotWriter)(std::string(text)).as<bool>();
  });
}

std::string init(std::string language, float screenHeight, unsigned seed, double realSeconds, int y, int m, int d, int h,
                 int min, int s, int ms) {
  return game().init(std::move(language), screenHeight, seed, localTime(y, m, d, h, min, s, ms), realSeconds);
}

std::string frame(float dt, double realSeconds, int y, int m, int d, int h, int min, int s, int ms) {
  return game().frame(dt, localTime(y, m, d, h, min, s, ms), realSeconds);
}

bool tap(unsigned id) { return game().tap(id); }
bool setSlider(unsigned id, float value) { return game().setSlider(id, value); }
bool adEvent(std::string name, std::string args) { return game().adEvent(name, args); }
std::string pause() { return game().pause(); }
std::string resume() { return game().resume(); }
std::string quit() { return game().quit(); }
std::string save() { return game().save(); }
std::string storeGet(std::string kind, std::string key) { return game().storeGet(kind, key); }
bool storeSet(std::string kind, std::string key, std::string value) { return game().storeSet(kind, key, value); }
int benchLabels(int count) { return game().benchLabels(count); }
void holdLoading(float seconds) { game().holdLoading(seconds); }
std::string clockNow() { return game().clockNow(); }
bool adsLoaded() { return game().adsLoaded(); }
bool requestAd(std::string op) { return game().requestAd(op); }

}  // namespace

EMSCRIPTEN_BINDINGS(tuber) {
  emscripten::function("openStore", &openStore);
  emscripten::function("init", &init);
  emscripten::function("frame", &frame);
  emscripten::function("tap", &tap);
  emscripten::function("setSlider", &setSlider);
  emscripten::function("adEvent", &adEvent);
  emscripten::function("pause", &pause);
  emscripten::function("resume", &resume);
  emscripten::function("quit", &quit);
  emscripten::function("save", &save);
  emscripten::function("storeGet", &storeGet);
  emscripten::function("storeSet", &storeSet);
  emscripten::function("benchLabels", &benchLabels);
  emscripten::function("holdLoading", &holdLoading);
  emscripten::function("clockNow", &clockNow);
  emscripten::function("adsLoaded", &adsLoaded);
  emscripten::function("requestAd", &requestAd);
}
