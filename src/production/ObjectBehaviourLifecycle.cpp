// The producer's hooks: creation (names, links, restored badge), each time it
// is shown (pictures, auto mode, buy check, bonuses of the whole table) and
// before its first frame (missed production while the game was closed).

#include <cmath>
#include <limits>
#include <optional>

#include "content/Content.h"
#include "numbers/ForConvertNumbers.h"
#include "platform/Localisation.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "production/AchievementCounters.h"
#include "production/CounterNames.h"
#include "production/ObjectBehaviour.h"
#include "production/ProducerPictures.h"
#include "state/Flags.h"
#include "state/IntegerText.h"
#include "state/Keys.h"
#include "state/Store.h"
#include "state/TimeStamp.h"

namespace tt {

// The table-independent values are copied here and the links to other producers wait for Awake.
// Several of the copies are only starting values: SetUpPower replaces countPrevioslyForOne and
// SetUpSpeed replaces timeForNewObject with values read from the store. keys_ is built from
// group_, so group_ must stay declared before keys_ in the class, whatever the order written here.
ObjectBehaviour::ObjectBehaviour(const content::ProducerConfig& config, const production::ProducerTable& table,
                                 production::ProductionHost& host)
    : config_(config),
      table_(table),
      host_(host),
      group_(config.Group()),
      biome_(config.biome),
      isFirst_(config.IsFirstOfBiome()),
      keys_(config.name, group_) {
  timeForNewObject = config.timeForNewObject;
  countPrevioslyForOne = config.countPrevioslyForOne;
  cell_potato = config.cell_potato;
  cell_comrads = config.cell_comrads;
  cell_previosly = config.cell_previosly;
  forOpenNext = config.forOpenNext;
}

// The producer below, the next one and the biome's labels come from the
// table, which the scene builder fills before creation runs.
void ObjectBehaviour::LinkToTable() {
  const auto& table = table_.producers;
  for (std::size_t i = 0; i < table.size(); ++i) {
    // The producer below is simply the entry before this one, so the table must stay in production
    // order: the producer at index 4 takes index 3. The first producer of a biome skips this, as
    // its neighbour belongs to another chain.
    if (table[i] != this) continue;
    if (prevObject == nullptr && !isFirst_ && i > 0) prevObject = table[i - 1];
    break;
  }
  // The next producer is found by its configured name, not by position; a name that matches no
  // entry leaves the link null.
  if (nextObject == nullptr && !config_.nextObject.empty()) {
    for (ObjectBehaviour* p : table) {
      if (p != nullptr && p->producerName() == config_.nextObject) nextObject = p;
    }
  }
  if (all_potato == nullptr) all_potato = table_.Potato(biome_);
  if (all_comrades == nullptr) all_comrades = table_.comrades;
  // This label decides where deliveries go: the biome's potato for a first producer, otherwise the
  // count of the producer below. It reads all_potato and prevObject, so it has to come after both
  // are linked. As with the other links, one that is already set is kept.
  if (all_previosly_obj == nullptr) all_previosly_obj = isFirst_ ? all_potato : (prevObject ? prevObject->countObj : nullptr);
  if (previoslyCountObjInTime == nullptr && prevObject != nullptr) previoslyCountObjInTime = prevObject->countObjInTime;
  if (numberMesh == nullptr) numberMesh = table_.numberMesh;
  if (fly_oi == nullptr) fly_oi = table_.flyOI;
}

// Links come first, because AwardMissedThresholdsBelow reaches the producer below through
// prevObject.
void ObjectBehaviour::Awake() {
  if (nameLabel != nullptr) nameLabel->setText(localisedName());
  LinkToTable();
  RestoreBadge();

  state::Store& s = store();
  tempTimeForNewObject = timeForNewObject;
  if (timerSec != nullptr) timerSec->setText(timerTexts().zero);
  lastTimer_ = {0, 0};
  // No time left is at or below minus infinity, so the first frame of Update cannot take its early
  // return and works out the timer text.
  timerReadAt_ = -std::numeric_limits<float>::infinity();
  if (button_buy != nullptr) {
    if (button_buy_sprite == nullptr) button_buy_sprite = button_buy->image();
    if (button_buy_text == nullptr) {
      for (const auto& child : button_buy->children()) {
        if (child->label() != nullptr) {
          button_buy_text = child->label();
          break;
        }
      }
    }
  }
  // The first OI threshold is 10. Each award multiplies it by ten, so the stored value runs 10,
  // 100, 1000 and so on.
  if (state::isUnsetText(s.viewString(keys_.forLevelOI))) s.setString(keys_.forLevelOI, "10");

  AwardMissedThresholdsBelow();
}

void ObjectBehaviour::RestoreBadge() {
  plusIO = store().getInt(keys_.savingOI);
  if (plusIO > 0 && blueRound != nullptr) {
    blueRound->setActive(true);
    if (Label* number = badgeNumber()) number->setText(std::to_string(plusIO));
  }
  // The tab number counts producers with a waiting badge, not the OI in them: a restored badge of
  // 30 still adds 1.
  if (plusIO != 0) RaiseTabBadges(1);
}

// Thresholds the count below passed unchecked while the game was closed, for
// a producer in auto mode. Auto mode is switched on when a producer is shown
// (IsCard), which comes after every creation step, so a producer created
// with the scene is not yet in auto mode here.
void ObjectBehaviour::AwardMissedThresholdsBelow() {
  state::Store& s = store();
  if (isFirst_ || !isAuto) return;
  if (state::isUnsetText(s.viewString(state::keys::kCloseTime))) return;
  ObjectBehaviour* below = prevObject;
  if (below == nullptr || below->countObj == nullptr) return;
  const state::StoreKey& thresholdKey = below->keys().forLevelOI;
  std::string threshold = s.getString(thresholdKey);
  // An unset threshold counts as 10, the same start that Awake stores.
  if (state::isUnsetText(threshold)) threshold = "10";
  if (!below->count().AtLeast(numbers::SuffixValue::Parse(threshold))) return;
  int counter = 0;
  // All passed thresholds are taken in one go. A count of 2500 with the threshold at 10 passes 10,
  // 100 and 1000, so counter ends at 3 and the stored threshold at 10000.
  while (below->count().AtLeast(numbers::SuffixValue::Parse(threshold))) {
    ++counter;
    threshold = ForConvertNumbers::ConvertNumbersFactor(threshold, "10");
    s.setString(thresholdKey, threshold);
  }
  if (below->blueRound != nullptr) {
    // The tab goes up only if the badge was hidden, and the test must come before the badge is
    // switched on; otherwise one producer would be counted twice or not at all.
    if (!below->blueRound->activeSelf()) RaiseTabBadges(1);
    below->blueRound->setActive(true);
  }
  if (Label* number = below->badgeNumber()) {
    // The award is added to what the badge already shows: three thresholds in biome 2 add 6.
    const int shown = state::LeadingInteger(number->text());
    number->setText(std::to_string(shown + biome_ * counter));
  }
  // The bar now measures against the raised threshold: 2500 of 10000 fills a quarter.
  if (Image* fill = below->oiFill()) fill->setFill(production::OIProgress(below->count(), threshold));
}

void ObjectBehaviour::OnEnable() {
  SetUpPictures();
  IsCard();
  if (Node* total = scene().find(state::keys::kAllOILabel); total != nullptr && total->label() != nullptr)
    all_oi = total->label();
  StartCoroutine(CheckButtons());
  // Power has to run before speed for each producer. SetUpPower rebuilds countPrevioslyForOne from
  // the store, and SetUpSpeed may double it again for very short cycles; the other order would
  // lose those doublings. Because of that rebuild, repeated showings do not pile the bonuses up.
  for (ObjectBehaviour* producer : table_.producers) {
    if (producer == nullptr) continue;
    producer->SetUpPower();
    producer->SetUpSpeed();
  }
}

void ObjectBehaviour::SetUpPictures() {
  if (nextProductImage != nullptr) nextProductImage->setPicture(production::NextPicture(config_.number));
  if (img_object != nullptr) img_object->setPicture(production::OwnPicture(config_.number));
}

void ObjectBehaviour::Start() {
  state::Store& s = store();
  if (Label* number = badgeNumber()) s.setInt(keys_.oi, state::LeadingInteger(number->text()));
  // The output must be current before CreditMissedCycles multiplies it by the cycles missed.
  RecountOutput();

  if (isAuto && !s.viewString(state::keys::kCloseTime).empty()) {
    const std::optional<double> away =
        state::secondsSince(s.viewString(state::keys::kCloseTime), services().clock->now());
    if (away) {
      // Only whole cycles count: 100 seconds away with an 8-second cycle give 12.5, so 12. A cycle
      // time of zero would divide by zero, so each second then counts as a cycle. The upper limit
      // keeps the conversion to int in range after a very long absence.
      const double cycles = timeForNewObject != 0 ? *away / timeForNewObject : *away;
      // A clock set back gives no negative production.
      workTime = cycles > 0 ? static_cast<int>(std::min(std::floor(cycles), 2147483647.0)) : 0;
    }
  }
  if (state::isSet(s.viewString(keys_.isNowOpen))) CreditMissedCycles();
}

void ObjectBehaviour::CreditMissedCycles() {
  if (workTime <= 0 || all_previosly_obj == nullptr) return;
  // Missed cycles pay the plain output without a bonus draw: an output of 50 over 12 cycles gives
  // 600. The amount goes both to the stored count under the lower target's key and to the target
  // itself, as a live delivery does.
  const numbers::SuffixValue missed = output_.Times(numbers::SuffixValue::Parse(std::to_string(workTime)));
  state::Store& s = store();
  const state::StoreKey& key = lowerTargetKey();
  const std::string missedText = missed.Text();
  s.setString(key, ForConvertNumbers::FormatMoney(missedText, s.getString(key, "0")));
  AddToLowerTarget(missed);
  missedOutput = missedText;
}

// --- Names and view parts

const std::string& ObjectBehaviour::producerName() const { return config_.name; }

// Without a localisation service the key itself is shown, so labels are not left blank.
std::string ObjectBehaviour::localised(std::string_view key) const {
  Localisation* texts = services().localisation;
  return texts != nullptr ? texts->text(key) : std::string(key);
}

std::string ObjectBehaviour::localisedName() const { return localised(config_.LocalisationKey()); }

std::string ObjectBehaviour::localisedObjectName() const { return localised(config_.ObjectLocalisationKey()); }

state::Store& ObjectBehaviour::store() const { return *services().store; }

Node* ObjectBehaviour::lockedCover() const { return node().child(0); }

// The panel is found by position, two levels above the count label. Moving the label in the scene
// tree changes which node gets its button switched by purchases and deliveries.
Node* ObjectBehaviour::panel() const {
  if (countObj == nullptr) return nullptr;
  Node* parent = countObj->node().parent();
  return parent != nullptr ? parent->parent() : nullptr;
}

Image* ObjectBehaviour::oiFill() const {
  if (countObj == nullptr || countObj->node().parent() == nullptr) return nullptr;
  Node* first = countObj->node().parent()->child(0);
  // The bar is the first child beside the count label. If the label itself comes first, there is
  // no bar and callers skip the fill.
  return first != nullptr && first != &countObj->node() ? first->image() : nullptr;
}

// The number may sit on the badge node or on a direct child; deeper nodes are not searched.
Label* ObjectBehaviour::badgeNumber() const {
  if (blueRound == nullptr) return nullptr;
  if (blueRound->label() != nullptr) return blueRound->label();
  for (const auto& child : blueRound->children()) {
    if (child->label() != nullptr) return child->label();
  }
  return nullptr;
}

Node* ObjectBehaviour::priceRow(int row) const {
  return cell_image != nullptr ? cell_image->child(static_cast<std::size_t>(row)) : nullptr;
}

namespace {
// count() and output() return references, so the zero they fall back on has to outlive the call.
const numbers::SuffixValue kNothing{};
}

const numbers::SuffixValue& ObjectBehaviour::count() const { return countObj != nullptr ? count_ : kNothing; }

const numbers::SuffixValue& ObjectBehaviour::output() const { return countObjInTime != nullptr ? output_ : kNothing; }

void ObjectBehaviour::SetCount(const numbers::SuffixValue& value) {
  count_ = value;
  if (countObj != nullptr) countObj->setText(value.Text());
}

// The label keeps the text exactly as given, while the overload above shows the value's own
// formatting.
void ObjectBehaviour::SetCount(std::string_view text) {
  count_ = numbers::SuffixValue::Parse(text);
  if (countObj != nullptr) countObj->setText(std::string(text));
}

void ObjectBehaviour::SetOutput(const numbers::SuffixValue& value) {
  output_ = value;
  if (countObjInTime != nullptr) countObjInTime->setText(value.Text());
}

void ObjectBehaviour::SetOutput(std::string_view text) {
  output_ = numbers::SuffixValue::Parse(text);
  if (countObjInTime != nullptr) countObjInTime->setText(std::string(text));
}

// Output is the yield of one unit times the units held: 3 each with 20 units gives 60. It has to
// run again after the count or the yield changes.
void ObjectBehaviour::RecountOutput() {
  // Only a shown output is recounted: a producer without the label keeps
  // the output it was given, as the label-only code did.
  if (countObjInTime != nullptr) SetOutput(yieldValue().Times(count_));
}

const numbers::SuffixValue& ObjectBehaviour::yieldValue() {
  // The parse is repeated only when the yield text has changed. The flag forces the first parse
  // even if both texts already match.
  if (!yieldRead_ || yieldText_ != countPrevioslyForOne) {
    yieldText_ = countPrevioslyForOne;
    yield_ = numbers::SuffixValue::Parse(yieldText_);
    yieldRead_ = true;
  }
  return yield_;
}

void ObjectBehaviour::AddToLowerTarget(const numbers::SuffixValue& amount) {
  if (lowerTargetIsProducer()) {
    prevObject->SetCount(numbers::SuffixValue::Sum(amount, prevObject->count_));
  } else if (all_previosly_obj != nullptr) {
    table_.wallet.AddPotato(biome(), amount, economy::Lead::Amount);
  }
}

// Names and keys of the target are worked out once per label. A new label clears the whole record,
// including amounts still waiting to be written, so WriteDeliveries must follow Deliver before the
// label changes.
ObjectBehaviour::LowerTarget& ObjectBehaviour::lowerTarget() {
  if (lowerTarget_.label != all_previosly_obj) {
    lowerTarget_ = {};
    lowerTarget_.label = all_previosly_obj;
    if (all_previosly_obj != nullptr) {
      lowerTarget_.counterName = production::CounterName(all_previosly_obj->node());
      lowerTarget_.savedKey = state::StoreKey(state::keys::allCount(lowerTarget_.counterName));
      lowerTarget_.counted = production::HasAchievementCounter(production::AchievementName(lowerTarget_.counterName));
    }
  }
  return lowerTarget_;
}

bool ObjectBehaviour::introductionRuns() const { return host_.IntroductionRuns(); }

bool ObjectBehaviour::npcShown(int step) const { return state::isSet(store().viewString(state::keys::npc(step))); }

void ObjectBehaviour::openNPC(int step) { host_.OpenNPC(step, 0); }

}  // namespace tt
