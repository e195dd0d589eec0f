// OI awards: a producer's count passing its OI threshold fills the badge on
// its panel; collecting the badge adds to the total OI and flies the icons.
// The tab of the biome carries a badge while any producer's badge is shown.

#include <cstdint>

#include "numbers/ForConvertNumbers.h"
#include "numbers/GeneralFloat.h"
#include "numbers/PlainNumber.h"
#include "numbers/SmallText.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/pool/GameObjectPool.h"
#include "presentation/Motion.h"
#include "production/ObjectBehaviour.h"
#include "state/Flags.h"
#include "state/IntegerText.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt {
namespace production {

float OIProgress(std::string_view count, std::string_view threshold) {
  return OIProgress(numbers::SuffixValue::Parse(count), threshold);
}

float OIProgress(const numbers::SuffixValue& count, std::string_view threshold) {
  return OIProgress(count, numbers::SuffixValue::Parse(threshold));
}

// The result is not clamped: 5 of 10 gives 0.5, and 1 or more means the threshold is reached,
// which is what AwardThresholdBelow tests.
float OIProgress(const numbers::SuffixValue& count, const numbers::SuffixValue& threshold) {
  // The fill is the quotient as its plain text reads back (7 digits), so
  // the "full" test sees what the text showed.
  numbers::SmallText plain;
  numbers::AppendGeneralFloat(plain, count.PlainQuotient(threshold));
  const numbers::PlainNumberPrefix read = numbers::ScanPlainNumber(plain.View());
  // Text that does not read as a number to its last character gives an empty bar.
  return read.length == plain.View().size() ? read.value : 0.0f;
}

// Counts under a thousand can carry a blank suffix, so zero may be shown either way.
bool ReadsZero(std::string_view count) { return count == "0" || count == "0 "; }

}  // namespace production

namespace {

int ReadInt(std::string_view text) { return state::LeadingInteger(text); }

}  // namespace

void ObjectBehaviour::MoreObj(std::string plusMoney) {
  CountAchievements(node().name(), plusMoney);
  GreenNumber(plusMoney, false);
  // Cleared so that AwardOwnThresholds counts only the thresholds this purchase passes.
  plusIO = 0;

  state::Store& s = store();
  s.setString(keys_.allCount, ForConvertNumbers::FormatMoney(plusMoney, s.viewString(keys_.allCount, "0")));
  // The count has to grow before the output, the bar and the threshold test below, which all read
  // count_.
  if (countObj != nullptr) SetCount(numbers::SuffixValue::Sum(numbers::SuffixValue::Parse(plusMoney), count_));
  if (Node* own = panel(); own != nullptr && own->button() != nullptr) own->button()->setInteractable(true);
  RecountOutput();
  if (Image* fill = oiFill()) fill->setFill(production::OIProgress(count_, s.viewString(keys_.forLevelOI)));

  // At level 1, also the default when none is stored, nothing is awarded and the threshold stays
  // put. The loop in AwardOwnThresholds catches up at the first purchase after that.
  if (s.getInt(state::keys::kLevelPlayer, 1) > 1 && count_.AtLeast(numbers::SuffixValue::Parse(s.viewString(keys_.forLevelOI))))
    AwardOwnThresholds();

  UnlockNext();
  IntroductionAfterPurchase();
}

void ObjectBehaviour::AwardOwnThresholds() {
  state::Store& s = store();
  std::string threshold = s.getString(keys_.forLevelOI);
  // One bulk purchase can pass several thresholds. With 150 units and the threshold at 10, it
  // passes 10 and 100: plusIO becomes 2, the threshold 1000, and in biome 3 the badge grows by 6.
  while (count_.AtLeast(numbers::SuffixValue::Parse(threshold))) {
    ++plusIO;
    threshold = ForConvertNumbers::ConvertNumbersFactor(threshold, "10");
    s.setString(keys_.forLevelOI, threshold);
  }
  if (blueRound != nullptr && !blueRound->activeSelf()) {
    RaiseTabBadges(1);
    blueRound->setActive(true);
  }
  int badge = 0;
  if (Label* number = badgeNumber()) {
    badge = ReadInt(number->text()) + biome_ * plusIO;
    number->setText(std::to_string(badge));
  }
  if (Image* fill = oiFill()) fill->setFill(production::OIProgress(count_, threshold));
  s.setInt(keys_.oi, badge);
}

// One threshold of the producer below per delivery.
void ObjectBehaviour::AwardThresholdBelow() {
  ObjectBehaviour* below = prevObject;
  if (below == nullptr) return;
  state::Store& s = store();
  Image* fill = below->oiFill();
  const float progress = production::OIProgress(below->countValue(), below->oiThreshold());
  if (fill != nullptr) fill->setFill(progress);
  // A count far above the threshold catches up over several deliveries: 5000 against 10 raises it
  // to 100, then 1000, then 10000, adding biome_ to the badge each time.
  if (progress < 1.0f) return;
  if (below->blueRound != nullptr) {
    if (!below->blueRound->activeSelf()) RaiseTabBadges(1);
    below->blueRound->setActive(true);
  }
  if (Label* number = below->badgeNumber()) number->setText(std::to_string(ReadInt(number->text()) + biome_));
  const std::string threshold = ForConvertNumbers::ConvertNumbersFactor(s.viewString(below->keys().forLevelOI), "10");
  s.setString(below->keys().forLevelOI, threshold);
  if (fill != nullptr) fill->setFill(production::OIProgress(below->countValue(), threshold));
}

// The threshold is written by this producer's own awards and by those of the producer above.
// Comparing the stored text catches both without parsing it at each delivery.
const numbers::SuffixValue& ObjectBehaviour::oiThreshold() {
  const std::string_view stored = store().viewString(keys_.forLevelOI);
  if (!thresholdRead_ || stored != thresholdText_) {
    thresholdText_.assign(stored);
    threshold_ = numbers::SuffixValue::Parse(stored);
    thresholdRead_ = true;
  }
  return threshold_;
}

void ObjectBehaviour::GetOI() {
  SetUpSound();
  // The amount must be read before the badge is reset to 0 further down.
  const int n = badgeNumber() != nullptr ? ReadInt(badgeNumber()->text()) : 0;
  state::Store& s = store();
  table_.wallet.Add(economy::Currency::OI, n);
  // The wallet already holds the full amount; the flying icons are only for show and are left out
  // when the producer is hidden.
  if (node().shown()) StartCoroutine(CreateFlyOI(n));

  s.setInt(keys_.oi, 0);
  s.setString(state::keys::kAllOIAllCount,
              ForConvertNumbers::FormatMoney(std::to_string(n), s.viewString(state::keys::kAllOIAllCount, "0")));

  if (blueRound != nullptr) blueRound->setActive(false);
  if (Label* number = badgeNumber()) number->setText("0");
  // Takes back the 1 added when this badge appeared.
  RaiseTabBadges(-1);
}

void ObjectBehaviour::RaiseTabBadges(int by) {
  SetOIButtons(table_.Tabs(biome_), by);
}

void ObjectBehaviour::SetOIButtons(std::vector<TabButton>& tempList, int tempNumber) {
  if (tempList.empty()) return;
  // The first tab's number stands for all of them, and each tab gets the same new text. From 1, a
  // change of -1 gives 0 and hides the badges.
  const int current = tempList.front().number != nullptr ? ReadInt(tempList.front().number->text()) : 0;
  const std::string shown = std::to_string(current + tempNumber);
  for (TabButton& tab : tempList) {
    if (tab.number != nullptr) tab.number->setText(shown);
    if (tab.badge != nullptr) tab.badge->setActive(shown != "0");
  }
}

// One icon is spawned per OI, a tenth of a second apart, so a badge of 6 takes about 0.6 seconds.
Sequence ObjectBehaviour::CreateFlyOI(int count) {
  for (int i = 0; i < count; ++i) {
    if (fly_oi != nullptr) {
      Random& random = *services().random;
      // With reduced motion the icons fade at the total instead of flying there.
      const bool still = all_oi != nullptr && presentation::ReducedMotion(services());
      // Flying icons start at the panel, or at the producer's own node if there is no panel.
      const Vec3 from = still ? scene().positionOf(all_oi->node())
                      : panel() != nullptr ? panel()->worldPosition() : node().worldPosition();
      const float angle = random.range(0.0f, 360.0f);
      Node* icon = GameObjectPool::Spawn(*fly_oi, from, Vec3{0, 0, still ? 0 : angle});
      if (icon != nullptr) {
        tempNumberMesh = icon;
        if (table_.effectLayer != nullptr) icon->setParent(table_.effectLayer, true);
        icon->setScale({0.3f, 0.3f, 1});
        Tweens& tweens = scene().tweens();
        const float spin = random.range(360.0f, 1440.0f);
        if (!still) {
          // Without a total label there is nowhere to fly, so the icon only spins where it
          // appeared.
          if (all_oi != nullptr) tweens.move(*icon, all_oi->node(), 1);
          tweens.punchRotation(*icon, Vec3{0, 0, spin}, 1, 1, 1);
        }
      }
    }
    // The pause is outside the icon check, so the sequence lasts as long even when no icon can be
    // made.
    co_await wait(0.1f);
  }
}

}  // namespace tt
