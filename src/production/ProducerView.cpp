/*
 * Builds the node subtree of one producer card, then attaches an ObjectBehaviour and points its
 * fields at the parts just made. Small helpers create each node with its name and style, and child
 * order follows the order of their calls. Buttons reach the producer through action names bound to
 * the card node. The component comes last, because its wiring needs the finished nodes, and its
 * count and output are set once their labels are assigned.
 */
#include "production/ProducerView.h"

#include <stdexcept>
#include <string>

#include "content/Content.h"
#include "production/CounterNames.h"
#include "production/ObjectBehaviour.h"
#include "production/ProducerPictures.h"

namespace tt {
namespace {

// Appends the node to its parent, so reordering calls changes child indices that other code may
// rely on, such as child(0) of the buy cost below.
Node& Add(Scene& scene, Node& parent, std::string name, std::string style, bool active = true) {
  Node& node = scene.createNode(std::move(name), &parent);
  node.setStyle(std::move(style));
  if (!active) node.setActive(false);
  return node;
}

Label& AddLabel(Scene& scene, Node& parent, std::string name, std::string style, std::string text = {}) {
  Label& label = Add(scene, parent, std::move(name), std::move(style)).addLabel();
  label.setText(std::move(text));
  return label;
}

// Called without a picture, it sets an empty one; Next_product and Product are built that way and
// handed to the producer as nextProductImage and img_object.
Image& AddImage(Scene& scene, Node& parent, std::string name, std::string style, std::string picture = {},
                bool active = true) {
  Image& image = Add(scene, parent, std::move(name), std::move(style), active).addImage();
  image.setPicture(std::move(picture));
  return image;
}

// The row itself is active and its price starts at "0"; the enclosing price panel is what keeps it
// hidden.
void AddPriceRow(Scene& scene, Node& panel, std::string name, std::string picture) {
  Node& row = Add(scene, panel, std::move(name), "price-row");
  AddImage(scene, row, "Picture", "price-picture", std::move(picture));
  AddLabel(scene, row, "Price", "price-label", "0");
}

}  // namespace

ObjectBehaviour& BuildProducerView(Scene& scene, Node& group, const content::ProducerConfig& config,
                                   int indexInTable, const production::ProducerTable& table,
                                   production::ProductionHost& host) {
  // Card number 7 must arrive with index 6. The check comes before the first node is created, so a
  // mismatch leaves nothing half built in the scene.
  if (config.number != indexInTable + 1)
    throw std::invalid_argument(config.name + " built at table position " + std::to_string(indexInTable));

  // Created inactive; UnlockNext and OpenNextObject activate the card node when the producer opens
  // or is to show its cover.
  Node& card = Add(scene, group, config.name, "producer", false);
  AudioSource& sound = card.addAudio();
  sound.setClip("click");

  // A card shows its open view unless a step puts the locked cover over it
  // (a biome's first producer is opened by showing the card alone).
  Node& cover = Add(scene, card, "Cover", "producer-cover", false);
  cover.addImage().setPicture("Cover");
  Label& coverUnlock = AddLabel(scene, cover, "Cover_unlock", "cover-unlock");
  Label& coverGet = AddLabel(scene, cover, "Cover_get", "cover-get");
  AddImage(scene, cover, "Cover_lock", "cover-lock", "Lock");

  Node& open = Add(scene, card, "Open", "producer-open");
  Label& name = AddLabel(scene, open, "Name", "producer-name");
  Image& nextProduct = AddImage(scene, open, "Next_product", "next-product");

  Node& panel = Add(scene, open, "Panel", "producer-panel");
  panel.addImage().setPicture("Panel");
  // The action is plain text, so the compiler does not catch a renamed ObjectBehaviour method; the
  // same holds for GetOI and BuyObject.
  panel.addButton().bind(card, "ObjectBehaviour.GetByHand");
  // The badge has its own button inside the panel's, so collecting OI and producing by hand are
  // separate actions.
  Node& badge = Add(scene, panel, "OI_badge", "oi-badge", false);
  badge.addImage().setPicture("OI");
  badge.addButton().bind(card, "ObjectBehaviour.GetOI");
  AddLabel(scene, badge, "OI_number", "oi-number", "0");
  Image& product = AddImage(scene, panel, "Product", "product-picture");
  Node& countHolder = Add(scene, panel, "Count", "count-holder");
  AddImage(scene, countHolder, "OI_fill", "oi-fill", "Bar_fill_green").setFill(0);
  Label& count = AddLabel(scene, countHolder, std::string(production::kCountLabelName), "count", "1");

  // Starts with the configured yield for one unit, matching the count label's "1".
  Label& output = AddLabel(scene, open, "Output", "output", config.countPrevioslyForOne);
  AddImage(scene, open, "Output_picture", "output-picture", production::DeliveredPicture(config.number));
  Label& timer = AddLabel(scene, open, "Timer", "timer", "0s");
  Image& cycleFill = AddImage(scene, open, "Cycle_fill", "cycle-fill", "Bar_fill");
  cycleFill.setFill(0);
  Node& autoMarker = AddImage(scene, open, "Auto_marker", "auto-marker", "Clock_fill", false).node();

  // Before the buy button, so the layout can share the buy row while it shows;
  // its caption and cost come with the cards (cards/CardsView.cpp).
  Node& promote = Add(scene, open, "Promote_button", "promote-button", false);
  promote.addImage().setPicture("Buy_on");
  promote.addButton();

  Node& buy = Add(scene, open, "Buy_button", "buy-button");
  buy.addImage().setPicture("Buy_on");
  buy.addButton().bind(card, "ObjectBehaviour.BuyObject");
  AddLabel(scene, buy, "Buy_label", "buy-label");
  Node& cost = Add(scene, buy, "Buy_cost", "buy-cost");
  AddLabel(scene, cost, "Buy_need", "buy-need");
  // Hides Buy_need, which is child 0 only because it was added to the cost node first; a part
  // added before it would be hidden in its place.
  cost.child(0)->setActive(false);
  // Each part starts hidden with an empty amount, so parts can be shown one by one, unlike the
  // price rows, which appear with their panel.
  auto costPart = [&](std::string partName, std::string picture) {
    Node& part = Add(scene, cost, std::move(partName), "buy-cost-part", false);
    AddImage(scene, part, "Picture", "buy-cost-picture", std::move(picture));
    AddLabel(scene, part, "Amount", "buy-cost-label");
  };
  // A biome's first producer has no producer below it in the biome, so its picture stays empty.
  // Number 12 uses OwnPicture(11), which is Icon_1_2.
  costPart("Cost_previosly", config.IsFirstOfBiome() ? std::string() : production::OwnPicture(config.number - 1));
  costPart("Cost_potato", production::PotatoPicture(config.number));
  costPart("Cost_comrades", production::kComradesPicture);

  Node& prices = Add(scene, open, "Price_panel", "price-panel", false);
  AddPriceRow(scene, prices, "Price_previosly",
              config.IsFirstOfBiome() ? std::string() : production::OwnPicture(config.number - 1));
  AddPriceRow(scene, prices, "Price_potato", production::PotatoPicture(config.number));
  AddPriceRow(scene, prices, "Price_comrades", production::kComradesPicture);

  // The producer's name doubles as the picture name, so Card_7's marker draws the picture
  // "Card_7".
  Node& cardMarker = AddImage(scene, open, "Card_marker", "card-marker", config.name, false).node();

  ObjectBehaviour& producer = card.addComponent<ObjectBehaviour>(config, table, host);
  producer.countObj = &count;
  producer.countObjInTime = &output;
  // Follows the two label assignments above and passes copies of the labels' own texts, so the
  // producer starts with the count "1" and the output the card already displays.
  producer.SetCount(std::string(count.text()));
  producer.SetOutput(std::string(output.text()));
  producer.timerSec = &timer;
  producer.persentForNewObject = &cycleFill;
  producer.forAutoSprite = &autoMarker;
  producer.openPart = &open;
  producer.blueRound = &badge;
  producer.bonusCardImage = &cardMarker;
  producer.img_object = &product;
  producer.audio = &sound;
  producer.nameLabel = &name;
  producer.nextProductImage = &nextProduct;
  producer.coverUnlockLabel = &coverUnlock;
  producer.coverGetLabel = &coverGet;
  producer.button_buy = &buy;
  producer.cell_image = &prices;
  producer.buyCost = &cost;
  producer.promoteButton = &promote;
  return producer;
}

}  // namespace tt
