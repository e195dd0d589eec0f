// The production cycle: the per-frame countdown, the delivery at its end with
// the bonus draw, and the power and speed modifiers that shape it.
//
// The frame path does no text arithmetic: the timer text is formatted only
// when the shown minutes or seconds change, and suffix numbers are touched
// only when a cycle ends.

#include <algorithm>
#include <cmath>
#include <limits>

#include "numbers/ForConvertNumbers.h"
#include "numbers/GeneralFloat.h"
#include "platform/Localisation.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "production/AchievementCounters.h"
#include "production/CounterNames.h"
#include "production/CycleKeys.h"
#include "production/ObjectBehaviour.h"
#include "state/Flags.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt {
namespace {

constexpr float kFastCycle = 0.25f;
constexpr float kNotRead = -std::numeric_limits<float>::infinity();  // cycles this short show a marker and no pop-ups
constexpr std::string_view kMinuteUnitKey = "Localization.min";
constexpr std::string_view kSecondUnitKey = "Localization.sec_2";

}  // namespace

void ObjectBehaviour::Update(float dt) {
  if (!isStart) {
    if (!isAuto || openPart == nullptr || !openPart->shown()) return;
    isStart = true;
    tempTimeForNewObject = timeForNewObject;
  }
  tempTimeForNewObject -= dt;

  bool fillChanged = true;
  if (timeForNewObject <= kFastCycle && forAutoSprite != nullptr && !forAutoSprite->activeSelf()) {
    forAutoSprite->setActive(true);
    fillChanged = false;  // the fill keeps its value this frame
  }
  if (fillChanged) {
    const float fill = timeForNewObject > 0 ? 1.0f - tempTimeForNewObject / timeForNewObject : 1.0f;
    cycleFill_ = std::clamp(fill, 0.0f, 1.0f);
    // Under the marker the fill is covered: it keeps its value, so the page
    // has nothing to redraw for the fastest producers.
    const bool covered = forAutoSprite != nullptr && forAutoSprite->activeSelf();
    if (persentForNewObject != nullptr && !covered) persentForNewObject->setFill(cycleFill_);
  }
  if (cycleFill_ == 1.0f) {
    FinishCycle();
    return;
  }

  // The text the ending cycle would show is replaced by the zero text above,
  // so it is only worked out for a cycle that goes on.
  // Between a reading's guard and the time it was read at, the timer reads
  // the same: most frames of a slow cycle read nothing.
  const float left = tempTimeForNewObject;
  if (left > timerSameAbove_ && left <= timerReadAt_) return;
  const production::TimerReading reading = production::ReadTimer(left);
  timerSameAbove_ = production::SameReadingAbove(reading);
  timerReadAt_ = left;
  if (reading != lastTimer_) {
    lastTimer_ = reading;
    minute = reading.minute;
    sec = reading.sec;
    textMin = std::to_string(minute);
    textSec = std::to_string(sec);
    if (timerSec != nullptr) timerSec->setText(production::TimerText(reading, timerTexts().units));
  }
}

const ObjectBehaviour::TimerTexts& ObjectBehaviour::timerTexts() {
  const Localisation* texts = services().localisation;
  const std::uint64_t revision = texts != nullptr ? texts->revision() : 0;
  if (!timerTexts_.valid || texts != timerTexts_.texts || revision != timerTexts_.revision) {
    timerTexts_.texts = texts;
    timerTexts_.revision = revision;
    production::TimerUnits units;
    if (texts != nullptr && texts->has(kMinuteUnitKey)) units.minute = texts->text(kMinuteUnitKey);
    if (texts != nullptr && texts->has(kSecondUnitKey)) units.second = texts->text(kSecondUnitKey);
    timerTexts_.zero = production::TimerText({0, 0}, units);
    timerTexts_.units = std::move(units);
    timerTexts_.valid = true;
  }
  return timerTexts_;
}

void ObjectBehaviour::FinishCycle() {
  if (timerSec != nullptr) timerSec->setText(timerTexts().zero);
  lastTimer_ = {0, 0};
  timerReadAt_ = kNotRead;
  cycleFill_ = 0;
  if (persentForNewObject != nullptr) persentForNewObject->setFill(0);
  isStart = false;

  const numbers::SuffixValue delivered = output_;
  const bool popups = !isFirst_ && timeForNewObject > kFastCycle;
  if (BonusChanse()) {
    const numbers::SuffixValue byGroup = cycleProducts_.byGroup.Of(delivered, cardBonus_.groupBonus);
    Deliver(byGroup);
    const numbers::SuffixValue byAll = cycleProducts_.byAll.Of(delivered, cardBonus_.allBonus);
    Deliver(byAll);
    // Two deliveries, one text each for the count and the stored counts.
    WriteDeliveries();
    if (popups) OrangeNumber(numbers::SuffixValue::Sum(byGroup, byAll).Text(), true);
  } else {
    MorePrevioslyObj(delivered);
    if (popups) GreenNumber(delivered.Text(), true);
  }

  // The delivered units raise the output of the producer below, which pays
  // for this one.
  if (cell_previosly != "0" && prevObject != nullptr && previoslyCountObjInTime != nullptr) {
    const numbers::SuffixValue raise = cycleProducts_.raise.Of(delivered, prevObject->yieldValue());
    if (previoslyCountObjInTime == prevObject->countObjInTime) {
      prevObject->SetOutput(numbers::SuffixValue::Sum(raise, prevObject->outputValue()));
    } else {
      previoslyCountObjInTime->setText(ForConvertNumbers::FormatMoney(raise.Text(), previoslyCountObjInTime->text()));
    }
  }
}

bool ObjectBehaviour::BonusChanse() {
  const float draw = services().random->range(0.0f, 100.0f);
  return draw <= cardBonus_.groupChance + static_cast<float>(cardBonus_.allChance);
}

void ObjectBehaviour::MorePrevioslyObj(std::string plusMoney) { MorePrevioslyObj(numbers::SuffixValue::Parse(plusMoney)); }

void ObjectBehaviour::MorePrevioslyObj(const numbers::SuffixValue& plus) {
  Deliver(plus);
  WriteDeliveries();
}

// The numbers move and the rules that follow them run at each delivery; the
// texts they are shown and stored as are made in WriteDeliveries.
void ObjectBehaviour::Deliver(const numbers::SuffixValue& plus) {
  if (all_previosly_obj == nullptr) return;
  LowerTarget& target = lowerTarget();
  state::Store& s = store();
  if (target.counted)
    production::CountAchievement(host_, s, production::AchievementName(target.counterName), plus, target.achievement);
  const bool countRaised = lowerTargetIsProducer();
  numbers::SuffixValue countBefore;
  if (countRaised) {
    countBefore = prevObject->count_;
    prevObject->count_ = numbers::SuffixValue::Sum(plus, prevObject->count_);
    target.countPending = true;
  } else {
    AddToLowerTarget(plus);
  }

  // The stored text is still the one written last unless another writer
  // changed it since; then that is what this delivery adds to.
  const std::string_view stored = s.viewString(target.savedKey, "0");
  if (!target.savedRead || stored != target.savedText) {
    target.savedValue = numbers::SuffixValue::Parse(stored);
    target.savedText.assign(stored);
  }
  // The saved count mostly holds what the count below held: the sum just
  // made is then this one too.
  target.savedValue = countRaised && production::SameBits(target.savedValue, countBefore)
                          ? prevObject->count_
                          : numbers::SuffixValue::Sum(plus, target.savedValue);
  target.savedRead = true;
  target.savedPending = true;

  if (prevObject != nullptr) {
    if (Node* below = prevObject->panel(); below != nullptr && below->button() != nullptr)
      below->button()->setInteractable(true);
  }
  if (!isFirst_ && s.getInt(production::cycleKeys().levelPlayer, 1) > 1) AwardThresholdBelow();
  IntroductionAfterDelivery();
}

void ObjectBehaviour::WriteDeliveries() {
  if (all_previosly_obj == nullptr || lowerTarget_.label != all_previosly_obj) return;
  LowerTarget& target = lowerTarget_;
  state::Store& s = store();
  production::WriteTally(s, target.achievement);
  if (target.countPending) {
    if (lowerTargetIsProducer()) prevObject->SetCount(numbers::SuffixValue(prevObject->count_));
    target.countPending = false;
  }
  if (target.savedPending) {
    target.savedText = target.savedValue.Text();
    s.setString(target.savedKey, target.savedText);
    target.savedPending = false;
  }
}

void ObjectBehaviour::IntroductionAfterDelivery() {
  // Only two targets have a guide step: the others skip the store look-ups.
  if (all_previosly_obj == nullptr) return;
  const bool firstPotato = all_previosly_obj->node().name() == "All_potato_1";
  const bool secondProducer = lowerTarget().counterName == "Card_2";
  if ((!firstPotato && !secondProducer) || !introductionRuns()) return;
  if (firstPotato && !npcShown(4) && table_.wallet.PotatoValue(1).AtLeast(numbers::SuffixValue::Parse("10 ")))
    openNPC(4);
  if (secondProducer && !npcShown(8) && count().AtLeast(numbers::SuffixValue::Parse("25 "))) openNPC(8);
}

void ObjectBehaviour::CountAchievements(std::string_view counterName, std::string_view plusMoney) {
  production::CountAchievement(host_, store(), production::AchievementName(counterName), plusMoney);
}

void ObjectBehaviour::SetUpPower() {
  state::Store& s = store();
  const int exponent = cardBonus_.powerExponent + s.getInt(state::keys::kPowerAds);
  const std::string multiplier = numbers::FormatGeneralFloat(std::ldexp(1.0f, exponent));
  power = "x" + multiplier;
  countPrevioslyForOne = ForConvertNumbers::ConvertNumbersFactor(s.viewString(keys_.previosly), multiplier);
  RecountOutput();
}

void ObjectBehaviour::SetUpSpeed() {
  state::Store& s = store();
  timeForNewObject = s.getFloat(keys_.time);
  const int level = cardBonus_.speedLevel;
  bool yieldDoubled = false;
  for (int i = 0; i < level; ++i) {
    timeForNewObject /= 2;
    if (timeForNewObject >= kFastCycle) {
      tempTimeForNewObject = timeForNewObject;
    } else {
      countPrevioslyForOne = ForConvertNumbers::ConvertNumbersFactor(countPrevioslyForOne, "2");
      yieldDoubled = true;
    }
  }
  speed = "x" + numbers::FormatGeneralFloat(std::ldexp(1.0f, level));
  // The output label is what a cycle delivers: power set it from the yield
  // before these doublings, so it is written again from the doubled yield.
  if (yieldDoubled) RecountOutput();
}

void ObjectBehaviour::SetUpAllBonuses() {
  SetUpPower();
  SetUpSpeed();
}

void ObjectBehaviour::GetByHand() {
  SetUpSound();
  if (!isStart && !isAuto) {
    isStart = true;
    tempTimeForNewObject = timeForNewObject;
  }
}

void ObjectBehaviour::SetUpSound() { SetUpSound(click); }

void ObjectBehaviour::SetUpSound(std::string_view clip) {
  if (audio == nullptr) return;
  audio->playOneShot(clip, store().getFloat(state::keys::kSound));
}

void ObjectBehaviour::IsCard() {
  if (state::isSet(store().viewString(keys_.isAuto)) && openPart != nullptr && openPart->shown()) {
    isAuto = true;
    if (bonusCardImage != nullptr) {
      bonusCardImage->setActive(true);
      if (Image* picture = bonusCardImage->image()) picture->setPicture(node().name());
    }
  } else if (bonusCardImage != nullptr) {
    bonusCardImage->setActive(false);
  }
}

}  // namespace tt
