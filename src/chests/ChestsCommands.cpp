// The chests' entries in the command registry: what buttons, the console and
// the web bridge may run and read.

#include "chests/ChestsCommands.h"

#include "lifecycle/GamesManager.h"

namespace tt::chests {

// Binds text names to GamesManager members. Callers find a command by its string, so renaming a
// method in C++ is harmless, while changing the string breaks whoever uses it.
void RegisterCommands(Commands& commands) {
  using M = GamesManager;
  // User commands: the claim variants, the reward window and the preview.
  commands.add("GamesManager.GetReward", &M::GetReward);
  commands.add("GamesManager.GetRewardFree", &M::GetRewardFree);
  commands.add("GamesManager.GetRewardGold", &M::GetRewardGold);
  // These two work as a pair: OpenChestAnimation shows the first reward of the queue and each
  // NextCard the one after it, until the summary.
  commands.add("GamesManager.OpenChestAnimation", &M::OpenChestAnimation);
  commands.add("GamesManager.NextCard", &M::NextCard);
  commands.add("GamesManager.CloseChestAnimation", &M::CloseChestAnimation);
  commands.add("GamesManager.OpenLootBox", &M::OpenLootBox);
  commands.add("GamesManager.CloseLootBox", &M::CloseLootBox);
  commands.add("GamesManager.CardBuyOI", &M::CardBuyOI);
  commands.add("GamesManager.CardBuyGold", &M::CardBuyGold);
  // Operations other parts of the game call, for the console and tests.
  commands.add("GamesManager.CardsIntoGroup", &M::CardsIntoGroup);
  commands.add("GamesManager.CreateBuyingSuper", &M::CreateBuyingSuper);
  commands.add("GamesManager.SetUpNewCard", &M::SetUpNewCard);
  commands.add("GamesManager.SetUpOldCard", &M::SetUpOldCard);
  commands.add("GamesManager.SetUpCommon", &M::SetUpCommon);
  commands.add("GamesManager.SetUpRare", &M::SetUpRare);
  commands.add("GamesManager.SetUpEpic", &M::SetUpEpic);
  commands.add("GamesManager.SetUpSupreme", &M::SetUpSupreme);
  commands.add("GamesManager.SetUpEpicGold", &M::SetUpEpicGold);
  commands.add("GamesManager.SetUpSupremeGold", &M::SetUpSupremeGold);

  // The fields are read through lambdas because the values live in chestOpening, not in the
  // manager; each read gives the current value. The kind is empty after a level chest without a
  // record.
  commands.addField<M>("GamesManager.rewardMission", [](M& m) { return m.chestOpening.CreditedKind(); });
  // The four counts are those after undrawable rarities have handed their cards down, and stay
  // until the next split.
  commands.addField<M>("GamesManager.rewardCard_common", [](M& m) { return m.chestOpening.Split().common; });
  commands.addField<M>("GamesManager.rewardCard_rare", [](M& m) { return m.chestOpening.Split().rare; });
  commands.addField<M>("GamesManager.rewardCard_epic", [](M& m) { return m.chestOpening.Split().epic; });
  commands.addField<M>("GamesManager.rewardCard_supreme", [](M& m) { return m.chestOpening.Split().supreme; });
  // Counts revealed entries, not cards: with three queued it reads 1, 2, 3 and then 0 at the
  // summary.
  commands.addField<M>("GamesManager.card_reward_count", [](M& m) { return m.chestOpening.RevealedCount(); });
  // The full length of the queue, which does not shrink with each reveal but drops to 0 at the
  // summary.
  commands.addField<M>("GamesManager.rewardsToReveal", [](M& m) { return static_cast<int>(m.chestOpening.Queued().size()); });
  // Despite the name, this is the index of the last picked card in its drawable list, not a
  // rarity.
  commands.addField<M>("GamesManager.rndRarity", [](M& m) { return m.chestOpening.LastPick(); });
}

}  // namespace tt::chests
