#pragma once
// A producer of the table ("Card_1" … "Card_50"): owns a count of units and,
// once per cycle, delivers units to the producer below it (or, for the first
// producer of a biome, the biome's potato); earns OI as its count grows, is
// bought in units and opens the next producer when its count is high enough.
//
// The operations are split by concern: ObjectBehaviourLifecycle.cpp (hooks
// and links), ObjectBehaviourCycle.cpp (cycle, delivery, power and speed),
// ObjectBehaviourOI.cpp (OI awards, badges, flying icons),
// ObjectBehaviourPurchase.cpp (buy check and press), ObjectBehaviourUnlock.cpp
// (opening the next producer), NumberPopups.cpp (the floating numbers),
// ObjectBehaviourCommands.cpp (the registry entries).
//
// It is built from its configuration record, which it keeps (its number,
// biome and next producer come from there), with the table it works on and
// the manager operations it calls (production/ProducerTable.h).
//
// Who writes what, when: a delivery moves the numbers at once (the count
// below or the biome's potato in the wallet, the stored count's and the
// achievement counter's values) and runs the rules that follow them. The
// texts of those numbers (the count label, "<counter>_allCount" and the
// achievement counter) are written once the cycle's deliveries are done,
// inside the same step, so a bonus cycle's two deliveries make one text
// each. Nothing is held back past the step: the store and the labels hold
// every delivery before any other part of the frame, a save or a crash can
// see them, exactly as when each delivery wrote its own texts.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "numbers/SuffixValue.h"
#include "platform/Commands.h"
#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Sequence.h"
#include "production/AchievementCounters.h"
#include "production/CardBonus.h"
#include "production/NextCost.h"
#include "production/ProducerKeys.h"
#include "production/ProducerTable.h"
#include "production/ProductMemo.h"
#include "production/PurchaseMath.h"
#include "production/TimerText.h"

namespace tt::content {
struct ProducerConfig;
}
namespace tt::state {
class Store;
}
namespace tt::platform {
class Localisation;
}

namespace tt {

class ObjectBehaviour : public Component {
 public:
  // Takes the configured values (cycle length, yield, prices, unlock count)
  // and keeps the record; `config` and the table's parts outlive the scene.
  ObjectBehaviour(const content::ProducerConfig& config, const production::ProducerTable& table,
                  production::ProductionHost& host);
  // A producer is never cloned: its links point into the one table.
  ObjectBehaviour(const ObjectBehaviour&) = delete;
  ObjectBehaviour& operator=(const ObjectBehaviour&) = delete;

  // --- Production
  std::string countPrevioslyForOne = "3";  // per-unit yield, after the power multiplier
  float timeForNewObject = 0;              // cycle length, seconds
  float tempTimeForNewObject = 0;          // time left in the running cycle
  bool isAuto = false;                     // the cycle restarts by itself
  bool isStart = false;                    // a cycle is running
  int workTime = 0;                        // whole cycles missed while the game was closed
  std::string missedOutput;                // what those cycles delivered at this start ("" for none)
  int minute = 0;
  int sec = 0;
  std::string textMin;
  std::string textSec;

  // --- View references
  Label* countObj = nullptr;                 // this producer's count (the value itself)
  Label* countObjInTime = nullptr;           // output per cycle
  Label* all_previosly_obj = nullptr;        // the lower target: count below or the biome's potato
  Label* previoslyCountObjInTime = nullptr;  // output label of the producer below
  Label* all_potato = nullptr;               // the biome's potato
  Label* all_comrades = nullptr;             // the comrades
  Label* all_oi = nullptr;                   // total OI, looked up as "All_OI" when shown
  Label* timerSec = nullptr;                 // time left in the cycle
  Image* persentForNewObject = nullptr;      // cycle progress fill
  Node* forAutoSprite = nullptr;             // marker shown for cycles of 0.25 s or less
  Node* openPart = nullptr;                  // the open view; auto mode runs only while it is shown
  Node* blueRound = nullptr;                 // the OI badge (first child of the panel)
  Node* bonusCardImage = nullptr;            // card marker shown in auto mode
  Image* img_object = nullptr;               // this producer's product picture
  Node* numberMesh = nullptr;                // template of the number pop-up
  Node* fly_oi = nullptr;                    // template of the flying OI icon
  Node* tempNumberMesh = nullptr;            // the pop-up or icon spawned last
  AudioSource* audio = nullptr;
  std::string click = "click";
  std::string buy = "buy";  // a purchase rings up apart from a harvest tap
  ObjectBehaviour* prevObject = nullptr;

  // View parts the producer writes that carry no field of their own.
  Label* nameLabel = nullptr;         // the localised producer name
  Image* nextProductImage = nullptr;  // picture of the next product
  Label* coverUnlockLabel = nullptr;  // the locked cover's first label
  Label* coverGetLabel = nullptr;     // the locked cover's second label

  // --- OI awards
  int plusIO = 0;  // thresholds passed in the current step; at creation the restored badge

  // --- Modifier texts (read by the card screens, saved on pause)
  std::string power = "x1";
  std::string speed = "x1";
  std::string discount = "x1";
  std::string chance = "1%";
  std::string bonus = "x1";

  // --- Buying
  std::string cell_potato = "0";
  std::string cell_comrads = "0";
  std::string cell_previosly = "0";  // "0": not paid for with units of the producer below
  std::string discountPotato = "0";
  std::string discountComrades = "0";
  std::string discountPreviosly = "0";
  std::string buyForOneTime = "1";
  bool isReadyBuy = true;
  Node* button_buy = nullptr;
  Image* button_buy_sprite = nullptr;  // found at creation
  Label* button_buy_text = nullptr;    // found at creation
  std::string new_button_buy = "Buy_on";
  std::string buy_off = "Buy_off";
  Node* cell_image = nullptr;  // price panel: rows lower units, potato, comrades
  // The cost line on the buy button: child 0 the "need" word, then one part
  // (Picture, Amount) each for lower units, potato and comrades.
  Node* buyCost = nullptr;
  Node* promoteButton = nullptr;
  Label* promoteCost = nullptr;  // the OI the next promotion costs, on the promote button
  int countCards = 0;
  int forOpenNext = 0;
  ObjectBehaviour* nextObject = nullptr;  // found at creation by the configured name

  std::string_view typeName() const override { return "ObjectBehaviour"; }
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update(float dt) override;

  // Registers the user commands and the readable fields.
  static void RegisterCommands(Commands& commands);

  // --- Cycle and delivery
  void MoreObj(std::string plusMoney);
  void MorePrevioslyObj(std::string plusMoney);
  void MorePrevioslyObj(const numbers::SuffixValue& plus);
  bool BonusChanse();
  void SetUpPower();
  void SetUpSpeed();
  void SetUpAllBonuses();
  // What the cards give this producer: the collection hands it over before
  // the producer is first shown and after every card level that changes it.
  void UseCardBonus(const production::CardBonus& bonus) { cardBonus_ = bonus; }
  const production::CardBonus& cardBonus() const { return cardBonus_; }
  void SetUpDiscount() {}
  void SetUpBonus() {}
  void GetByHand();
  void GetOI();
  void IsCard();
  void SetOIButtons(std::vector<TabButton>& tempList, int tempNumber);
  void RedNumber(std::string number, bool previosly);
  void OrangeNumber(std::string number, bool previosly);
  void GreenNumber(std::string number, bool previosly);
  Sequence CreateFlyOI(int count);

  // --- Buying and unlocking
  void BuyObject();
  void CheckMoneyButton();
  Sequence CheckButtons();
  void LessPotato(std::string minusPotato);
  void LessComrads(std::string minusComrads);
  void LessObj(std::string minusObj);
  void SetUpColor(Label& label, std::string_view all, std::string_view cell);
  void SetUpColor(Label& label, const numbers::SuffixValue& all, std::string_view cell);
  Sequence SetOffCellImage();
  void SetUpSound();
  void SetUpSound(std::string_view clip);
  void OpenNextObject(ObjectBehaviour* currentObject);
  // The locked cover's two texts, from the keys of the current language:
  // "Unlock <this>" and "Get <n> <below>" with n the count `below` needs.
  // Made again after a language switch rather than translated from the text.
  void ShowLockedCoverTexts(const ObjectBehaviour& below);

  // --- Names and view parts
  const std::string& producerName() const;
  const std::string& groupName() const { return group_; }
  int biome() const { return config_.biome; }
  bool isFirstProducer() const { return isFirst_; }
  const content::ProducerConfig& config() const { return config_; }
  const production::ProducerKeys& keys() const { return keys_; }
  Node* lockedCover() const;      // first child
  Node* panel() const;            // the count label's grandparent, a button
  Image* oiFill() const;          // the OI progress fill beside the count
  Label* badgeNumber() const;     // the OI badge's number
  Node* priceRow(int row) const;  // 0 lower units, 1 potato, 2 comrades
  // --- The count and the output per cycle as numbers; their labels only
  // show them. A text form (a stored count, "1") is shown as given.
  // count() and output() are 0 for a producer without the label.
  const numbers::SuffixValue& count() const;
  const numbers::SuffixValue& output() const;
  const numbers::SuffixValue& countValue() const { return count_; }
  const numbers::SuffixValue& outputValue() const { return output_; }
  void SetCount(const numbers::SuffixValue& value);
  void SetCount(std::string_view text);
  void SetOutput(const numbers::SuffixValue& value);
  void SetOutput(std::string_view text);
  // The output again from the count and the yield.
  void RecountOutput();
  // The per-unit yield as a number, read again only after
  // countPrevioslyForOne changes.
  const numbers::SuffixValue& yieldValue();
  // The stored OI threshold (forLevelOI) as a number, read again only after
  // its text changes.
  const numbers::SuffixValue& oiThreshold();
  // Adds to the lower target: the producer below's count, or for the first
  // producer of a biome the biome's potato label.
  void AddToLowerTarget(const numbers::SuffixValue& amount);
  void AddToLowerTarget(std::string_view amount) { AddToLowerTarget(numbers::SuffixValue::Parse(amount)); }
  // Whether the lower target is the producer below's count.
  bool lowerTargetIsProducer() const {
    return prevObject != nullptr && all_previosly_obj != nullptr && all_previosly_obj == prevObject->countObj;
  }
  std::string localisedName() const;
  // The name as the object of a verb ("Buy …", "Unlock …"; Russian accusative).
  std::string localisedObjectName() const;

 private:
  void LinkToTable();
  void RestoreBadge();
  void AwardMissedThresholdsBelow();
  void SetUpPictures();
  void CreditMissedCycles();
  void FinishCycle();
  void CountAchievements(std::string_view counterName, std::string_view plusMoney);
  void AwardThresholdBelow();
  void IntroductionAfterDelivery();
  void AwardOwnThresholds();
  void RaiseTabBadges(int by);
  void UnlockNext();
  void IntroductionAfterPurchase();
  void ShowPrices(const production::UnitPrices& prices);
  void RefreshBuyButtons();
  std::string QuantityAtPress(const production::UnitPrices& prices);
  void Popup(std::string text, Colour colour, bool previosly);
  // What the lower target stands for, worked out once per target label.
  struct LowerTarget {
    const Label* label = nullptr;
    state::StoreKey savedKey;    // its saved count
    std::string counterName;     // its producer's name or its own
    bool counted = false;        // an achievement counter matches it
    // The saved count as this producer last wrote it, so it is read again
    // only when something else wrote it.
    std::string savedText;
    numbers::SuffixValue savedValue;
    bool savedRead = false;
    production::CounterTally achievement;  // its achievement counter, when it has one
    bool savedPending = false;  // savedValue is ahead of the store
    bool countPending = false;  // the producer below's count is ahead of its label
  };
  // One delivery's numbers and the rules that follow them, then the texts of
  // every delivery since: a bonus cycle delivers twice and writes once.
  void Deliver(const numbers::SuffixValue& plus);
  void WriteDeliveries();
  LowerTarget& lowerTarget();
  const state::StoreKey& lowerTargetKey() { return lowerTarget().savedKey; }
  const production::UnitPrices& effectivePrices();
  std::string localised(std::string_view key) const;
  state::Store& store() const;
  bool introductionRuns() const;
  bool npcShown(int step) const;
  void openNPC(int step);

  const content::ProducerConfig& config_;
  const production::ProducerTable& table_;
  production::ProductionHost& host_;
  const std::string group_;  // "Cards_<biome>", the parent's name
  const int biome_;
  const bool isFirst_;
  const production::ProducerKeys keys_;
  production::CardBonus cardBonus_;
  LowerTarget lowerTarget_;
  // The products a cycle end works out, kept while their operands stay.
  struct CycleProducts {
    production::WholeFactorMemo byGroup, byAll;  // the output times a card bonus
    production::ProductMemo raise;               // the output times the yield below
  } cycleProducts_;
  numbers::SuffixValue count_;
  numbers::SuffixValue output_;
  std::string yieldText_;  // the countPrevioslyForOne yield_ was read from
  numbers::SuffixValue yield_;
  bool yieldRead_ = false;
  std::string thresholdText_;  // the stored forLevelOI threshold_ was read from
  numbers::SuffixValue threshold_;
  bool thresholdRead_ = false;
  // The discounted prices for the configured prices and divisors they were
  // worked out from, so the half-second check divides only after a change.
  struct PriceCache {
    std::string potato, comrads, previosly;
    int groupDiscount = 0, allDiscount = 0;
    bool valid = false;
    production::UnitPrices prices;
    production::PriceValues values;
    unsigned stamp = 0;  // moves on with every new set of prices
  } priceCache_;
  // What the last affordable quantity costs, for the prices it was worked out at.
  struct CostFor {
    std::string quantity;
    unsigned prices = 0;
    production::CostParts parts;
    bool valid = false;
  } costFor_;
  production::HeldValues holdings() const;
  // The buy label last written and what it was made from.
  std::string labelQuantity_, labelLanguage_, labelText_;
  // The buy label's words ("Buy" and the name as its object), kept until the
  // texts they were read from may read differently.
  struct BuyWords {
    const platform::Localisation* texts = nullptr;
    std::uint64_t revision = 0;
    bool valid = false;
    std::string buy, name;
  } buyWords_;
  const BuyWords& buyWords();
  // The cost line last written: its amounts, whether they are a shortfall,
  // and the language of its "need" word.
  struct CostLine {
    production::CostParts parts;
    bool missing = false;
    std::string language;
    bool valid = false;
  } costLine_;
  void ShowCostLine(const production::CostParts& parts, bool missing);
  // The timer's units and its zero text, kept until the texts they were read
  // from may read differently (a language or a table set).
  struct TimerTexts {
    const platform::Localisation* texts = nullptr;
    std::uint64_t revision = 0;
    production::TimerUnits units;
    std::string zero;  // "0s"
    bool valid = false;
  } timerTexts_;
  const TimerTexts& timerTexts();
  float cycleFill_ = 0;                           // what the cycle fill shows
  production::TimerReading lastTimer_{-1, -1};  // what the timer label shows
  // lastTimer_ was read at timerReadAt_ and reads the same down to just
  // above timerSameAbove_ (production::SameReadingAbove).
  float timerReadAt_ = -std::numeric_limits<float>::infinity();
  float timerSameAbove_ = std::numeric_limits<float>::infinity();
  SequenceHandle cellImageSequence_;
};

// Free helpers on producer view parts, shared with the manager's restore steps.
namespace production {
// count ÷ threshold in the plain form, as the fill of an OI progress bar.
float OIProgress(std::string_view count, std::string_view threshold);
float OIProgress(const numbers::SuffixValue& count, std::string_view threshold);
float OIProgress(const numbers::SuffixValue& count, const numbers::SuffixValue& threshold);
// A count that reads as zero: "0" or "0 ".
bool ReadsZero(std::string_view count);
}  // namespace production

}  // namespace tt
