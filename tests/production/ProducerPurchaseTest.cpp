// Buying units: the half-second check and its button, the press with its
// price panel, the subtraction of the costs, a press after the resources were
// spent elsewhere, and opening the next producer.

#include <gtest/gtest.h>

#include <ostream>

#include "ProductionFixture.h"

namespace tt::testing {
namespace {

using state::keys::allCount;
using state::keys::isOpen;
using state::keys::isOpenFirst;

// Drives producers through load, check and press, then compares exact label texts, pictures and
// stored values. The tests name the open producers first, load() then builds the scene from that,
// and holdings and price overrides follow. CheckMoneyButton() leaves a quantity and discounted
// prices in the producer; a press starts from that quantity but is held to what the labels can pay
// for at that moment. card1() runs these steps for Card_1 with round prices, so most expected
// numbers can be worked out by hand.
class ProducerPurchaseTest : public ProductionTest {
 protected:
  // Card_1 (no lower-unit price) costing 30 potato and 2 comrades a unit.
  ObjectBehaviour& card1(std::string_view potatoHeld, std::string_view mode = "MAX") {
    // The order matters: openAtLoad() only prepares what load() will read, the prices are set on
    // the component load() made, and the mode must be stored before the check that uses it.
    // Calling the check directly spares the tests a half-second wait.
    openAtLoad("Card_1", "1");
    load();
    ObjectBehaviour& p = producer(1);
    p.cell_potato = "30";
    p.cell_comrads = "2";
    setPotato(1, std::string(potatoHeld));
    setComrades("1M");
    store().setString(state::keys::kSpeedObject, mode);
    p.CheckMoneyButton();
    return p;
  }
  // Rows are 0 for units of the producer below, 1 for potato and 2 for comrades. The results of
  // find() and label() are used without a null test, so the row must have a "Price" child with a
  // label.
  Label& priceLabel(ObjectBehaviour& p, int row) { return *p.priceRow(row)->find("Price")->label(); }
};

// Expected texts are compared character for character. A worked-out quantity or count ends in a
// space ("50 ", "51 "), mode x1 keeps a plain "1", and the button label drops the space: "Buy x50
// Seed Potato".
struct ModeCase {
  const char* mode;
  const char* quantity;
  const char* label;
  const char* count;       // after the press, from one unit
  const char* potatoLeft;  // of 1.5K at 30 a unit
  const char* pictureAfter;  // at once after the press
};
// GoogleTest finds this operator through the namespace of the struct and names a failing case by
// its mode; without it the parameter would be printed as raw bytes.
std::ostream& operator<<(std::ostream& out, const ModeCase& c) { return out << c.mode; }


// WithParamInterface is added to the fixture instead of using TestWithParam, because
// ProducerPurchaseTest already derives from testing::Test and TestWithParam would bring in a
// second copy of that base.
class BuyModeTest : public ProducerPurchaseTest, public ::testing::WithParamInterface<ModeCase> {};

// 1.5K potato at 30 a unit pays for 50 units, and the 1M comrades at 2 a unit never limit it. 10%
// of 50 is 5 units: they cost 150, which leaves 1.35K and takes the count from 1 to 6.
TEST_P(BuyModeTest, TheCheckShowsTheQuantityOfTheModeAndThePressBuysIt) {
  ObjectBehaviour& p = card1("1.5K", GetParam().mode);
  EXPECT_EQ(p.buyForOneTime, GetParam().quantity);
  EXPECT_EQ(p.button_buy_text->text(), GetParam().label);
  EXPECT_TRUE(p.isReadyBuy);
  EXPECT_EQ(p.button_buy_sprite->picture(), "Buy_on");

  ASSERT_TRUE(tap(*p.button_buy));
  EXPECT_EQ(p.countObj->text(), GetParam().count);
  EXPECT_EQ(store().getString(allCount("Card_1")), GetParam().count);
  EXPECT_EQ(potato(1).text(), GetParam().potatoLeft);
  // Only MAX spends down to 0 and turns the button off. The other modes leave at least 750 potato,
  // enough for another unit, so their button has to stay on.
  EXPECT_EQ(p.button_buy_sprite->picture(), GetParam().pictureAfter);  // not half a second later
}

INSTANTIATE_TEST_SUITE_P(Cases, BuyModeTest,
                         ::testing::Values(ModeCase{"MAX", "50 ", "Buy x50 Seed Potato", "51 ", "0", "Buy_off"},
                                           ModeCase{"10%", "5 ", "Buy x5 Seed Potato", "6 ", "1.35K", "Buy_on"},
                                           ModeCase{"50%", "25 ", "Buy x25 Seed Potato", "26 ", "750", "Buy_on"},
                                           ModeCase{"x1", "1", "Buy x1 Seed Potato", "2 ", "1.47K", "Buy_on"}));

// The line under the buy label: what the next press spends, each part with
// its picture, or, while one unit is out of reach, only what is missing.
struct CostLineCase {
  // The number also decides the set-up: 1 and 11 are first in their biome and have no producer
  // below, so belowHeld and below are empty for them.
  int number;
  const char* potatoHeld;
  const char* comradesHeld;
  const char* belowHeld;  // units of the producer below
  bool missing;           // the "need" word shows
  const char* below;      // "" when that part is hidden
  const char* potato;
  const char* comrades;
};
std::ostream& operator<<(std::ostream& out, const CostLineCase& c) {
  return out << "Card_" << c.number << " with " << c.potatoHeld;
}

class CostLineTest : public ProducerPurchaseTest, public ::testing::WithParamInterface<CostLineCase> {};

// Prices: 30 potato and 2 comrades a unit, and 10 units below for the others.
TEST_P(CostLineTest, TheButtonTellsTheCostOrTheShortfall) {
  const CostLineCase& c = GetParam();
  // Producers come in tens per biome, so a remainder of 1 marks the first of a biome. The others
  // need the producer below opened with the units that will pay for them, and this has to happen
  // before load().
  if (c.number % 10 != 1) openAtLoad("Card_" + std::to_string(c.number - 1), c.belowHeld);
  openAtLoad("Card_" + std::to_string(c.number), "1");
  load();
  store().setString(state::keys::kSpeedObject, "MAX");
  ObjectBehaviour& p = producer(c.number);
  p.cell_potato = "30";
  p.cell_comrads = "2";
  if (c.number % 10 != 1) p.cell_previosly = "10";
  setPotato(p.biome(), c.potatoHeld);
  setComrades(c.comradesHeld);
  p.CheckMoneyButton();

  Node& line = *p.button_buy->find("Buy_cost");
  // Gives empty text for an inactive part, so one comparison covers both whether the part shows
  // and which amount it carries.
  auto part = [&](const char* name) -> std::string {
    Node& n = *line.find(name);
    return n.activeSelf() ? n.find("Amount")->label()->text() : std::string();
  };
  EXPECT_EQ(line.find("Buy_need")->activeSelf(), c.missing);
  if (c.missing) EXPECT_EQ(line.find("Buy_need")->label()->text(), "Need");
  EXPECT_EQ(part("Cost_previosly"), c.below);
  EXPECT_EQ(part("Cost_potato"), c.potato);
  EXPECT_EQ(part("Cost_comrades"), c.comrades);
  // The pictures are compared whether or not the part is showing, so a hidden part must carry the
  // right picture too. The potato picture has to match the one in the price panel.
  EXPECT_EQ(line.findPath("Cost_potato/Picture")->image()->picture(), p.priceRow(1)->find("Picture")->image()->picture());
  if (c.number % 10 != 1)
    EXPECT_EQ(line.findPath("Cost_previosly/Picture")->image()->picture(), producer(c.number - 1).img_object->picture());
}

// With something missing, each part is the price of one unit minus what is held: 30 - 12 = 18
// potato, 10 - 3 = 7 units below. Otherwise it is price times quantity: 300 potato would pay for
// 10 units but 40 units below for just 4, giving 40, 120 and 8. A part that is already covered is
// hidden in the shortfall.
INSTANTIATE_TEST_SUITE_P(
    Cases, CostLineTest,
    ::testing::Values(CostLineCase{1, "1.5K", "1M", "", false, "", "1.5K", "100"},   // MAX buys 50
                      CostLineCase{1, "12", "1M", "", true, "", "18", ""},
                      CostLineCase{1, "12.5", "1", "", true, "", "18", "1"},         // rounded up
                      CostLineCase{2, "300", "1M", "40", false, "40", "120", "8"},  // the units below limit it to 4
                      CostLineCase{2, "300", "1M", "3", true, "7", "", ""},
                      CostLineCase{12, "10", "1", "1", true, "9", "20", "1"}));

// The same Amount label changes meaning with the holdings. It reads 30 - 12 = 18 and 30 - 20 = 10
// while one unit is out of reach, then 60 as the cost of two units. The "need" word is what tells
// the two apart.
TEST_F(ProducerPurchaseTest, TheShortfallFollowsTheHoldingsAtTheNextCheck) {
  ObjectBehaviour& p = card1("12");
  Label& potatoMissing = *p.button_buy->findPath("Buy_cost/Cost_potato/Amount")->label();
  EXPECT_EQ(potatoMissing.text(), "18");
  setPotato(1, "20");
  // A little more than the half-second period, so at least one check has run whatever phase the
  // timer was in.
  seconds(0.55);
  EXPECT_EQ(potatoMissing.text(), "10");
  setPotato(1, "60");
  seconds(0.55);
  EXPECT_FALSE(p.button_buy->findPath("Buy_cost/Buy_need")->activeSelf());
  EXPECT_EQ(potatoMissing.text(), "60");  // MAX: two units
  ASSERT_TRUE(game.services().localisation.setLanguage("Russian"));
  setPotato(1, "12");
  seconds(0.55);
  // The word follows the language at the next check, without reloading the scene.
  EXPECT_EQ(p.button_buy->findPath("Buy_cost/Buy_need")->label()->text(), "Не хватает");
}

// The press of one producer spends what another's button was worked out
// from: that button follows at once too.
TEST_F(ProducerPurchaseTest, APurchaseGreysTheOtherButtonsItLeftUnaffordable) {
  // Card_2 has to be opened before card1(), because card1() calls load().
  openAtLoad("Card_2", "1");
  ObjectBehaviour& first = card1("30", "x1");
  ObjectBehaviour& second = producer(2);
  // At 20 potato and no lower units, Card_2 is affordable with the 30 held. Card_1 then spends all
  // 30. No time passes between the press and the last expectations, so a button updated just by
  // the periodic check would still read Buy_on.
  second.cell_potato = "20";
  second.cell_previosly = "0";
  second.CheckMoneyButton();
  ASSERT_EQ(second.button_buy_sprite->picture(), "Buy_on");
  ASSERT_TRUE(tap(*first.button_buy));
  EXPECT_EQ(potato(1).text(), "0");
  EXPECT_EQ(first.button_buy_sprite->picture(), "Buy_off");
  EXPECT_EQ(second.button_buy_sprite->picture(), "Buy_off");
}

// The buy label needs the accusative after its verb, while localisedName() stays in the
// nominative; localisedObjectName() gives the accusative by itself. The check must run after the
// language change, since it is what rebuilds the label.
TEST_F(ProducerPurchaseTest, TheRussianLabelsTakeTheNameInTheFormTheirVerbNeeds) {
  ObjectBehaviour& p = card1("90", "MAX");
  ASSERT_TRUE(game.services().localisation.setLanguage("Russian"));
  p.CheckMoneyButton();
  EXPECT_EQ(p.button_buy_text->text(), "Купить x3 Семенную картошку");
  EXPECT_EQ(p.localisedName(), "Семенная картошка");
  EXPECT_EQ(producer(4).localisedObjectName(), "Фермера");
}

// 150 potato pays for 5 units and 10% of that is 0.5, which is raised to 1 as long as one unit is
// affordable. The press then costs 30 and leaves 120.
TEST_F(ProducerPurchaseTest, FiveAffordableAtTenPercentIsOneUnit) {
  ObjectBehaviour& p = card1("150", "10%");
  EXPECT_EQ(p.buyForOneTime, "1 ");
  ASSERT_TRUE(tap(*p.button_buy));
  EXPECT_EQ(p.countObj->text(), "2 ");
  EXPECT_EQ(potato(1).text(), "120");
}

// With nothing affordable the label still offers x1 while the picture is off. After 90 potato
// arrives, the next check has to change all three together: the flag, the picture and the
// quantity, 90 / 30 = 3.
TEST_F(ProducerPurchaseTest, TheButtonSwitchesOnlyWhenAffordabilityChanges) {
  ObjectBehaviour& p = card1("10");
  EXPECT_FALSE(p.isReadyBuy);
  EXPECT_EQ(p.button_buy_sprite->picture(), "Buy_off");
  EXPECT_EQ(p.button_buy_text->text(), "Buy x1 Seed Potato");
  setPotato(1, "90");
  seconds(0.55);  // the check runs every half second
  EXPECT_TRUE(p.isReadyBuy);
  EXPECT_EQ(p.button_buy_sprite->picture(), "Buy_on");
  EXPECT_EQ(p.button_buy_text->text(), "Buy x3 Seed Potato");
}

TEST_F(ProducerPurchaseTest, DiscountsDivideThePrices) {
  store().setInt(state::keys::groupComrades("Cards_1"), 1);
  store().setInt(state::keys::groupDiscount("Cards_1"), 3);
  store().setInt(state::keys::kCardsAllDiscount, 2);
  ObjectBehaviour& p = card1("1.5K");
  EXPECT_EQ(p.discountPotato, "5 ");
  EXPECT_EQ(p.buyForOneTime, "300 ");
}

// A subtraction stops at zero and never shows a negative amount, for potato (1.5K - 2K) and
// comrades (5 - 5.5) alike.
TEST_F(ProducerPurchaseTest, SpendingMoreThanTheLabelHoldsLeavesZero) {
  ObjectBehaviour& p = card1("1.5K");
  p.LessPotato("2K");
  EXPECT_EQ(potato(1).text(), "0");
  setComrades("5");
  p.LessComrads("5.5");
  EXPECT_EQ(comrades().text(), "0");
}

// Once the result falls below a thousand it has no suffix, and the label shows whole units. From
// the 500 shown, 498.5 is a half again and goes to the even 498; rounding halves up would show
// 499. With a suffix the fraction stays, as in 1.5M.
TEST_F(ProducerPurchaseTest, ASubtractionLeavingABlankSuffixShowsAWholeNumber) {
  ObjectBehaviour& p = card1("1.5K");
  p.LessPotato("1K");
  EXPECT_EQ(potato(1).text(), "500");
  p.LessPotato("0.5");
  EXPECT_EQ(potato(1).text(), "500");  // 499.5 rounds half to even
  p.LessPotato("1.5");
  EXPECT_EQ(potato(1).text(), "498");
  setPotato(1, "2.5M");
  p.LessPotato("1M");
  EXPECT_EQ(potato(1).text(), "1.5M");
}

// A press that can't be paid opens the panel, which is why Card_1 starts with 0 potato. Each row
// is coloured on its own: red where the holding is below the price of one unit, green where it
// covers it, so one panel can show both.
TEST_F(ProducerPurchaseTest, ThePricePanelHidesTheLowerRowWithoutALowerPrice) {
  openAtLoad("Card_2", "1");
  ObjectBehaviour& first = card1("0");
  ASSERT_TRUE(tap(*first.button_buy));
  EXPECT_TRUE(first.cell_image->activeSelf());
  EXPECT_FALSE(first.priceRow(0)->activeSelf());
  EXPECT_EQ(priceLabel(first, 1).text(), "30 ");
  EXPECT_EQ(priceLabel(first, 1).colour(), Colour::red());
  EXPECT_EQ(priceLabel(first, 2).text(), "2 ");
  EXPECT_EQ(priceLabel(first, 2).colour(), Colour::green());
  EXPECT_EQ(first.priceRow(1)->find("Picture")->image()->picture(), "Potato_1");

  ObjectBehaviour& second = producer(2);
  ASSERT_TRUE(tap(*second.button_buy));
  EXPECT_TRUE(second.priceRow(0)->activeSelf());
  EXPECT_EQ(priceLabel(second, 0).text(), "10 ");
  EXPECT_EQ(priceLabel(second, 0).colour(), Colour::red());  // one unit of Card_1 held
  EXPECT_EQ(second.priceRow(0)->find("Picture")->image()->picture(), "Icon_1_1");  // a unit of Card_1
}

// Each part of a price draws what it is paid in; units of the producer below
// never look like the biome's potato, even for the second of a biome.
TEST_F(ProducerPurchaseTest, EachPartOfThePriceDrawsWhatItIsPaidIn) {
  struct Case {
    int number;
    const char* below;  // "" for a biome's first producer
    const char* potato;
  };
  // Icon names carry the position within the biome and then the biome, so below Card_12 is
  // Icon_1_2 and below Card_20 is Icon_9_2. The cases cover the first, second, a middle and the
  // last producer of a biome.
  const Case cases[] = {{1, "", "Potato_1"}, {2, "Icon_1_1", "Potato_1"}, {5, "Icon_4_1", "Potato_1"},
                        {11, "", "Potato_2"}, {12, "Icon_1_2", "Potato_2"}, {20, "Icon_9_2", "Potato_2"}};
  for (const Case& c : cases) {
    // Card_1 and Card_11 are opened twice, as cases of their own and as the producer below the
    // next one. Both calls give the same single unit, so the order of the cases doesn't matter.
    if (c.number % 10 != 1) openAtLoad("Card_" + std::to_string(c.number - 1), "1");
    openAtLoad("Card_" + std::to_string(c.number), "1");
  }
  load();
  auto picture = [](ObjectBehaviour& p, int row) { return p.priceRow(row)->find("Picture")->image()->picture(); };
  for (const Case& c : cases) {
    SCOPED_TRACE("Card_" + std::to_string(c.number));
    ObjectBehaviour& p = producer(c.number);
    p.BuyObject();
    EXPECT_EQ(p.priceRow(0)->activeSelf(), *c.below != '\0');
    if (*c.below != '\0') {
      EXPECT_EQ(picture(p, 0), c.below);
      EXPECT_EQ(picture(p, 0), producer(c.number - 1).img_object->picture());
    }
    EXPECT_EQ(picture(p, 1), c.potato);
    EXPECT_EQ(picture(p, 2), "Comrades");
  }
}

// The second press, at 0.6 s, restarts the one-second delay. The panel is therefore still up at
// 1.2 s and gone at 1.7 s, which is 1.1 s after that press.
TEST_F(ProducerPurchaseTest, AFailedPressShowsThePanelUntilASecondAfterTheLastPress) {
  ObjectBehaviour& p = card1("0");
  ASSERT_TRUE(tap(*p.button_buy));
  EXPECT_TRUE(p.cell_image->activeSelf());
  EXPECT_EQ(p.countObj->text(), "1");
  seconds(0.6);
  ASSERT_TRUE(tap(*p.button_buy));
  seconds(0.6);
  EXPECT_TRUE(p.cell_image->activeSelf());  // 1.2 s after the first press
  seconds(0.5);
  EXPECT_FALSE(p.cell_image->activeSelf());
}

// The scarcest resource sets the quantity: 25 units below at 10 each allow 2. The table prices
// apply here, 300 potato and 3 comrades a unit, so 2 units leave 400 potato, 994 comrades and 5
// units below. The output below must be worked out again from those 5, not the 25 it had.
TEST_F(ProducerPurchaseTest, BuyingWithLowerUnitsSpendsThemAndResetsTheOutputBelow) {
  openAtLoad("Card_2", "1");
  openAtLoad("Card_1", "25");
  load();
  setPotato(1, "1K");
  setComrades("1K");
  store().setString(state::keys::kSpeedObject, "MAX");
  ObjectBehaviour& card2 = producer(2);
  card2.CheckMoneyButton();
  EXPECT_EQ(card2.buyForOneTime, "2 ");  // 25 of Card_1 at 10 a unit; 1K potato pays for 3
  ASSERT_TRUE(tap(*card2.button_buy));
  EXPECT_EQ(card2.countObj->text(), "3 ");
  EXPECT_EQ(producer(1).countObj->text(), "5");
  EXPECT_EQ(potato(1).text(), "400");
  EXPECT_EQ(comrades().text(), "994");
  EXPECT_EQ(producer(1).countObjInTime->text(), "5 ");  // 5 units × yield 1
  ASSERT_NE(card2.tempNumberMesh, nullptr);
}

// Regression: with a lower-unit price that a discount made a fraction, the
// producer below kept delivering for the units the purchase had taken.
TEST_F(ProducerPurchaseTest, AFractionalLowerUnitPriceAlsoResetsTheOutputBelow) {
  openAtLoad("Card_2", "1");
  openAtLoad("Card_1", "25");
  // Card_2 belongs to Cards_1, so its lower-unit price becomes 10 / (4 * 1) = 2.5. The 25 units
  // held then pay for exactly 10, leaving none below, and the 1M of potato and comrades keeps the
  // other prices from limiting it.
  store().setInt(state::keys::groupComrades("Cards_1"), 1);
  store().setInt(state::keys::groupDiscount("Cards_1"), 4);
  store().setInt(state::keys::kCardsAllDiscount, 1);
  load();
  setPotato(1, "1M");
  setComrades("1M");
  store().setString(state::keys::kSpeedObject, "MAX");
  ObjectBehaviour& card2 = producer(2);
  card2.CheckMoneyButton();
  ASSERT_EQ(card2.discountPreviosly, "2.5 ");
  ASSERT_EQ(card2.buyForOneTime, "10 ");
  ASSERT_TRUE(tap(*card2.button_buy));
  EXPECT_EQ(producer(1).countObj->text(), "0");
  EXPECT_EQ(producer(1).countObjInTime->text(), "0 ");  // it read "25 " before
}

// Ten units pay for exactly one Card_2. With none left, Card_1 has nothing to produce, so its
// panel must stop taking presses.
TEST_F(ProducerPurchaseTest, SpendingTheLastLowerUnitsMakesThePanelBelowInactive) {
  openAtLoad("Card_2", "1");
  openAtLoad("Card_1", "10");
  load();
  setPotato(1, "1K");
  setComrades("1K");
  ASSERT_TRUE(tap(*producer(2).button_buy));
  EXPECT_EQ(producer(1).countObj->text(), "0");
  EXPECT_FALSE(producer(1).panel()->button()->interactable());
}

// The button's quantity was worked out at the last check; a press after the
// resources were spent elsewhere buys only what the labels pay for now.
struct OverdrawCase {
  // The check offers 50 units in every case. At the press, 310 potato pays for 10: the count goes
  // from 1 to 11, 10 potato is left over and 20 comrades are taken from 1M, giving 999.98K. Extra
  // potato such as 3K doesn't raise the purchase above the 50 offered.
  const char* potatoAtPress;
  const char* count;  // after the press, from one unit
  const char* potatoLeft;
  const char* comradesLeft;
};
std::ostream& operator<<(std::ostream& out, const OverdrawCase& c) { return out << "potato " << c.potatoAtPress; }


class OverdrawTest : public ProducerPurchaseTest, public ::testing::WithParamInterface<OverdrawCase> {};

TEST_P(OverdrawTest, APressNeverBuysUnitsThatWereNotPaidFor) {
  ObjectBehaviour& p = card1("1.5K");
  ASSERT_EQ(p.buyForOneTime, "50 ");
  setPotato(1, GetParam().potatoAtPress);  // spent since the check
  ASSERT_TRUE(tap(*p.button_buy));
  EXPECT_EQ(p.countObj->text(), GetParam().count);
  EXPECT_EQ(potato(1).text(), GetParam().potatoLeft);
  EXPECT_EQ(comrades().text(), GetParam().comradesLeft);
}

INSTANTIATE_TEST_SUITE_P(Cases, OverdrawTest,
                         ::testing::Values(OverdrawCase{"300", "11 ", "0", "999.98K"},
                                           OverdrawCase{"310", "11 ", "10", "999.98K"},
                                           OverdrawCase{"30", "2 ", "0", "999.998K"},
                                           OverdrawCase{"3K", "51 ", "1.5K", "999.9K"}));  // no more than shown

// 29 is one potato short of a unit. The count still reads "1" without the trailing space a
// purchase would add, so its text was not rewritten, and the price panel opens as for any unpaid
// press.
TEST_F(ProducerPurchaseTest, APressWithoutOneAffordableUnitBuysNothing) {
  ObjectBehaviour& p = card1("1.5K");
  setPotato(1, "29");
  ASSERT_TRUE(tap(*p.button_buy));
  EXPECT_EQ(p.countObj->text(), "1");
  EXPECT_EQ(potato(1).text(), "29");
  EXPECT_TRUE(p.cell_image->activeSelf());
}

TEST_F(ProducerPurchaseTest, ThePromoteButtonShowsWithEnoughCopiesAndOI) {
  store().setInt(state::keys::cardCount("Card_1"), 2);
  store().setInt(state::keys::level("Card_1"), 1);
  ObjectBehaviour& p = card1("0");
  // The current level is the index into both lists: level 1 needs 2 copies and 10 OI. The test
  // then takes away one OI and one copy in turn, since either shortage alone must hide the button.
  // Level 3 is past the last index, 2, so even 99 copies must not show it.
  manager->cardCollection.copiesForLevelUp = {1, 2, 4};
  manager->cardCollection.crystalForLevelUp = {5, 10, 20};
  game.setBalance(economy::Currency::OI, 10);
  p.CheckMoneyButton();
  EXPECT_TRUE(p.promoteButton->activeSelf());
  EXPECT_EQ(p.countCards, 2);
  game.setBalance(economy::Currency::OI, 9);
  p.CheckMoneyButton();
  EXPECT_FALSE(p.promoteButton->activeSelf());
  game.setBalance(economy::Currency::OI, 10);
  store().setInt(state::keys::cardCount("Card_1"), 1);
  p.CheckMoneyButton();
  EXPECT_FALSE(p.promoteButton->activeSelf());
  store().setInt(state::keys::level("Card_1"), 3);  // past the last promotion level
  store().setInt(state::keys::cardCount("Card_1"), 99);
  p.CheckMoneyButton();
  EXPECT_FALSE(p.promoteButton->activeSelf());
}

TEST_F(ProducerPurchaseTest, DuringTheIntroductionAPurchaseRevealsTheSecondProducerLocked) {
  store().setString(state::keys::kLearnEnd, "");
  store().setString(state::keys::npc(0), "yes");  // the introduction was under way
  store().setString(state::keys::npc(1), "yes");
  store().setInt(state::keys::kNPC, 0);
  ObjectBehaviour& first = card1("1.5K", "x1");
  ObjectBehaviour& second = producer(2);
  ASSERT_FALSE(second.node().activeSelf());
  // This press takes Card_1 from 1 to 2 units, far below the 25 the cover asks for. It is the
  // introduction that reveals Card_2 here, not the unlock count, so the card must appear locked.
  ASSERT_TRUE(tap(*first.button_buy));
  EXPECT_TRUE(second.node().activeSelf());
  EXPECT_TRUE(second.lockedCover()->activeSelf());
  EXPECT_FALSE(second.openPart->activeSelf());
  EXPECT_EQ(second.coverUnlockLabel->text(), "Unlock Sprout");
  EXPECT_EQ(second.coverGetLabel->text(), "Get 25 Seed Potatoes");
  EXPECT_EQ(store().getString(isOpenFirst("Card_2")), "yes");

  // Once step 5 was shown, a purchase reveals nothing more.
  store().setString(state::keys::npc(5), "yes");
  // Hidden again by hand, so that a second reveal by the next press would be noticed.
  second.node().setActive(false);
  ASSERT_TRUE(tap(*first.button_buy));
  EXPECT_FALSE(second.node().activeSelf());
}

// Regression: with no guide in the scene an unfinished introduction used to
// lock the second producer again at every purchase, so no game got past it.
TEST_F(ProducerPurchaseTest, WithoutAGuideAPurchaseLeavesAnOpenSecondProducerOpen) {
  store().setString(state::keys::kLearnEnd, "");
  openAtLoad("Card_2", "1");
  ObjectBehaviour& first = card1("1.5K", "x1");
  // Done after card1() has loaded the scene and before the press, so the purchase is what runs
  // without the panels.
  removeIntroductionStepPanels();
  ObjectBehaviour& second = producer(2);
  ASSERT_TRUE(second.openPart->activeSelf());
  ASSERT_TRUE(tap(*first.button_buy));
  EXPECT_TRUE(second.openPart->activeSelf());
  EXPECT_FALSE(second.lockedCover()->activeSelf());
}

// --- Unlocking

TEST_F(ProducerPurchaseTest, ReachingTheUnlockCountOpensTheNextProducerWithOneUnit) {
  openAtLoad("Card_1", "24");
  load();
  ObjectBehaviour& card2 = producer(2);
  ASSERT_FALSE(card2.node().activeSelf());
  // Counts may be fractions and must add up: 24 + 0.5 is still short of 25, and the second half
  // reaches it exactly. Rounding the first half up would open Card_2 too early.
  producer(1).MoreObj("0.5");
  EXPECT_FALSE(card2.node().activeSelf());  // 24.5 of 25

  producer(1).MoreObj("0.5");
  EXPECT_TRUE(card2.node().activeSelf());
  EXPECT_FALSE(card2.lockedCover()->activeSelf());
  EXPECT_TRUE(card2.openPart->activeSelf());
  EXPECT_EQ(card2.countObj->text(), "1");
  EXPECT_EQ(card2.countObjInTime->text(), "1 ");
  EXPECT_EQ(store().getString(allCount("Card_2")), "1");
  EXPECT_EQ(store().getString(isOpen("Card_2")), "yes");
  EXPECT_EQ(store().getString(isOpenFirst("Card_2")), "yes");
  EXPECT_FLOAT_EQ(card2.oiFill()->fill(), 0.1f);
  EXPECT_FALSE(producer(3).node().activeSelf());

  // Buying more leaves the opened producer as it is.
  card2.countObj->setText("7");
  producer(1).MoreObj("1");
  EXPECT_EQ(card2.countObj->text(), "7");
}

TEST_F(ProducerPurchaseTest, ReopeningAfterAResetShowsTheLockedCoverOfTheOneAfter) {
  // Card_2 and Card_3 were opened in an earlier rank; now neither is open.
  openAtLoad("Card_1", "29");
  // isOpenFirst without isOpen describes a producer that was reached before but is closed now;
  // such a card is shown with its cover instead of staying hidden.
  store().setString(isOpenFirst("Card_2"), "yes");
  store().setString(isOpenFirst("Card_3"), "yes");
  store().setString(allCount("Card_2"), "0");
  load();
  frames(1);  // the manager shows the covers of producers locked again
  ObjectBehaviour& card2 = producer(2);
  ObjectBehaviour& card3 = producer(3);
  ASSERT_TRUE(card2.node().activeSelf());
  ASSERT_TRUE(card2.lockedCover()->activeSelf());
  // Clears what load() and the first frame may have filled in, so the expectations below see the
  // work of MoreObj() alone. Card_1 goes from 29 to 30, past the 25 needed; Card_2 opens with one
  // unit and Card_3 gets its cover back, because it was reached before.
  card2.countObj->setText("0");
  card3.node().setActive(false);
  card3.coverGetLabel->setText("");

  producer(1).MoreObj("1");
  EXPECT_FALSE(card2.lockedCover()->activeSelf());
  EXPECT_TRUE(card2.openPart->activeSelf());
  EXPECT_EQ(card2.countObj->text(), "1");
  EXPECT_TRUE(card3.node().activeSelf());
  EXPECT_TRUE(card3.lockedCover()->activeSelf());
  EXPECT_FALSE(card3.openPart->activeSelf());
  EXPECT_EQ(card3.coverUnlockLabel->text(), "Unlock Garden Bed");
  EXPECT_EQ(card3.coverGetLabel->text(), "Get 30 Sprouts");
}

// Card_10 closes its biome, and the chain of unlocks doesn't run on into Card_11, however many
// units are added.
TEST_F(ProducerPurchaseTest, TheLastProducerOfABiomeOpensNothing) {
  openAtLoad("Card_10", "1");
  load();
  producer(10).MoreObj("1M");
  EXPECT_FALSE(producer(11).node().activeSelf());
}

TEST_F(ProducerPurchaseTest, UserCommandsAndLabelsAreInTheRegistry) {
  openAtLoad("Card_1", "3");
  load();
  Node& card = producer(1).node();
  // A field is found by its bare name as well as with the component's name in front. The result is
  // tested before std::get, which would throw if the value held another type.
  CommandResult count = scene->commands().fieldText(card, "countObj");
  ASSERT_TRUE(count) << count.error;
  EXPECT_EQ(std::get<std::string>(count.value), "3");
  EXPECT_TRUE(scene->commands().fieldText(card, "ObjectBehaviour.timerSec"));
  EXPECT_TRUE(scene->commands().fieldText(card, "ObjectBehaviour.countObjInTime"));
  for (const char* command : {"ObjectBehaviour.GetByHand", "ObjectBehaviour.GetOI", "ObjectBehaviour.BuyObject"})
    EXPECT_TRUE(scene->commands().has(command)) << command;
  // The amount is passed as a string, as MoreObj() takes its counts as text. The call by name must
  // have the same effect as the direct one: 3 + 2 gives "5 ".
  ASSERT_TRUE(scene->invoke(card, "ObjectBehaviour.MoreObj", std::vector<CommandArg>{std::string("2")}));
  EXPECT_EQ(producer(1).countObj->text(), "5 ");
}

}  // namespace
}  // namespace tt::testing
