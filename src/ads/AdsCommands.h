#pragma once
// Registers the rewarded videos' commands under the names the scene and the
// scripts use ("GamesManager.WatchAd" …), bound to the owner that the front
// component `Front` holds as `owner`, and the pending rewards for reading.

#include "ads/AdRewards.h"
#include "platform/Commands.h"

namespace tt::ads {

template <class Front>
void RegisterCommands(Commands& commands, AdRewards Front::*owner) {
  // User commands.
  commands.add("GamesManager.WatchAd", owner, &AdRewards::WatchAd);
  commands.add("GamesManager.CloseWatchAd", owner, &AdRewards::CloseWatchAd);
  commands.add("GamesManager.OpenCommercial", owner, &AdRewards::OpenCommercial);
  commands.add("GamesManager.CloseCommercial", owner, &AdRewards::CloseCommercial);
  commands.add("GamesManager.WatchPowerAds", owner, &AdRewards::WatchPowerAds);
  commands.add("GamesManager.CardBuyAd", owner, &AdRewards::CardBuyAd);
  // Operations other parts of the game call, for the console and tests.
  commands.add("GamesManager.RequestRewardBasedVideo", owner, &AdRewards::RequestRewardBasedVideo);

  auto pending = [owner](Front& front) -> const AdRewards::Pending& { return (front.*owner).pending(); };
  commands.addField<Front>("GamesManager.ads_calling_oi", [pending](Front& f) { return pending(f).ads_calling_oi; });
  commands.addField<Front>("GamesManager.ads_calling_comrades",
                           [pending](Front& f) { return pending(f).ads_calling_comrades; });
  commands.addField<Front>("GamesManager.ads_power", [pending](Front& f) { return pending(f).ads_power; });
  commands.addField<Front>("GamesManager.ads_freeCard", [pending](Front& f) { return pending(f).ads_freeCard; });
}

}  // namespace tt::ads
