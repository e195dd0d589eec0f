#pragma once
// The chests' entries in the command registry: what buttons, the console and
// the web bridge may run and read, under the names the scene and the scripts
// use ("GamesManager.GetReward" …). Each is bound to the owner that the front
// component `Front` holds, or to the front where it only forwards.

#include "chests/CardOffers.h"
#include "chests/ChestClaim.h"
#include "chests/ChestOpening.h"
#include "platform/Commands.h"

namespace tt::chests {

template <class Front>
void RegisterCommands(Commands& commands, ChestClaim Front::*claim, ChestOpening Front::*opening,
                      CardOffers Front::*offers) {
  using M = Front;
  // User commands: the claim variants, the reward window and the preview.
  commands.add("GamesManager.GetReward", claim, &ChestClaim::GetReward);
  commands.add("GamesManager.GetRewardFree", claim, &ChestClaim::GetRewardFree);
  commands.add("GamesManager.GetRewardGold", claim, &ChestClaim::GetRewardGold);
  commands.add("GamesManager.OpenChestAnimation", opening, &ChestOpening::OpenChestAnimation);
  commands.add("GamesManager.NextCard", opening, &ChestOpening::NextCard);
  commands.add("GamesManager.CloseChestAnimation", claim, &ChestClaim::CloseChestAnimation);
  commands.add("GamesManager.OpenLootBox", claim, &ChestClaim::OpenLootBox);
  commands.add("GamesManager.CloseLootBox", claim, &ChestClaim::CloseLootBox);
  // The card offers' buy controls.
  commands.add("GamesManager.CardBuyOI", offers, &CardOffers::CardBuyOI);
  commands.add("GamesManager.CardBuyGold", offers, &CardOffers::CardBuyGold);
  // Operations other parts of the game call, for the console and tests.
  commands.add("GamesManager.CardsIntoGroup", claim, &ChestClaim::CardsIntoGroup);
  commands.add("GamesManager.CreateBuyingSuper", &M::CreateBuyingSuper);
  commands.add("GamesManager.SetUpNewCard", offers, &CardOffers::SetUpNewCard);
  commands.add("GamesManager.SetUpOldCard", offers, &CardOffers::SetUpOldCard);
  commands.add("GamesManager.SetUpCommon", offers, &CardOffers::SetUpCommon);
  commands.add("GamesManager.SetUpRare", offers, &CardOffers::SetUpRare);
  commands.add("GamesManager.SetUpEpic", offers, &CardOffers::SetUpEpic);
  commands.add("GamesManager.SetUpSupreme", offers, &CardOffers::SetUpSupreme);
  commands.add("GamesManager.SetUpEpicGold", offers, &CardOffers::SetUpEpicGold);
  commands.add("GamesManager.SetUpSupremeGold", offers, &CardOffers::SetUpSupremeGold);

  auto shown = [opening](M& m) -> const ChestOpening& { return m.*opening; };
  commands.addField<M>("GamesManager.rewardMission", [shown](M& m) { return shown(m).CreditedKind(); });
  commands.addField<M>("GamesManager.rewardCard_common", [shown](M& m) { return shown(m).Split().common; });
  commands.addField<M>("GamesManager.rewardCard_rare", [shown](M& m) { return shown(m).Split().rare; });
  commands.addField<M>("GamesManager.rewardCard_epic", [shown](M& m) { return shown(m).Split().epic; });
  commands.addField<M>("GamesManager.rewardCard_supreme", [shown](M& m) { return shown(m).Split().supreme; });
  commands.addField<M>("GamesManager.card_reward_count", [shown](M& m) { return shown(m).RevealedCount(); });
  commands.addField<M>("GamesManager.rewardsToReveal",
                       [shown](M& m) { return static_cast<int>(shown(m).Queued().size()); });
  commands.addField<M>("GamesManager.rndRarity", [shown](M& m) { return shown(m).LastPick(); });
}

}  // namespace tt::chests
