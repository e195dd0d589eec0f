// The producer card the view builder makes: the parts the game finds by
// position (cover, open view, panel, badge, fills), their names and style
// keys, the button bindings and the component's wiring.

#include <gtest/gtest.h>

#include "ProductionFixture.h"

namespace tt::testing {
namespace {

// Loads the production scene and checks that each producer's fields point at the very nodes that a
// walk through its card reaches by index or by name. Names and pictures are filled in when a
// producer is shown, so tests about them open the producers before load(), while those about
// structure, styles and bindings just load. The last test calls the view builder directly on a
// scene of its own.
class ProducerViewTest : public ProductionTest {};

// Card_12 is used because its number, its group and its biome all differ: it is the second card of
// Cards_2. A card from the first biome could hide a mix-up between them.
TEST_F(ProducerViewTest, TheCardHasThePartsTheProducerFindsByPlace) {
  load();
  ObjectBehaviour& p = producer(12);
  Node& card = p.node();
  EXPECT_EQ(card.name(), "Card_12");
  EXPECT_EQ(card.parent()->name(), "Cards_2");
  EXPECT_EQ(p.groupName(), "Cards_2");
  EXPECT_EQ(p.biome(), 2);

  // The order of children is a contract: the cover is child 0 and the open view child 1, with the
  // unlock label before the get label. The count is asserted first so that the indexing below
  // stays in range.
  ASSERT_EQ(card.childCount(), 2u);
  EXPECT_EQ(p.lockedCover(), card.child(0));
  EXPECT_EQ(p.openPart, card.child(1));
  EXPECT_EQ(p.coverUnlockLabel, card.child(0)->child(0)->label());
  EXPECT_EQ(p.coverGetLabel, card.child(0)->child(1)->label());

  EXPECT_EQ(p.countObj->node().name(), "All_count_object");
  Node* panel = p.panel();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->button(), nullptr);
  // The badge has to be the panel's first child, and the OI fill the first child of the node that
  // holds the count. Putting another node in front of either breaks the lookup by position.
  EXPECT_EQ(panel->child(0), p.blueRound);
  ASSERT_NE(p.badgeNumber(), nullptr);
  EXPECT_EQ(p.badgeNumber()->text(), "0");
  EXPECT_EQ(p.oiFill(), p.countObj->node().parent()->child(0)->image());
  EXPECT_TRUE(p.countObj->node().isDescendantOf(*p.openPart));

  EXPECT_EQ(p.button_buy_sprite, p.button_buy->image());
  ASSERT_NE(p.button_buy_text, nullptr);
  ASSERT_NE(p.cell_image, nullptr);
  ASSERT_EQ(p.cell_image->childCount(), 3u);
  for (int row = 0; row < 3; ++row) {
    EXPECT_NE(p.priceRow(row)->find("Picture")->image(), nullptr);
    EXPECT_NE(p.priceRow(row)->find("Price")->label(), nullptr);
  }
}

// Links stop at the edge of a biome. Card_11 has no previous producer and takes the biome's potato
// label as its "previous" count, whereas Card_12 takes the count of Card_11. Card_20 has no next
// one.
TEST_F(ProducerViewTest, TheCardIsLinkedToItsNeighboursAndItsBiome) {
  load();
  EXPECT_EQ(producer(12).prevObject, &producer(11));
  EXPECT_EQ(producer(12).nextObject, &producer(13));
  EXPECT_EQ(producer(12).all_previosly_obj, producer(11).countObj);
  EXPECT_EQ(producer(12).previoslyCountObjInTime, producer(11).countObjInTime);
  EXPECT_EQ(producer(12).all_potato, &potato(2));
  EXPECT_EQ(producer(11).prevObject, nullptr);
  EXPECT_EQ(producer(11).all_previosly_obj, &potato(2));
  EXPECT_EQ(producer(20).nextObject, nullptr);
  EXPECT_EQ(producer(12).all_comrades, &comrades());
  EXPECT_EQ(producer(12).all_oi, nullptr);  // looked up when shown
  EXPECT_EQ(producer(1).all_oi, &totalOI());
}

TEST_F(ProducerViewTest, EveryPartCarriesItsStyleKey) {
  load();
  ObjectBehaviour& p = producer(3);
  // A missing part gives a text with its path instead of a null dereference, so that one line
  // fails with a clear message and the remaining styles are still checked.
  auto style = [&](const char* path) {
    Node* n = p.node().findPath(path);
    return n != nullptr ? n->style() : std::string("(missing ") + path + ")";
  };
  EXPECT_EQ(p.node().style(), "producer");
  EXPECT_EQ(style("Cover"), "producer-cover");
  EXPECT_EQ(style("Cover/Cover_unlock"), "cover-unlock");
  EXPECT_EQ(style("Cover/Cover_get"), "cover-get");
  EXPECT_EQ(style("Cover/Cover_lock"), "cover-lock");
  EXPECT_EQ(style("Open"), "producer-open");
  EXPECT_EQ(style("Open/Name"), "producer-name");
  EXPECT_EQ(style("Open/Next_product"), "next-product");
  EXPECT_EQ(style("Open/Panel"), "producer-panel");
  // Paths need not start at the card: Panel lies under Open, yet "Panel/OI_badge" is looked up
  // from the card's node.
  EXPECT_EQ(style("Panel/OI_badge"), "oi-badge");
  EXPECT_EQ(style("OI_badge/OI_number"), "oi-number");
  EXPECT_EQ(style("Panel/Product"), "product-picture");
  EXPECT_EQ(style("Panel/Count"), "count-holder");
  EXPECT_EQ(style("Count/OI_fill"), "oi-fill");
  EXPECT_EQ(style("Count/All_count_object"), "count");
  EXPECT_EQ(style("Open/Output"), "output");
  EXPECT_EQ(style("Open/Output_picture"), "output-picture");
  EXPECT_EQ(style("Open/Timer"), "timer");
  EXPECT_EQ(style("Open/Cycle_fill"), "cycle-fill");
  EXPECT_EQ(style("Open/Auto_marker"), "auto-marker");
  EXPECT_EQ(style("Open/Buy_button"), "buy-button");
  EXPECT_EQ(style("Buy_button/Buy_label"), "buy-label");
  EXPECT_EQ(style("Open/Price_panel"), "price-panel");
  EXPECT_EQ(style("Price_panel/Price_potato"), "price-row");
  EXPECT_EQ(style("Price_potato/Picture"), "price-picture");
  EXPECT_EQ(style("Price_potato/Price"), "price-label");
  EXPECT_EQ(style("Open/Card_marker"), "card-marker");
  EXPECT_EQ(style("Open/Promote_button"), "promote-button");
}

TEST_F(ProducerViewTest, ShowingAProducerSetsItsNameAndPictures) {
  openAtLoad("Card_1", "1");
  openAtLoad("Card_7", "1");
  openAtLoad("Card_20", "1");
  load();
  EXPECT_EQ(producer(1).nameLabel->text(), "Seed Potato");
  EXPECT_EQ(producer(1).img_object->picture(), "Icon_1_1");  // a unit, not the potato it makes
  EXPECT_EQ(producer(1).nextProductImage->picture(), "Icon_2_1");
  EXPECT_EQ(producer(7).img_object->picture(), "Icon_7_1");
  EXPECT_EQ(producer(7).nextProductImage->picture(), "Icon_8_1");
  // The last card departs from the pattern of position and biome: Card_20 shows Icon_11_2, not
  // Icon_10_2. With no producer after it, its next-product picture repeats its own.
  EXPECT_EQ(producer(20).img_object->picture(), "Icon_11_2");
  EXPECT_EQ(producer(20).nextProductImage->picture(), "Icon_11_2");
}

// Beside the output: the potato for a biome's first producer, else the picture
// the producer below shows of itself.
TEST_F(ProducerViewTest, TheOutputShowsWhatACycleDelivers) {
  // Chosen around the edges of a biome: the second producer (2, 12), the last (10, 20) and some
  // between. Opening n - 1 as well gives the producer below its picture, and also opens Card_1 and
  // Card_11 for the two potato cases.
  const int checked[] = {2, 3, 9, 10, 12, 20};
  for (int n : checked) {
    openAtLoad("Card_" + std::to_string(n - 1), "1");
    openAtLoad("Card_" + std::to_string(n), "1");
  }
  load();
  auto delivered = [&](int n) { return producer(n).openPart->find("Output_picture")->image()->picture(); };
  EXPECT_EQ(delivered(1), "Potato_1");
  EXPECT_EQ(delivered(11), "Potato_2");
  for (int n : checked) {
    SCOPED_TRACE("Card_" + std::to_string(n));
    // Compared with the neighbour's live picture and not a fixed name, so the two cards must agree
    // even if the icons are renamed.
    EXPECT_EQ(delivered(n), producer(n - 1).img_object->picture());
  }
}

// Card_6 is open but not automatic, which shows that the marker follows auto mode and not merely
// being open. The marker uses the card's own picture, "Card_5", not the unit's icon.
TEST_F(ProducerViewTest, AutoModeShowsTheCardMarkerWithTheProducersPicture) {
  openAtLoad("Card_5", "1");
  autoAtLoad("Card_5");
  openAtLoad("Card_6", "1");
  load();
  EXPECT_TRUE(producer(5).isAuto);
  EXPECT_TRUE(producer(5).bonusCardImage->activeSelf());
  EXPECT_EQ(producer(5).bonusCardImage->image()->picture(), "Card_5");
  EXPECT_FALSE(producer(6).isAuto);
  EXPECT_FALSE(producer(6).bonusCardImage->activeSelf());
}

TEST_F(ProducerViewTest, ButtonsRunTheProducersCommands) {
  load();
  ObjectBehaviour& p = producer(1);
  // Exactly one binding, because a second one would run another command on the same press. The
  // badge lies inside the panel but has its own button, so collecting OI and working by hand stay
  // separate commands.
  ASSERT_EQ(p.panel()->button()->bindings().size(), 1u);
  EXPECT_EQ(p.panel()->button()->bindings()[0].command, "ObjectBehaviour.GetByHand");
  EXPECT_EQ(p.blueRound->button()->bindings()[0].command, "ObjectBehaviour.GetOI");
  EXPECT_EQ(p.button_buy->button()->bindings()[0].command, "ObjectBehaviour.BuyObject");
  // The target is the card's node, where the ObjectBehaviour lives, and not the node of the button
  // that was pressed.
  for (Button* b : {p.panel()->button(), p.blueRound->button(), p.button_buy->button()})
    EXPECT_EQ(b->bindings()[0].target, p.node().id());
}

TEST_F(ProducerViewTest, ACardBuiltOutOfTableOrderIsRefused) {
  load();
  // The separate Scene keeps the attempt out of the loaded one, while the table and the host are
  // those of the loaded manager. The refusal must be std::invalid_argument; an exception of an
  // unrelated type fails the test.
  Scene s(game.services().services);
  Node& group = s.createNode("Cards_1");
  EXPECT_THROW(BuildProducerView(s, group, content().Producer(3), 1, manager->producerTable, manager->productionHost),
               std::invalid_argument);
}

}  // namespace
}  // namespace tt::testing
