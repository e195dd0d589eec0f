// Buying units: the half-second check of what the player can afford, the
// press of the buy button and the subtraction of what it costs.

#include <cmath>

#include "numbers/ForConvertNumbers.h"
#include "numbers/GeneralFloat.h"
#include "numbers/PlainNumber.h"
#include "economy/SuffixTotal.h"
#include "platform/Localisation.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "production/CycleKeys.h"
#include "production/ObjectBehaviour.h"
#include "production/ProducerPictures.h"
#include "state/Flags.h"
#include "state/IntegerText.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt {
namespace {

// A missing label reads as 0, so a resource without a label counts as none held. The view borrows
// the label's text and must be used before that label is set again.
std::string_view TextOf(const Label* label) {
  return label != nullptr ? std::string_view(label->text()) : std::string_view("0");
}


// A whole number with optional blanks around it, as an integer parse takes it.
bool ReadsWholeNonZero(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  if (text.empty()) return false;
  bool nonZero = false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    nonZero = nonZero || c != '0';
  }
  return nonZero;
}

// A quantity as the buy label shows it: a count under a thousand carries the
// blank suffix ("17 "), which would double the blank before the name.
std::string_view ShownQuantity(std::string_view quantity) {
  while (!quantity.empty() && quantity.back() == ' ') quantity.remove_suffix(1);
  return quantity;
}

}  // namespace

// What the producer holds, from where each amount lives: the wallet for the
// biome's potato and the comrades, the producer below for its units. A lower
// target that is neither (a bare label) is read as it shows.
production::HeldValues ObjectBehaviour::holdings() const {
  const economy::Wallet& wallet = table_.wallet;
  production::HeldValues have;
  if (all_potato != nullptr) have.potato = wallet.PotatoValue(biome_);
  have.comrades = wallet.ComradesValue();
  if (lowerTargetIsProducer()) {
    have.previosly = prevObject->count_;
  } else if (all_previosly_obj != nullptr && all_previosly_obj == all_potato) {
    have.previosly = have.potato;
  } else if (all_previosly_obj != nullptr) {
    have.previosly = numbers::SuffixValue::Parse(all_previosly_obj->text());
  }
  return have;
}

void ObjectBehaviour::CheckMoneyButton() {
  state::Store& s = store();
  countCards = s.getInt(keys_.cardCount);
  if (promoteButton != nullptr) {
    const int level = s.getInt(keys_.level);
    const auto& copies = table_.copiesForLevelUp;
    const auto& crystals = table_.crystalForLevelUp;
    if (level >= 0 && static_cast<std::size_t>(level) < copies.size()) {
      const std::int64_t oi = table_.wallet.Balance(economy::Currency::OI);
      const bool crystalsEnough =
          static_cast<std::size_t>(level) < crystals.size() && oi >= crystals[static_cast<std::size_t>(level)];
      promoteButton->setActive(countCards >= copies[static_cast<std::size_t>(level)] && crystalsEnough);
      if (promoteCost != nullptr && static_cast<std::size_t>(level) < crystals.size())
        promoteCost->setText(std::to_string(crystals[static_cast<std::size_t>(level)]));
    } else {
      promoteButton->setActive(false);
    }
  }

  const production::UnitPrices& prices = effectivePrices();
  const production::PriceValues& priceValues = priceCache_.values;
  discountPotato = prices.potato;
  discountComrades = prices.comrades;
  discountPreviosly = prices.previosly;

  const production::HeldValues have = holdings();
  if (production::CanAffordOne(have, priceValues)) {
    // One at a time needs no count of what the holdings pay for.
    const std::string_view mode = s.viewString(production::cycleKeys().buyMode);
    buyForOneTime = mode == "x1" ? std::string("1")
                                 : production::ApplyBuyMode(production::AffordableQuantity(have, priceValues), mode);
    if (button_buy_text != nullptr) {
      // The label is made again only when what it shows changed.
      const std::string& language = services().localisation != nullptr ? services().localisation->language() : labelLanguage_;
      if (buyForOneTime != labelQuantity_ || language != labelLanguage_ || button_buy_text->text() != labelText_) {
        labelQuantity_ = buyForOneTime;
        labelLanguage_ = language;
        const BuyWords& words = buyWords();
        labelText_ = words.buy + " x" + std::string(ShownQuantity(buyForOneTime)) + " " + words.name;
        button_buy_text->setText(labelText_);
      }
    }
    // What the press spends follows from the prices and the quantity alone.
    if (!costFor_.valid || costFor_.quantity != buyForOneTime || costFor_.prices != priceCache_.stamp) {
      costFor_.parts = production::CostOf(prices, buyForOneTime);
      costFor_.quantity = buyForOneTime;
      costFor_.prices = priceCache_.stamp;
      costFor_.valid = true;
    }
    ShowCostLine(costFor_.parts, false);
    if (!isReadyBuy) {
      if (button_buy_sprite != nullptr) button_buy_sprite->setPicture(new_button_buy);
      isReadyBuy = true;
    }
  } else {
    if (isReadyBuy) {
      if (button_buy_sprite != nullptr) button_buy_sprite->setPicture(buy_off);
      if (button_buy_text != nullptr)
        button_buy_text->setText(buyWords().buy + " x1 " + buyWords().name);
      isReadyBuy = false;
    }
    ShowCostLine(production::MissingForOne(have, priceValues), true);
  }
}

const ObjectBehaviour::BuyWords& ObjectBehaviour::buyWords() {
  const Localisation* texts = services().localisation;
  const std::uint64_t revision = texts != nullptr ? texts->revision() : 0;
  BuyWords& w = buyWords_;
  if (!w.valid || w.texts != texts || w.revision != revision) {
    w.buy = localised("Localization.buy");
    w.name = localisedObjectName();
    w.texts = texts;
    w.revision = revision;
    w.valid = true;
  }
  return w;
}

// The line under the buy label: what the next press spends or, while one
// unit is out of reach, what is missing for it. Written only when it changed.
void ObjectBehaviour::ShowCostLine(const production::CostParts& parts, bool missing) {
  if (buyCost == nullptr) return;
  const std::string& language =
      services().localisation != nullptr ? services().localisation->language() : costLine_.language;
  CostLine& last = costLine_;
  if (last.valid && last.parts == parts && last.missing == missing && last.language == language) return;
  last = {parts, missing, language, true};
  if (Node* need = buyCost->child(0)) {
    need->setActive(missing);
    if (missing && need->label() != nullptr) need->label()->setText(localised("Localization.buy_need"));
  }
  const std::string* amounts[] = {&parts.previosly, &parts.potato, &parts.comrades};
  for (std::size_t i = 0; i < 3; ++i) {
    Node* part = buyCost->child(i + 1);
    if (part == nullptr) continue;
    part->setActive(!amounts[i]->empty());
    if (Node* amount = part->find("Amount"); amount != nullptr && amount->label() != nullptr)
      amount->label()->setText(*amounts[i]);
  }
}

// A purchase spends what other producers' buttons are worked out from (the
// biome's potato, the comrades, the count below): every running check looks
// again at once, so no button stays green until its next half-second turn.
void ObjectBehaviour::RefreshBuyButtons() {
  for (ObjectBehaviour* producer : table_.producers) {
    if (producer != nullptr && producer->node().shown()) producer->CheckMoneyButton();
  }
}

Sequence ObjectBehaviour::CheckButtons() {
  // Never ends by itself. The check comes before the wait, so the button is set as soon as the
  // sequence runs.
  while (true) {
    CheckMoneyButton();
    co_await wait(0.5f);
  }
}

// The quantity shown on the button was worked out at the last check; the
// resources may have been spent since (another producer bought, a price
// grew). The press buys no more than the labels pay for now.
std::string ObjectBehaviour::QuantityAtPress(const production::UnitPrices& prices) {
  const std::string affordable = production::ApplyBuyMode(
      production::AffordableQuantity(holdings(), production::ValuesOf(prices)), store().viewString(state::keys::kSpeedObject));
  return production::SmallerQuantity(affordable, buyForOneTime);
}

const production::UnitPrices& ObjectBehaviour::effectivePrices() {
  const int groupDiscount = cardBonus_.groupDiscount;
  const int allDiscount = cardBonus_.allDiscount;
  PriceCache& c = priceCache_;
  if (!c.valid || c.groupDiscount != groupDiscount || c.allDiscount != allDiscount || c.potato != cell_potato ||
      c.comrads != cell_comrads || c.previosly != cell_previosly) {
    c.prices = production::EffectivePrices(cell_potato, cell_comrads, cell_previosly, groupDiscount, allDiscount);
    c.values = production::ValuesOf(c.prices);
    ++c.stamp;
    c.potato = cell_potato;
    c.comrads = cell_comrads;
    c.previosly = cell_previosly;
    c.groupDiscount = groupDiscount;
    c.allDiscount = allDiscount;
    c.valid = true;
  }
  return c.prices;
}

void ObjectBehaviour::BuyObject() {
  SetUpSound(buy);
  state::Store& s = store();
  const production::UnitPrices prices = effectivePrices();
  ShowPrices(prices);

  if (production::CanAffordOne(holdings(), production::ValuesOf(prices))) {
    const std::string quantity = QuantityAtPress(prices);
    LessPotato(ForConvertNumbers::ConvertNumbersFactor(prices.potato, quantity));
    LessComrads(ForConvertNumbers::ConvertNumbersFactor(prices.comrades, quantity));
    if (prices.hasPreviosly()) LessObj(ForConvertNumbers::ConvertNumbersFactor(prices.previosly, quantity));
    MoreObj(quantity);
    if (prices.hasPreviosly() && prevObject != nullptr && prevObject->countObjInTime != nullptr) {
      if (ReadsWholeNonZero(prices.previosly)) {
        const std::string spent = ForConvertNumbers::ConvertNumbersFactor(
            prices.previosly, ForConvertNumbers::ConvertNumbersFactor(prevObject->countPrevioslyForOne, quantity));
        prevObject->SetOutput(numbers::SuffixValue::Sum(numbers::SuffixValue::Parse("-" + spent), prevObject->output()));
      }
      // Whatever the price reads as (a discount can make it "2.5 " or
      // "1.5K"), the producer below now delivers for the units it has left.
      prevObject->RecountOutput();
    }
    RefreshBuyButtons();
  } else if (cell_image != nullptr) {
    cell_image->setActive(true);
  }

  if (cellImageSequence_) StopCoroutine(cellImageSequence_);
  cellImageSequence_ = StartCoroutine(SetOffCellImage());

  if (introductionRuns() && !npcShown(5) && table_.producers.size() > 1) {
    ObjectBehaviour* first = table_.producers[0];
    ObjectBehaviour* second = table_.producers[1];
    if (first != nullptr && second != nullptr) {
      second->node().setActive(true);
      if (Node* cover = second->lockedCover()) cover->setActive(true);
      if (second->openPart != nullptr) second->openPart->setActive(false);
      second->ShowLockedCoverTexts(*first);
      s.setString(second->keys().isOpenFirst, state::kYes);
      openNPC(5);
    }
  }
}

void ObjectBehaviour::ShowPrices(const production::UnitPrices& prices) {
  const production::HeldValues have = holdings();
  auto fill = [&](int row, std::string_view price, const numbers::SuffixValue& held, const std::string* picture) {
    Node* line = priceRow(row);
    if (line == nullptr) return;
    for (const auto& child : line->children()) {
      if (Label* label = child->label()) {
        label->setText(std::string(price));
        SetUpColor(*label, held, price);
      } else if (Image* image = child->image(); image != nullptr && picture != nullptr) {
        image->setPicture(*picture);
      }
    }
  };
  // Each part of the price draws what it is paid in: units of the producer
  // below, the biome's potato, comrades.
  if (Node* lower = priceRow(0)) {
    lower->setActive(prices.hasPreviosly());
    if (prices.hasPreviosly()) {
      const std::string picture = production::OwnPicture(config_.number - 1);
      fill(0, prices.previosly, have.previosly, &picture);
    }
  }
  const std::string potatoPicture = production::PotatoPicture(config_.number);
  fill(1, prices.potato, have.potato, &potatoPicture);
  const std::string comradesPicture = production::kComradesPicture;
  fill(2, prices.comrades, have.comrades, &comradesPicture);
}

void ObjectBehaviour::SetUpColor(Label& label, std::string_view all, std::string_view cell) {
  label.setColour(ForConvertNumbers::IsMoney(all, cell) ? Colour::green() : Colour::red());
}

void ObjectBehaviour::SetUpColor(Label& label, const numbers::SuffixValue& all, std::string_view cell) {
  label.setColour(all.AtLeast(numbers::SuffixValue::Parse(cell)) ? Colour::green() : Colour::red());
}

Sequence ObjectBehaviour::SetOffCellImage() {
  co_await wait(1);
  if (cell_image != nullptr) cell_image->setActive(false);
}

void ObjectBehaviour::LessPotato(std::string minusPotato) {
  if (all_potato != nullptr) table_.wallet.SpendPotato(biome(), minusPotato);
}

// The wallet stores it at once: a quit before the next tick must not give them back.
void ObjectBehaviour::LessComrads(std::string minusComrads) { table_.wallet.SpendComrades(minusComrads); }

void ObjectBehaviour::LessObj(std::string minusObj) {
  if (lowerTargetIsProducer()) {
    prevObject->SetCount(economy::LeftAfterSpending(prevObject->count().Text(), minusObj));
  } else if (all_previosly_obj != nullptr) {
    table_.wallet.SpendPotato(biome(), minusObj);
  }
  RedNumber(minusObj, true);
  if (prevObject == nullptr) return;
  if (production::ReadsZero(TextOf(all_previosly_obj))) {
    if (Node* below = prevObject->panel(); below != nullptr && below->button() != nullptr)
      below->button()->setInteractable(false);
  }
  if (Image* fill = prevObject->oiFill())
    fill->setFill(production::OIProgress(prevObject->count(), store().viewString(prevObject->keys().forLevelOI)));
}

}  // namespace tt
