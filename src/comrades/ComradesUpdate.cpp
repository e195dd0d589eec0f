/*
 * Runs one biome's upgrade panel: its price, its gain, how many upgrades the resource covers, and
 * the purchase itself. Awake reads the biome's keys and state, then a coroutine recounts every
 * kCountPeriod seconds and refreshes the bar, button and alarm badges. A purchase updates the
 * store, resource, rate and badges at once, without waiting for that count. plusAlarmTemp links
 * the two: it is this panel's share of the badge numbers, so whatever changes a badge must change
 * it too.
 */
#include "comrades/ComradesUpdate.h"

#include <optional>

#include "comrades/ComradesRate.h"
#include "economy/Wallet.h"
#include "numbers/ForConvertNumbers.h"
#include "numbers/PlainNumber.h"
#include "numbers/SuffixTable.h"
#include "numbers/SuffixValue.h"
#include "platform/Scene.h"
#include "state/Flags.h"
#include "state/IntegerText.h"
#include "state/Keys.h"

namespace tt {

namespace keys = state::keys;
using F = ForConvertNumbers;

namespace {

// On unreadable text `out` keeps its value, so callers set their fallback beforehand.
bool readInt(std::string_view text, int& out) {
  const std::optional<int> read = state::ReadInteger(text);
  if (read) out = *read;
  return read.has_value();
}

// Get fetches the same kind of part from the copied node; a part whose node has no copy keeps
// pointing to the original.
template <class P, P* (Node::*Get)() const>
void remapPart(P*& part, const NodeMap& map) {
  if (!part) return;
  if (Node* copy = map(&part->node())) part = (copy->*Get)();
}

// The badge label sits inside the mark, so it is the label's parent that is shown or hidden.
void showMark(Label& badge, bool shown) {
  if (Node* mark = badge.node().parent()) mark->setActive(shown);
}

}  // namespace

std::string ComradesUpdate::cost() const {
  return services().store->getString(cellKey_, kFirstCost);
}

void ComradesUpdate::ShowUpgradeButton(bool affordable) {
  if (!upgradeButton) return;
  const bool open = biomeOpen_;
  const ButtonLook look = !open ? ButtonLook::Closed : affordable ? ButtonLook::Pressable : ButtonLook::Unaffordable;
  // The count calls this every period; an unchanged look leaves the picture and button untouched.
  if (look == shownLook_) return;
  shownLook_ = look;
  if (Image* image = upgradeButton->image())
    image->setPicture(std::string(look == ButtonLook::Pressable ? kPressable : kNotPressable));
  // An unaffordable button looks like a closed one but still takes presses, which is why
  // LevelUpComrades checks the price itself.
  if (Button* button = upgradeButton->button()) button->setInteractable(open);
}

void ComradesUpdate::Awake() {
  // The builder sets the biome after construction; the count reuses the keys.
  cellKey_ = keys::comradesCell(biom_comrades);
  cellTempKey_ = keys::comradesCellTemp(biom_comrades);
  currentBiomKey_ = keys::currentBiom(biom_comrades);
  state::Store& store = *services().store;
  // Biome 1 is open from the start; the others once bought.
  biomeOpen_ = biom_comrades == 1 || state::isSet(store.viewString(keys::openBiom(biom_comrades)));
  // Writing the first cost puts a real entry in the store for whatever reads the key without
  // cost()'s fallback.
  if (state::isUnsetText(store.viewString(cellKey_))) {
    store.setString(cellKey_, kFirstCost);
  }
  if (comradesUpdateCell) comradesUpdateCell->setText(cost());
  SetUpComrades();
}

// The coroutine counts before its first wait, so the badge and button are right from the start.
void ComradesUpdate::Start() { StartCoroutine(AffordabilityCount()); }

void ComradesUpdate::remapReferences(const NodeMap& map) {
  remapPart<Image, &Node::image>(percentLevel, map);
  remapPart<Label, &Node::label>(currentBiom, map);
  remapPart<Label, &Node::label>(allComradesSec, map);
  remapPart<Label, &Node::label>(comradesUpdateCell, map);
  map.remap(upgradeButton);
  for (Label*& badge : allComradesAlarm) remapPart<Label, &Node::label>(badge, map);
}

// Shows the new gain and rate but does not save the rate; LevelUpComrades calls SaveRate
// afterwards.
void ComradesUpdate::SetUpComrades() {
  const state::Store& store = *services().store;
  const Localisation* localisation = services().localisation;
  comr_6 = comrades::GainPerUpgrade(store, biom_comrades);
  if (allComradesSec) allComradesSec->setText(comrades::PerSecondText(comr_6, localisation));
  const comrades::RateSums sums = comrades::ComputeRate(store);
  comr_1 = sums.comr_1;
  comr_2 = sums.comr_2;
  comr_3 = sums.comr_3;
  comr_4 = sums.comr_4;
  comr_5 = sums.comr_5;
  if (owner) owner->ShowRate(sums.rate);
}

Sequence ComradesUpdate::AffordabilityCount() {
  while (true) {
    CountAffordable();
    co_await wait(kCountPeriod);
  }
}

// Returns false when the resource label is missing or a badge cannot be read; in the second case
// the bar, button and scratch entries are already updated.
bool ComradesUpdate::CountAffordable() {
  if (!currentBiom) return false;
  state::Store& store = *services().store;
  const std::string price = cost();
  if (percentLevel) {
    // The bar shows resource divided by price: 5 against a price of 20 fills a quarter.
    const std::string ratio = F::ConvertNumbersDivision(currentBiom->text(), price, true, true, false);
    percentLevel->setFill(numbers::ScanPlainNumber(ratio).value);
  }

  plusAlarm = 0;
  // The count runs on numbers (FormatMoney("-" + cost, resource) is
  // resource.Minus(cost), ConvertNumbersFactor is Times), and only what is
  // kept is written as text.
  const std::vector<numbers::SuffixValue>& costs = costLadder(price);
  numbers::SuffixValue resource = numbers::SuffixValue::Parse(currentBiom->text());
  // Each next upgrade costs a thousand times more; the cap ends the count
  // even for a cost that reads as zero. A closed biome's button takes no
  // press, so its resource (a card bought for one of its producers makes
  // some) counts no upgrade on the badge. A rest below zero (its text begins
  // with "-") ends the count.
  for (int step = 0; biomeOpen_ && step <= numbers::kSuffixCount; ++step) {
    const numbers::SuffixValue rest = resource.Minus(costs[static_cast<std::size_t>(step)]);
    if (rest.mantissa() < 0.0f) break;
    ++plusAlarm;
    resource = rest;
  }
  const bool costMoved = plusAlarm > 0;
  // With nothing affordable the label's own text is kept, not a rewritten form of it.
  const std::string resourceText = costMoved ? resource.Text() : currentBiom->text();
  // The scratch entries hold where the count ended: what is left and the
  // next cost. Nothing reads them during the count, so they are written once.
  store.setString(cellTempKey_, costMoved ? costs[static_cast<std::size_t>(plusAlarm)].Text() : price);
  store.setString(currentBiomKey_, resourceText);
  ShowUpgradeButton(plusAlarm > 0);

  // All badges are read before one is written. If a badge is unreadable, none changes and
  // plusAlarmTemp stays, so the numbers still hold this panel's old share.
  std::vector<int> numbers;
  numbers.reserve(allComradesAlarm.size());
  for (Label* badge : allComradesAlarm) {
    int number = 0;
    if (!badge || !readInt(badge->text(), number)) return false;
    // Swaps this panel's old share for the new one and leaves the rest of the number alone: a
    // badge at 5 with an old share of 2 and a new one of 3 becomes 6.
    numbers.push_back(number - plusAlarmTemp + plusAlarm);
  }
  for (std::size_t i = 0; i < allComradesAlarm.size(); ++i) {
    Label& badge = *allComradesAlarm[i];
    badge.setText(std::to_string(numbers[i]));
    showMark(badge, badge.text() != "0");
  }
  plusAlarmTemp = plusAlarm;
  return true;
}

// Rebuilt only when the price text changes; the returned reference shows the new ladder after such
// a rebuild. ladderRead_ marks the first use, when an empty price would otherwise match the empty
// ladderPrice_.
const std::vector<numbers::SuffixValue>& ComradesUpdate::costLadder(const std::string& price) {
  if (!ladderRead_ || price != ladderPrice_) {
    static const numbers::SuffixValue kFactor = numbers::SuffixValue::Parse(kCostFactor);
    ladder_.clear();
    ladder_.push_back(numbers::SuffixValue::Parse(price));
    // The ladder gets kSuffixCount + 2 entries: the count can try kSuffixCount + 1 of them, and
    // the one after the last bought is still needed as the next cost.
    for (int step = 0; step <= numbers::kSuffixCount; ++step) ladder_.push_back(ladder_.back().Times(kFactor));
    ladderPrice_ = price;
    ladderRead_ = true;
  }
  return ladder_;
}

void ComradesUpdate::LevelUpComrades() {
  if (!currentBiom) return;
  state::Store& store = *services().store;
  const std::string price = cost();
  if (!F::IsMoney(currentBiom->text(), price)) return;

  // Pairs with the badges' minus one below. A badge at 5 with a share of 2 becomes 4 with a share
  // of 1, so a next count of 1 leaves it at 4.
  --plusAlarmTemp;
  const std::string countKey = keys::comradesAllCount(biom_comrades);
  const std::string_view bought = store.viewString(countKey);
  int upgrades = 0;
  // A missing or unreadable count starts again from 0, so this purchase is stored as 1.
  if (state::isUnsetText(bought) || !readInt(bought, upgrades)) upgrades = 0;
  store.setString(countKey, std::to_string(upgrades + 1));

  // Subtraction is adding the negated price; the check above ensures the price is covered.
  const std::string left = F::FormatMoney("-" + price, currentBiom->text());
  if (wallet != nullptr) {
    // The button check further down reads currentBiom again, so the label must show the remainder
    // by then.
    wallet->SetPotato(biom_comrades, left);
  } else {
    currentBiom->setText(left);
  }
  // The stored rate grows by the biome's number: an upgrade in biome 3 takes 6 to 9. This must
  // precede SetUpComrades, which reads it.
  store.setInt(keys::comrades(biom_comrades), store.getInt(keys::comrades(biom_comrades)) + biom_comrades);
  store.setString(cellKey_, F::ConvertNumbersFactor(price, kCostFactor));

  SetUpComrades();
  // Must follow SetUpComrades, because SaveRate stores the text that ShowRate has just built.
  if (owner) owner->SaveRate();

  for (Label* badge : allComradesAlarm) {
    int number = 0;
    if (!badge || !readInt(badge->text(), number)) continue;
    badge->setText(std::to_string(number - 1));
    if (badge->text() == "0") showMark(*badge, false);
  }

  // Only a purchase made with step 21 stored and step 22 not yet stored ends the introduction
  // here.
  if (host_->IntroductionRuns() && !state::isSet(store.viewString(keys::npc(22))) &&
      state::isSet(store.viewString(keys::npc(21)))) {
    host_->OpenNPC(22, 0);
    store.setString(keys::kLearnEnd, state::kYes);
    host_->RevealCardsAndShopButtons();
  }

  if (comradesUpdateCell) comradesUpdateCell->setText(cost());
  // The look follows the purchase at once, not at the next count.
  ShowUpgradeButton(F::IsMoney(currentBiom->text(), cost()));

  if (owner && owner->view.rate) {
    // The flying icon carries what one upgrade adds with the card factors, not the whole rate.
    const long long gain = comrades::GainPerUpgradeWhole(store, biom_comrades);
    host_->FlyComrades(node(), owner->view.rate->node(), std::to_string(gain));
  }
}

void ComradesUpdate::BiomeBought() {
  // The flag is set before the look is worked out, since a closed biome would keep the button
  // closed.
  biomeOpen_ = true;
  if (currentBiom) ShowUpgradeButton(F::IsMoney(currentBiom->text(), cost()));
}

void ComradesUpdate::ResetAfterLevel() {
  services().store->setString(cellKey_, kFirstCost);
  if (comradesUpdateCell) comradesUpdateCell->setText(cost());
  SetUpComrades();
  for (Label* badge : allComradesAlarm) {
    // Only the marks are hidden; the numbers and plusAlarmTemp stay matched, so the next count
    // corrects them and decides whether the marks return.
    if (badge) showMark(*badge, false);
  }
}

void ComradesUpdate::RegisterCommands(Commands& commands) {
  commands.add("ComradesUpdate.LevelUpComrades", &ComradesUpdate::LevelUpComrades);
  commands.add("ComradesUpdate.SetUpComrades", &ComradesUpdate::SetUpComrades);
  // Labels are handed out as their nodes, with nullptr for one that was not set.
  commands.addField<ComradesUpdate>("ComradesUpdate.comradesUpdateCell", [](ComradesUpdate& c) -> Node* {
    return c.comradesUpdateCell ? &c.comradesUpdateCell->node() : nullptr;
  });
  commands.addField<ComradesUpdate>("ComradesUpdate.allComradesSec", [](ComradesUpdate& c) -> Node* {
    return c.allComradesSec ? &c.allComradesSec->node() : nullptr;
  });
  commands.addField<ComradesUpdate>("ComradesUpdate.plusAlarm", [](ComradesUpdate& c) { return c.plusAlarm; });
}

}  // namespace tt
