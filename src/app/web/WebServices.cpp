/*
 * Turns service calls into small JSON requests and appends them to lists in the shared Outbox, so
 * nothing here plays, shows or schedules by itself. Requests that carry values are built by
 * object() through JsonWriter, and those without values are fixed literals. Information from the
 * page comes in the other way, as time through WebClock::set and as video events through
 * WebAds::report. Entries are added at the end, so each list keeps the order of the calls.
 */
#include "app/web/WebServices.h"

#include <utility>

#include "app/web/JsonWriter.h"

namespace tt::web {

using namespace platform;

namespace {

// Wraps whatever `fill` writes in one JSON object, so callers add only keys and values. `fill`
// runs before this returns, which is why the lambdas below may capture their arguments by
// reference.
template <class Fill>
std::string object(Fill fill) {
  std::string out;
  JsonWriter json(out);
  json.beginObject();
  fill(json);
  json.endObject();
  return out;
}

}  // namespace

void WebClock::set(const LocalDateTime& now, double realSeconds) {
  now_ = now;
  // A negative start means no reading has been taken yet, so the first non-negative one becomes
  // the origin and stays. Readings of 12.5 and 14.0 make realtimeSinceStart() give 0 and then 1.5.
  if (startSeconds_ < 0) startSeconds_ = realSeconds;
  realSeconds_ = realSeconds;
}

void WebAudio::play(const SoundRequest& sound) {
  out_.sounds.push_back(object([&](JsonWriter& json) {
    json.key("op").value("play");
    json.key("clip").value(sound.clip);
    json.key("volume").value(sound.volume);
    if (sound.loop) json.key("loop").value(true);
    json.key("source").value(sound.source);
  }));
}

void WebAudio::stop(NodeId source) {
  out_.sounds.push_back(object([&](JsonWriter& json) {
    json.key("op").value("stop");
    json.key("source").value(source);
  }));
}

void WebAudio::setVolume(NodeId source, float volume) {
  out_.sounds.push_back(object([&](JsonWriter& json) {
    json.key("op").value("volume");
    json.key("source").value(source);
    json.key("volume").value(volume);
  }));
}

void WebAds::start(std::string_view appId) {
  out_.ads.push_back(object([&](JsonWriter& json) {
    json.key("op").value("start");
    json.key("appId").value(appId);
  }));
}

void WebAds::load() {
  out_.ads.push_back(R"({"op":"load"})");
}

void WebAds::show() {
  // With no video loaded nothing is queued, so a second show() has no effect until the page
  // reports "loaded" again.
  if (!loaded_) return;
  // A shown video is used up; the next one must be loaded again.
  loaded_ = false;
  out_.ads.push_back(R"({"op":"show"})");
}

bool WebAds::report(std::string_view name, const std::string& message, const AdReward& reward) {
  if (name == "loaded") {
    // Set before the event fires, so a handler that asks isLoaded() or calls show() at once finds
    // the video ready.
    loaded_ = true;
    fireLoaded();
  } else if (name == "failedToLoad") {
    loaded_ = false;
    fireFailedToLoad(message);
  } else if (name == "opening") {
    fireOpening();
  } else if (name == "started") {
    fireStarted();
  } else if (name == "rewarded") {
    fireRewarded(reward);
  } else if (name == "closed") {
    fireClosed();
  } else if (name == "leftApplication") {
    fireLeftApplication();
  } else {
    return false;
  }
  return true;
}

void WebNotifications::registerChannel(const NotificationChannel& channel) {
  out_.notifications.push_back(object([&](JsonWriter& json) {
    json.key("op").value("channel");
    json.key("id").value(channel.id);
    json.key("name").value(channel.name);
    json.key("description").value(channel.description);
    json.key("importance").value(channel.importance);
  }));
}

int WebNotifications::schedule(const Notification& n, std::string_view channelId) {
  // Ids count up from 1 and cancelAll() does not restart them, so a later notification does not
  // reuse a cancelled one's id.
  const int id = nextId_++;
  out_.notifications.push_back(object([&](JsonWriter& json) {
    json.key("op").value("schedule");
    json.key("id").value(id);
    json.key("channel").value(channelId);
    json.key("title").value(n.title);
    json.key("text").value(n.text);
    json.key("icon").value(n.smallIcon);
    json.key("fireTime");
    json.beginObject();
    json.key("y").value(n.fireTime.year);
    json.key("m").value(n.fireTime.month);
    json.key("d").value(n.fireTime.day);
    json.key("h").value(n.fireTime.hour);
    json.key("min").value(n.fireTime.minute);
    json.key("s").value(n.fireTime.second);
    json.key("ms").value(n.fireTime.millisecond);
    json.endObject();
  }));
  return id;
}

void WebNotifications::cancelAll() {
  out_.notifications.push_back(R"({"op":"cancelAll"})");
}

bool WebGameServices::signIn() {
  // Takes effect at once, without waiting for the page.
  signedIn_ = true;
  out_.achievements.push_back(R"({"op":"signIn"})");
  return true;
}

void WebGameServices::signOut() {
  signedIn_ = false;
  out_.achievements.push_back(R"({"op":"signOut"})");
}

void WebGameServices::reportAchievement(std::string_view id, double progress) {
  out_.achievements.push_back(object([&](JsonWriter& json) {
    json.key("op").value("report");
    json.key("id").value(id);
    json.key("progress").value(progress);
  }));
}

void WebGameServices::showAchievements() {
  out_.achievements.push_back(R"({"op":"show"})");
}

void WebLog::write(LogLevel level, std::string_view message) {
  // A level other than Error or Warning is sent as "info".
  const char* name = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "info";
  out_.log.push_back(object([&](JsonWriter& json) {
    json.key("level").value(name);
    json.key("message").value(message);
  }));
}

}  // namespace tt::web
