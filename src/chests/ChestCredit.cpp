// What a claim credits: the chest on show's OI and gold into the wallet,
// their counters, and its cards split by rarity, each rarity's cards drawn
// into up to three groups of drawable cards and shown in the reward list.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "chests/CardDraw.h"
#include "chests/ChestCatalogue.h"
#include "chests/ChestClaim.h"
#include "chests/ChestContents.h"
#include "content/Content.h"
#include "economy/Wallet.h"
#include "missions/MissionBehaviour.h"
#include "numbers/ForConvertNumbers.h"
#include "platform/Services.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt::chests {

namespace keys = state::keys;
using content::Rarity;

void ChestClaim::CountRarityCards(MissionBehaviour* mission, bool isLevel, bool isMission) {
  if (!mission) return;
  CreditOnShow(isLevel, isMission ? &mission->rewardMission : nullptr);
}

void ChestClaim::CreditOnShow(bool isLevel, const std::string* missionKind) {
  if (!Bound()) return;
  ChestOpening& opening = *opening_;
  opening.ClearQueue();
  state::Store& store = *services_->store;
  const ChestContents& shown = opening.Shown();
  wallet_->Add(economy::Currency::OI, shown.oi);
  store.setString(keys::kAllOIAllCount, ForConvertNumbers::FormatMoney(store.viewString(keys::kAllOIAllCount, "0"),
                                                                        std::to_string(shown.oi)));
  wallet_->Add(economy::Currency::Gold, shown.gold);
  store.setString(keys::kCardsAllCount, ForConvertNumbers::FormatMoney(store.viewString(keys::kCardsAllCount, "0"),
                                                                        std::to_string(shown.cards)));

  opening.QueueResource(kOIEntry, kOIPicture, shown.oi);
  opening.QueueResource(kGoldEntry, kGoldPicture, shown.gold);

  const int level = store.getInt(keys::kLevelPlayer, 1);
  std::string kind = opening.CreditedKind();
  // The level chest's record is the one its window showed: the level has not risen yet.
  const content::ChestConfig* record =
      isLevel && content_ ? LevelChestRecord(content_->chests, content_->missions, level) : nullptr;
  if (isLevel) {
    kind = record ? record->kind : std::string();
  } else if (missionKind) {
    kind = *missionKind;
  }

  // A rarity that the level cannot draw gives its cards to the next lower
  // one, so the chest holds as many cards as its window said.
  std::array<bool, 4> drawable{};
  for (std::size_t r = 0; r < drawable.size(); ++r)
    drawable[r] = !catalogue_->DrawableOf(content::kRarities[r], level).empty();
  platform::Random& random = *services_->random;
  const RaritySplit& split = record ? opening.SplitCards(*record, level, drawable, random)
                                    : opening.SplitCards(kind, level, drawable, random);

  CardsIntoGroup(split.common, std::string(content::RarityName(Rarity::Common)));
  CardsIntoGroup(split.rare, std::string(content::RarityName(Rarity::Rare)));
  CardsIntoGroup(split.epic, std::string(content::RarityName(Rarity::Epic)));
  CardsIntoGroup(split.supreme, std::string(content::RarityName(Rarity::Supreme)));
}

void ChestClaim::CardsIntoGroup(int allCards, std::string rarityCards) {
  if (!Bound()) return;
  opening_->NotePick(0);
  const std::optional<Rarity> rarity = RarityOfName(rarityCards);
  if (!rarity || allCards == 0) return;
  state::Store& store = *services_->store;
  const int level = store.getInt(keys::kLevelPlayer, 1);
  const std::vector<const content::CardConfig*> drawable = catalogue_->DrawableOf(*rarity, level);
  // The guided introduction hands every common card to the first producer's
  // card, the one it explains next.
  const bool firstOnly = *rarity == Rarity::Common && host_->IntroductionRuns();
  const std::vector<CardPick> picks = DrawRarity(drawable, *rarity, allCards, firstOnly, *services_->random);

  for (const CardPick& pick : picks) {
    opening_->NotePick(pick.index);
    const content::CardConfig& card = *pick.card;
    const std::string countKey = keys::cardCount(card.name);
    const int copies = store.getInt(countKey) + pick.copies;
    store.setInt(countKey, copies);
    opening_->QueueCard(card, *rarity, pick.copies, copies, catalogue_->CopiesNeeded(card.name));
    // Position i of the drawable common list is producer i.
    if (*rarity == Rarity::Common) host_->MarkCardOnProducer(static_cast<std::size_t>(pick.index));
    if (store.getInt(keys::level(card.name)) == 0) catalogue_->FirstLevelOfCard(card.name);
  }
}

}  // namespace tt::chests
