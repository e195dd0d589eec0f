/*
 * Binds the command names of the scene and scripts to the manager's video entry points, and
 * exposes state for reading. Each command runs a member function of the manager; each field is a
 * small lambda that reads the component it is handed. The rewards themselves are settled in the
 * manager's handlers, so nothing here changes a pending one.
 */
#include "ads/AdsCommands.h"

#include "chests/StackTime.h"
#include "lifecycle/GamesManager.h"

namespace tt::ads {

void RegisterCommands(Commands& commands) {
  using M = GamesManager;
  // User commands.
  commands.add("GamesManager.WatchAd", &M::WatchAd);
  commands.add("GamesManager.CloseWatchAd", &M::CloseWatchAd);
  commands.add("GamesManager.OpenCommercial", &M::OpenCommercial);
  commands.add("GamesManager.CloseCommercial", &M::CloseCommercial);
  commands.add("GamesManager.WatchPowerAds", &M::WatchPowerAds);
  commands.add("GamesManager.CardBuyAd", &M::CardBuyAd);
  commands.add("GamesManager.OpenWatchAd", &M::OpenWatchAd);
  // Operations other parts of the game call, for the console and tests.
  commands.add("GamesManager.RequestRewardBasedVideo", &M::RequestRewardBasedVideo);

  // At most one of these four is true: an entry point clears them all before it sets its own.
  commands.addField<M>("GamesManager.ads_calling_oi", [](M& m) { return m.ads_calling_oi; });
  commands.addField<M>("GamesManager.ads_calling_comrades", [](M& m) { return m.ads_calling_comrades; });
  commands.addField<M>("GamesManager.ads_power", [](M& m) { return m.ads_power; });
  commands.addField<M>("GamesManager.ads_freeCard", [](M& m) { return m.ads_freeCard; });
  // The cast lets the enum be read as a plain number.
  commands.addField<M>("GamesManager.call_mode", [](M& m) { return static_cast<int>(m.calls.state.call_mode); });
  commands.addField<M>("GamesManager.isCall", [](M& m) { return m.calls.state.isCall; });
  commands.addField<comrades::Calling>("Calling.isEnd", [](comrades::Calling& c) { return c.Ringing(); });
  commands.addField<chests::StackTime>("StackTime.tempTime", [](chests::StackTime& t) { return t.tempTime; });
}

}  // namespace tt::ads
