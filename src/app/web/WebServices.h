#pragma once
// The browser's side of the platform services: each one turns the game's
// calls into requests in the Outbox, which the page carries out (WebAudio,
// the vibration API, Notification API timers, the stand-in video player, the
// local achievement list, the console). State the game reads back (time,
// whether a video is loaded) is kept here from what the page reports.

#include <string>

#include "app/web/Outbox.h"
#include "platform/Ads.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/GameServices.h"
#include "platform/Log.h"
#include "platform/Notifications.h"
#include "platform/SaveTransfer.h"

namespace tt::web {

// Local time and real time as the page hands them in with every frame.
class WebClock final : public platform::Clock {
 public:
  void set(const platform::LocalDateTime& now, double realSeconds);
  void beginFrame(float dt) override { frameTime_ = dt; }
  float frameTime() const override { return frameTime_; }
  double realtimeSinceStart() const override { return realSeconds_ - startSeconds_; }
  platform::LocalDateTime now() const override { return now_; }

 private:
  platform::LocalDateTime now_;
  double realSeconds_ = 0;
  double startSeconds_ = -1;
  float frameTime_ = 0;
};

class WebDevice final : public platform::Device {
 public:
  explicit WebDevice(Outbox& out) : out_(out) {}
  void setLanguage(std::string language) { language_ = std::move(language); }
  void setScreenHeight(float height) { screenHeight_ = height; }
  std::string systemLanguage() const override { return language_; }
  void vibrate() override { out_.vibrate = true; }
  void setKeepAwake(bool keepAwake) override { out_.keepAwake = keepAwake ? 1 : 0; }
  // The page draws at the display's rate; the target is only a hint there.
  void setTargetFrameRate(int) override {}
  float screenHeight() const override { return screenHeight_; }
  void setNumberNotation(std::string_view notation) override { out_.notation = notation; }
  bool prefersReducedMotion() const override { return reducedMotion_; }
  bool showsFrameRate() const override { return frameRateShown_; }
  void setPreferences(bool reducedMotion, bool showFrameRate) {
    reducedMotion_ = reducedMotion;
    frameRateShown_ = showFrameRate;
  }

 private:
  Outbox& out_;
  std::string language_ = "English";
  float screenHeight_ = 780;
  bool reducedMotion_ = false;
  bool frameRateShown_ = false;
};

class WebAudio final : public platform::Audio {
 public:
  explicit WebAudio(Outbox& out) : out_(out) {}
  void play(const platform::SoundRequest& sound) override;
  void stop(platform::NodeId source) override;
  void setVolume(platform::NodeId source, float volume) override;

 private:
  Outbox& out_;
};

// The page's stand-in video player loads and shows; its events come back
// through the bridge's adEvent and are fired here.
class WebAds final : public platform::Ads {
 public:
  explicit WebAds(Outbox& out) : out_(out) {}
  void start(std::string_view appId) override;
  void load() override;
  bool isLoaded() const override { return loaded_; }
  void show() override;
  // An event reported by the page ("loaded", "rewarded", …); false for an unknown name.
  bool report(std::string_view name, const std::string& message, const platform::AdReward& reward);

 private:
  Outbox& out_;
  bool loaded_ = false;
};

class WebNotifications final : public platform::Notifications {
 public:
  explicit WebNotifications(Outbox& out) : out_(out) {}
  void registerChannel(const platform::NotificationChannel& channel) override;
  int schedule(const platform::Notification& notification, std::string_view channelId) override;
  void cancelAll() override;

 private:
  Outbox& out_;
  int nextId_ = 1;
};

// Achievements are kept by the page, on the device; signing in is a local
// switch (no account), which the game remembers in its saved game.
class WebGameServices final : public platform::GameServices {
 public:
  explicit WebGameServices(Outbox& out) : out_(out) {}
  bool signedIn() const override { return signedIn_; }
  bool signIn() override;
  void signOut() override;
  void reportAchievement(std::string_view id, double progress) override;
  void showAchievements() override;

 private:
  Outbox& out_;
  bool signedIn_ = false;
};

// The page opens its export and import window.
class WebSaveTransfer final : public platform::SaveTransfer {
 public:
  explicit WebSaveTransfer(Outbox& out) : out_(out) {}
  void open() override { out_.openSaveTransfer = true; }

 private:
  Outbox& out_;
};

// Warnings and errors go to the page's console.
class WebLog final : public platform::Log {
 public:
  explicit WebLog(Outbox& out) : out_(out) {}
  void write(platform::LogLevel level, std::string_view message) override;

 private:
  Outbox& out_;
};

}  // namespace tt::web
