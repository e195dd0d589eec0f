#pragma once
// Rewarded-video advertising: start with an application identifier, load,
// ask whether a video is loaded, show it; the service reports what happens
// through the event callbacks the game binds.

#include <functional>
#include <string>
#include <string_view>

namespace tt::platform {

struct AdReward {
  std::string type;
  double amount = 0;
};

struct AdEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> opening;
  std::function<void()> started;
  std::function<void(const AdReward& reward)> rewarded;
  std::function<void()> closed;
  std::function<void()> leftApplication;
};

class Ads {
 public:
  virtual ~Ads() = default;
  virtual void start(std::string_view appId) = 0;
  virtual void load() = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;

  // Bound by the game; dropped when the scene that bound them goes away.
  AdEvents events;
  void clearEvents() { events = {}; }

  // For implementations: each calls the bound callback if there is one.
  void fireLoaded() { if (events.loaded) events.loaded(); }
  void fireFailedToLoad(const std::string& message) { if (events.failedToLoad) events.failedToLoad(message); }
  void fireOpening() { if (events.opening) events.opening(); }
  void fireStarted() { if (events.started) events.started(); }
  void fireRewarded(const AdReward& reward) { if (events.rewarded) events.rewarded(reward); }
  void fireClosed() { if (events.closed) events.closed(); }
  void fireLeftApplication() { if (events.leftApplication) events.leftApplication(); }
};

}  // namespace tt::platform
