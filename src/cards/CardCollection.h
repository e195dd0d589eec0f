#pragma once
// The card collection's owner: the catalogue of the 85 cards by rarity, the
// collection window with its two orders (by number, by industry), the card
// information windows, promotion, and what one card level does (the charge,
// the bonus keys and the producers it changes).
//
// A card's state lives in the store under its name, "Count_<card>" (copies)
// and "<card>_level" (0 = never found); the collection is the only writer of
// the levels. The bonus keys a level writes are cards/CardBonusKeys.h's; the
// collection holds the same values (CardBonuses) and hands each producer
// its share.
//
// What it needs of the rest of the game goes through a CollectionHost;
// commands keep their "GamesManager.X" names (cards/CardsCommands.h).

#include <string>
#include <string_view>
#include <vector>

#include "cards/CardBonuses.h"
#include "cards/CardWindows.h"
#include "cards/CollectionHost.h"
#include "content/CardsConfig.h"
#include "platform/Node.h"
#include "platform/Sequence.h"

namespace tt {
class CardsOnTable;
class ObjectBehaviour;
}
namespace tt::platform {
struct Services;
}
namespace tt::economy {
class Wallet;
}

namespace tt::cards {

class CardCollection {
 public:
  // What it works with, all outliving it: the rest of the game, the wallet
  // a promotion charges, and the services (store, words).
  void Bind(CollectionHost& host, economy::Wallet& wallet, const platform::Services& services);
  // Reads what the cards give from the saved bonus keys (a group's chance
  // starts at 1%) and hands every producer its share: once the first-run
  // factors are written, before the producers are first shown.
  void OpenBonuses();

  // --- The catalogue (filled by the scene builder). The common list holds
  // the producers' cards in producer order, so position i names producer i.
  std::vector<CardsOnTable*> cards_common, cards_rare, cards_epic, cards_supreme;
  // A producer's card: copies needed and OI charged per level. The OI list
  // is what every card's level charges (the content gives both).
  std::vector<int> copiesForLevelUp, crystalForLevelUp;
  void UseTables(const content::CardsConfig& cards);
  const std::vector<CardsOnTable*>& Catalogue(content::Rarity rarity) const;
  std::vector<CardsOnTable*>& Catalogue(content::Rarity rarity);
  // The card view of a catalogue name, nullptr for none.
  CardsOnTable* FindCard(std::string_view name) const;

  // --- The collection window's parts (set by its builder)
  Node* all_cards_on_table = nullptr;       // holds the 85 card views; locked cards stay here
  Node* open_cards_on_table = nullptr;      // found cards of the current showing
  Node* not_open_cards_on_table = nullptr;  // available cards not yet found
  Node* close_cards_on_table = nullptr;     // where closing puts the cards back: all_cards_on_table
  Label* countCards = nullptr;              // "<found>/85"
  Node* filterRarity = nullptr;             // the filter bar shown while cards are ordered by number
  Node* filterIndustry = nullptr;           // the filter bar shown while cards are grouped by industry
  // The card windows' parts, and the card parts of each producer (table order).
  ProducerCardWindow polaroidView;        // "CardInfo"
  CollectionCardWindow cardInfoView;      // "CardInfoEpic"
  CollectionCardWindow cardInfoShopView;  // "CardInfoShop"
  PromotionResultWindow promoteView;      // "Promote_card"
  std::vector<ProducerCardParts> producerCards;
  // The comrades window's marks, each shown where its card and the card's
  // indicator are.
  std::vector<Node*> all_marks, for_open_marks;

  // --- The current showing
  const std::vector<CardsOnTable*>& Found() const { return list_open; }
  const std::vector<CardsOnTable*>& NotFound() const { return list_not_open; }
  // The card last opened, promoted or drawn (what ValueBonus reads).
  CardsOnTable* Current() const { return cardInfo; }

  // --- The collection window
  void OpenAllCards();
  void CloseAllCards();
  void SetUpRarity();    // by number, the found cards first
  void SetUpIndustry();  // grouped by industry
  // Sorts the cards the player's level shows into found and not found, with
  // their levels and copies, in the order by number, and the count.
  void SetUpCardsInCollection();
  // Puts the cards of the last showing back into close_cards_on_table.
  void ReturnCollectionCards();
  // One frame later, the collection's list back at its top.
  Sequence SetUpSizeCanvas();
  // The start-up view of every card, and what the cards give the producers.
  void SetUpCardsOnTable();
  // The comrades window opens: its marks follow the cards.
  void ShowComradeMarks();

  // --- The card windows
  void OpenCardInfo(Node* card);           // a producer view whose card is found
  void OpenNotFoundCardInfo(Node* card);   // a producer view whose card is not found yet
  void OpenCardInfoFromTable(Node* card);  // a card view of the collection
  void CloseCardInfo();
  void CloseCardInfoEpic();
  void UpdatePromoteInfo(Node* card);
  void UpdateNotFoundCardInfo(Node* card);
  void UpdatePromoteInfoFromTable(Node* card);
  void CheckBuyingCard(Node* card);    // a shop offer (or its picture)
  void UpdatePromoteShop(Node* card);  // a collection card view
  void CloseInfoShop();

  // --- Promotion: only what its window offers, paid with the OI it costs.
  void PromoteCard(Node* card);      // the picture of the producer's card window
  void PromoteEpicCard(Node* card);  // the picture of the collection card window
  void OpenPromoteCard();
  void ClosePromoteCard();

  // --- Card levels
  // Applies one level of `card`: charges its OI without a balance test (a
  // first copy costs what the content says, nothing in the shipped tables),
  // raises its level, writes its bonus and refreshes what reads it.
  void BonusFromCards(CardsOnTable& card);
  // Makes the named card current and applies one level of it.
  void SetUpOnlyCard(std::string _name);
  // The effect text of `card` now (nextLevel 0) or after one more level (1).
  std::string ValueBonusOf(const CardsOnTable& card, int nextLevel) const;
  std::string ValueBonus(int nextLevel);  // of the current card
  // The saved level of a card (0 for one never found).
  int Level(std::string_view card) const;
  // What the cards give the producers on the table: their discount, chance
  // and bonus texts, the found card's effect on its marker and the
  // not-found card's button.
  void RefreshProducerCards();

 private:
  void RarityFilter(std::vector<CardsOnTable*> list_temp, Node* _parent, bool open, bool not_found);
  void IndustryFilter(std::vector<CardsOnTable*> list_temp, Node* _parent, bool open, bool not_found);
  void FillCollectionCardWindow(CollectionCardWindow& v, CardsOnTable& record);
  void FillPromotionResult(const CardWindowParts& from, const CardsOnTable& card);
  // Charges `cost` OI; when the balance is short nothing is charged and the
  // shop opens at OI.
  bool Pay(int cost);
  // One level of `card` whose `charged` OI is already taken.
  void ApplyLevel(CardsOnTable& card, int charged);
  // The producer of table position `number` (1 …), nullptr for none.
  ObjectBehaviour* ProducerAt(int number) const;
  Node* Window(CardWindow which) const;
  void HandBonuses();

  CollectionHost* host_ = nullptr;
  economy::Wallet* wallet_ = nullptr;
  const platform::Services* services_ = nullptr;

  std::vector<CardsOnTable*> list_open, list_not_open;
  std::vector<CardsOnTable*> industryFilter_1, industryFilter_2, industryFilter_3, industryFilter_4,
      industryFilter_5;
  CardsOnTable* cardInfo = nullptr;
  CardBonuses bonuses_;
};

}  // namespace tt::cards
