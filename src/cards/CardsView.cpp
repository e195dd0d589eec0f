/*
 * Builds the node trees for the collection window, the card information windows and the card parts
 * attached to producers. The builders store pointers to the nodes that change later in the
 * CardCollection, in each card's CardsOnTable or in the producer, and refresh code such as
 * SetUpCardsInCollection then fills, shows or hides them through those pointers. Buttons carry no
 * logic here: each binds a command name on the `commands` node. Order matters inside the builders,
 * since some rows are found again by the names given to them earlier, and some commands take a
 * node that must already exist.
 */
#include "cards/CardsView.h"

#include <string>

#include "cards/CardsOnTable.h"
#include "content/Content.h"
#include "cards/CardCollection.h"
#include "presentation/SceneBuilding.h"
#include "production/ObjectBehaviour.h"

namespace tt::cards {

using namespace scenebuild;

namespace {

// A sliding window and its one panel.
Node& Window(Scene& scene, Node& windows, const std::string& name, const std::string& panelStyle, Node*& panel) {
  // The window node is the return value, while the panel comes back through the reference, because
  // the builders hang their content on the panel.
  Node& window = Make(scene, windows, name, "window-sliding");
  panel = &Make(scene, window, name + "_panel", "window-panel " + panelStyle);
  panel->addImage().setPicture("Window");
  return window;
}

// The command is bound by name on `commands`, so the button closes nothing itself; the handler
// must also do any clean-up, as CloseAllCards does when it returns the cards to their resting
// grid.
Node& CloseButton(Scene& scene, Node& panel, const std::string& name, Node& commands, const char* command) {
  Node& close = MakeButton(scene, panel, name, "close-button", "Close");
  close.button()->bind(commands, command);
  return close;
}

// Hands back the same node, so a part can be hidden in the expression that creates it and still be
// stored or used as a parent.
Node& Inactive(Node& node) {
  node.setActive(false);
  return node;
}

// Builds one card's view and wires its parts into the CardsOnTable component. The found and
// not-found parts start hidden and the locked part visible, so a card that no rebuild has listed
// shows as locked. SetUpCardsInCollection later switches the parts for cards within the player's
// level.
CardsOnTable& BuildCardView(Scene& scene, Node& parent, Node& commands, const content::CardConfig& config) {
  Node& view = MakeButton(scene, parent, "Collection_" + config.name, "card-view card-" + std::string(content::RarityName(config.rarity)), "Panel");
  // The view itself goes along as the argument, which lets one command serve every card in the
  // list.
  view.button()->bind(commands, "GamesManager.OpenCardInfoFromTable", {&view});
  CardsOnTable& card = view.addComponent<CardsOnTable>(config);

  // No picture is named yet, so the frame is hidden until one is set.
  card.rarityFrame = &MakePicture(scene, view, "Card_frame", "card-frame", "");
  card.rarityFrame->node().setActive(false);
  card.picture = &MakePicture(scene, view, "Card_picture", "card-picture", config.name);

  Node& found = Inactive(Make(scene, view, "Card_found", "card-found"));
  card.foundPart = &found;
  card.levelLabel = &MakeLabel(scene, found, "Card_level", "card-level", "");
  Image& back = MakePicture(scene, found, "Card_copies_back", "card-copies-back", "Bar_back");
  // The fill is a child of the bar's back, not of the found part, so it belongs to the bar, and it
  // starts at 0 until the saved copies are known.
  card.copiesFill = &MakePicture(scene, back.node(), "Card_copies_fill", "card-copies-fill", "Bar_fill_green");
  card.copiesFill->setFill(0);
  card.copiesLabel = &MakeLabel(scene, found, "Card_copies", "card-copies", "");
  card.promotableMark_1 = &Inactive(MakePicture(scene, found, "Card_promotable_1", "card-promotable", "Mark_on").node());
  card.promotableMark_2 = &Inactive(MakePicture(scene, found, "Card_promotable_2", "card-promotable-glow", "Star").node());
  // The same picture is made again under the not-found part, because each part is shown without
  // the other. Both nodes are named "Card_what_update", so reach them through these two pointers
  // rather than by name.
  card.whatUpdateFound = &MakePicture(scene, found, "Card_what_update", "card-what", config.whatUpdate);

  Node& notFound = Inactive(Make(scene, view, "Card_available", "card-not-found"));
  card.notFoundPart = &notFound;
  card.whatUpdateNotFound = &MakePicture(scene, notFound, "Card_what_update", "card-what", config.whatUpdate);

  // Unlike the two parts above, this one is left active: a card above the player's level is
  // skipped by the rebuild and keeps this look.
  Node& locked = Make(scene, view, "Card_locked", "card-locked");
  card.lockedPart = &locked;
  MakePicture(scene, locked, "Card_lock", "card-lock", "Lock");
  card.rankLabel = &MakeLabel(scene, locked, "Card_rank", "card-rank", "");
  return card;
}

// The level, copies and effect rows the information windows share, and the
// promotion row: the button that runs `promoteCommand` with the window's
// card picture (none for a window without promotion), or the notice that
// the card is at its highest level.
void BuildCardRows(Scene& scene, Node& panel, const std::string& prefix, CardWindowParts& w, Node& commands,
                   const char* promoteCommand) {
  // Every name starts with `prefix`, which keeps the windows' nodes apart. BuildCollectionCardRows
  // finds the "_card", "_until" and "_effect" rows again by these names, so a suffix changed here
  // must change there too.
  w.title = &MakeLabel(scene, panel, prefix + "_title", "title card-info-title", "");
  Node& card = Make(scene, panel, prefix + "_card", "card-info-card");
  w.picture = &MakePicture(scene, card, prefix + "_picture", "card-info-picture", "");
  w.level = &MakeLabel(scene, card, prefix + "_level", "card-info-level", "");

  Node& until = Make(scene, panel, prefix + "_until", "card-info-row");
  MakeTranslated(scene, until, prefix + "_until_caption", "card-info-caption", "Localization.until");
  Image& back = MakePicture(scene, until, prefix + "_copies_back", "card-info-copies-back", "Bar_back");
  w.copiesFill = &MakePicture(scene, back.node(), prefix + "_copies_fill", "card-info-copies-fill", "Bar_fill_green");
  w.copiesFill->setFill(0);
  w.copies = &MakeLabel(scene, until, prefix + "_copies", "card-info-copies", "");

  Node& effect = Make(scene, panel, prefix + "_effect", "card-info-row card-info-effect");
  w.value = &MakeLabel(scene, effect, prefix + "_value", "card-info-value", "");
  w.valueMark = &MakePicture(scene, effect, prefix + "_value_mark", "card-info-mark", "Mark_on").node();
  w.nextValue = &MakeLabel(scene, effect, prefix + "_next_value", "card-info-value card-info-next", "");
  // The current value and its mark stay visible, while the next value and its mark start hidden,
  // so the row first reads as a single value.
  w.nextValue->node().setActive(false);
  w.nextValueMark = &Inactive(MakePicture(scene, effect, prefix + "_next_mark", "card-info-mark", "Mark_on").node());

  // With a null command, promoteButton and promoteCost are not assigned here, so code shared
  // between the windows has to allow for a window without them.
  if (promoteCommand) {
    Node& promote = Inactive(MakeButton(scene, panel, prefix + "_promote", "card-info-promote", "Buy_on"));
    // The command receives the picture's node, so w.picture must be set before this point; moving
    // the card row below the button would break the binding.
    promote.button()->bind(commands, promoteCommand, {&w.picture->node()});
    w.promoteButton = &promote;
    MakeTranslated(scene, promote, prefix + "_promote_caption", "card-info-caption", "Localization.promote");
    MakePicture(scene, promote, prefix + "_promote_icon", "card-info-cost-icon", "main_resource_blue");
    w.promoteCost = &MakeLabel(scene, promote, prefix + "_promote_cost", "card-info-cost", "0");
  }
  // Made for every window, with or without promotion, and hidden until the card reaches its top
  // level.
  w.highestNotice =
      &Inactive(MakeTranslated(scene, panel, prefix + "_highest", "card-info-notice", "Localization.max_level").node());
  w.whatDo = &MakeLabel(scene, panel, prefix + "_whatdo", "card-info-text", "");
}

// A collection card's window: the shared rows, the rarity, what it improves
// and the pictures of its effect.
void BuildCollectionCardRows(Scene& scene, Node& panel, const std::string& prefix, CollectionCardWindow& v,
                             Node& commands, const char* promoteCommand) {
  // Must run first: the look-ups below dereference rows that this call creates under the same
  // prefix.
  BuildCardRows(scene, panel, prefix, v.card, commands, promoteCommand);
  Node& card = *panel.find(prefix + "_card");
  v.rarityFrame = &MakePicture(scene, card, prefix + "_frame", "card-info-frame", "");
  v.rarityFrame->node().setActive(false);
  v.rarity = &MakeLabel(scene, card, prefix + "_rarity", "card-info-rarity", "");
  v.whatUpdate = &MakePicture(scene, card, prefix + "_what_update", "card-info-what", "");
  Node& effect = *panel.find(prefix + "_effect");
  v.bust = &MakePicture(scene, effect, prefix + "_bust", "card-info-bust", "");
  // The effect row already holds the value label and its mark, so the bust is moved to the front
  // of them. The next bust is not moved and stays behind the next value.
  v.bust->node().setSiblingIndex(0);
  v.nextBust = &MakePicture(scene, effect, prefix + "_next_bust", "card-info-bust", "");
  // The whole rows are kept as nodes, beside the single labels inside them, so each row can be
  // handled as one unit.
  v.until = panel.find(prefix + "_until");
  v.effect = &effect;
  v.unlock = &MakeLabel(scene, panel, prefix + "_unlock", "card-info-unlock", "");
  // Hidden at first, since the text is empty until a card is put in the window.
  v.unlock->node().setActive(false);
}

}  // namespace

// Builds the window, its filter bars and grids, then one view per configured card. Each view goes
// under All_cards and into the catalogue list of its rarity, which FindCard searches. The
// catalogue lists are only appended to, so a second call on the same collection would list new
// views beside the earlier ones.
void BuildCollectionWindow(Scene& scene, Node& windows, CardCollection& collection, Node& commands,
                           const content::Content& content) {
  Node* panel = nullptr;
  Window(scene, windows, "AllCards", "cards-panel", panel);
  MakeTranslated(scene, *panel, "AllCards_title", "title", "Localization.cards");
  // Only a starting text: each rebuild replaces the first number with the size of list_open, so 12
  // found cards read "12/" followed by the same total.
  collection.countCards = &MakeLabel(scene, *panel, "Count_cards", "cards-count", "0/" + std::to_string(content::kCardCount));

  // Each bar names the order shown and offers the other one.
  Node& byNumber = Make(scene, *panel, "Filter_rarity", "cards-filter");
  MakeTranslated(scene, byNumber, "Filter_rarity_current", "cards-filter-current", "Localization.filter_rarity");
  Node& toIndustry = MakeButton(scene, byNumber, "Filter_to_industry", "cards-filter-switch", "Button_round");
  toIndustry.button()->bind(commands, "GamesManager.SetUpIndustry");
  MakeTranslated(scene, toIndustry, "Filter_to_industry_text", "cards-filter-text", "Localization.filter_industry");
  collection.filterRarity = &byNumber;

  // Starts hidden because the window opens ordered by number; OpenAllCards sets the two bars to
  // this same state every time. The switch is made before the caption here, the reverse of the
  // other bar, so rarity comes first and industry second in both.
  Node& byIndustry = Inactive(Make(scene, *panel, "Filter_industry", "cards-filter"));
  Node& toRarity = MakeButton(scene, byIndustry, "Filter_to_rarity", "cards-filter-switch", "Button_round");
  toRarity.button()->bind(commands, "GamesManager.SetUpRarity");
  MakeTranslated(scene, toRarity, "Filter_to_rarity_text", "cards-filter-text", "Localization.filter_rarity");
  MakeTranslated(scene, byIndustry, "Filter_industry_current", "cards-filter-current", "Localization.filter_industry");
  collection.filterIndustry = &byIndustry;

  Node& list = Make(scene, *panel, "Cards_list", "cards-list");
  // SetUpSizeCanvas reaches this scroll by going two parents up from open_cards_on_table. Another
  // node between the list and its grids would make it miss the scroll and leave the list where the
  // player had scrolled it.
  list.addScroll();
  Node& listContent = Make(scene, list, "Cards_content", "cards-content");
  collection.open_cards_on_table = &Make(scene, listContent, "Open_cards", "cards-grid cards-open");
  collection.not_open_cards_on_table = &Make(scene, listContent, "Not_open_cards", "cards-grid cards-not-open");
  Node& all = Make(scene, listContent, "All_cards", "cards-grid cards-locked");
  // Closing puts the cards back where the rebuild looks for them.
  collection.all_cards_on_table = &all;
  collection.close_cards_on_table = &all;
  for (const content::CardConfig& config : content.cards.cards) {
    CardsOnTable& card = BuildCardView(scene, all, commands, config);
    // The list follows the content's order within each rarity; display order is decided later,
    // when the filters sort by card number.
    collection.Catalogue(config.rarity).push_back(&card);
  }
  // Hands over the per-level copies and crystal lists, which promotion needs as well as the
  // windows.
  collection.UseTables(content.cards);

  CloseButton(scene, *panel, "AllCards_close", commands, "GamesManager.CloseAllCards");
}

// Builds the window for a producer's card: the shared rows with promotion, then the producer, its
// price and its stats. All pointers land in collection.polaroidView, so `v` has to be a reference
// to that member and not a copy.
void BuildProducerCardWindow(Scene& scene, Node& windows, CardCollection& collection, Node& commands) {
  Node* panel = nullptr;
  Window(scene, windows, "CardInfo", "card-info-panel", panel);
  ProducerCardWindow& v = collection.polaroidView;
  BuildCardRows(scene, *panel, "CardInfo", v.card, commands, "GamesManager.PromoteCard");

  Node& producer = Make(scene, *panel, "CardInfo_producer", "card-info-row card-info-producer");
  v.product = &MakePicture(scene, producer, "CardInfo_product", "card-info-icon", "");
  Node& names = Make(scene, producer, "CardInfo_names", "card-info-names");
  v.producerName = &MakeLabel(scene, names, "CardInfo_producer_name", "card-info-name", "");
  v.produces = &MakeLabel(scene, names, "CardInfo_produces", "card-info-text", "");
  v.industry = &MakeLabel(scene, names, "CardInfo_industry", "card-info-text", "");
  v.nextProduct = &MakePicture(scene, producer, "CardInfo_next_product", "card-info-icon", "");
  v.resource = &MakePicture(scene, producer, "CardInfo_resource", "card-info-icon", "");
  v.cardMarker = &MakePicture(scene, producer, "CardInfo_card_marker", "card-info-icon", "");

  Node& cost = Make(scene, *panel, "CardInfo_cost", "card-info-row card-info-cost-row");
  MakeTranslated(scene, cost, "CardInfo_cost_caption", "card-info-caption", "Localization.cost");
  // Builds one price row and fills the caller's two pointers through the reference parameters. The
  // row is returned as well, because the first price needs its whole row kept in costPrevious,
  // while the other two keep only their value and picture.
  auto price = [&](const std::string& name, Label*& value, Image*& picture) -> Node& {
    Node& row = Make(scene, cost, name, "card-info-price");
    picture = &MakePicture(scene, row, name + "_picture", "card-info-price-picture", "");
    value = &MakeLabel(scene, row, name + "_value", "card-info-price-value", "0");
    return row;
  };
  v.costPrevious = &price("CardInfo_cost_previosly", v.costPreviousValue, v.costPreviousPicture);
  price("CardInfo_cost_potato", v.costPotato, v.costPotatoPicture);
  price("CardInfo_cost_comrades", v.costComrades, v.costComradesPicture);

  Node& stats = Make(scene, *panel, "CardInfo_stats", "card-info-stats");
  // Position decides meaning: entry i belongs to v.stats[i], so reordering this list would put
  // values under the wrong captions. It needs at least as many entries as v.stats, which sets the
  // loop's end.
  const char* captions[] = {"power", "discount", "speed", "chance", "bonus"};
  for (std::size_t i = 0; i < v.stats.size(); ++i) {
    // The word serves as both node name and text key: for i = 1 the line is
    // "CardInfo_stat_discount" and its caption uses "Localization.discount".
    const std::string name = std::string("CardInfo_stat_") + captions[i];
    Node& line = Make(scene, stats, name, "card-info-stat");
    v.stats[i].caption = &MakeTranslated(scene, line, name + "_caption", "card-info-caption",
                                         std::string("Localization.") + captions[i]);
    v.stats[i].value = &MakeLabel(scene, line, name + "_value", "card-info-stat-value", "");
  }
  CloseButton(scene, *panel, "CardInfo_close", commands, "GamesManager.CloseCardInfo");
}

// Differs from the shop window in its target view, its close command and in passing a promote
// command, which adds the button and its cost.
void BuildCollectionCardWindow(Scene& scene, Node& windows, CardCollection& collection, Node& commands) {
  Node* panel = nullptr;
  Window(scene, windows, "CardInfoEpic", "card-info-panel", panel);
  BuildCollectionCardRows(scene, *panel, "CardInfoEpic", collection.cardInfoView, commands, "GamesManager.PromoteEpicCard");
  CloseButton(scene, *panel, "CardInfoEpic_close", commands, "GamesManager.CloseCardInfoEpic");
}

void BuildShopCardWindow(Scene& scene, Node& windows, CardCollection& collection, Node& commands) {
  Node* panel = nullptr;
  Window(scene, windows, "CardInfoShop", "card-info-panel", panel);
  // The null command leaves out the promote button, so this window only shows the card.
  BuildCollectionCardRows(scene, *panel, "CardInfoShop", collection.cardInfoShopView, commands, nullptr);
  CloseButton(scene, *panel, "CardInfoShop_close", commands, "GamesManager.CloseInfoShop");
}

// Adds the card controls to producers that already exist. Entry i of producerCards belongs to
// producer i, the pairing RefreshProducerCards relies on when it sets the effect text and the
// not-found button.
void BuildProducerCardParts(Scene& scene, CardCollection& collection, const std::vector<ObjectBehaviour*>& producers,
                            Node& commands) {
  // Sized to all producers, including those skipped below, so the indexes stay aligned; a skipped
  // producer keeps an empty entry, whose pointers the refresh tests before use.
  collection.producerCards.assign(producers.size(), {});
  for (std::size_t i = 0; i < producers.size(); ++i) {
    ObjectBehaviour* producer = producers[i];
    // openPart is the parent of the not-found button, so a producer without it gets none of the
    // card controls.
    if (!producer || !producer->openPart) continue;
    ProducerCardParts& parts = collection.producerCards[i];
    Node& self = producer->node();
    if (Node* marker = producer->bonusCardImage) {
      // The marker node already exists and is turned into a button. The producer's own node is the
      // argument, telling the shared command whose card to open.
      marker->addButton().bind(commands, "GamesManager.OpenCardInfo", {&self});
      parts.effect = &MakeLabel(scene, *marker, "Card_effect", "card-effect", "");
    }
    if (Node* promote = producer->promoteButton; promote && promote->button()) {
      // Runs the same command as the marker: pressing it opens the card window, and the promotion
      // itself is started from the button there.
      promote->button()->bind(commands, "GamesManager.OpenCardInfo", {&self});
      // A labelled button with its price, as the card windows' promote buttons.
      MakeTranslated(scene, *promote, "Promote_caption", "promote-button-caption", "Localization.promote");
      MakePicture(scene, *promote, "Promote_icon", "promote-button-icon", "main_resource_blue");
      // Kept on the producer rather than in `parts`, unlike the effect label and the not-found
      // button.
      producer->promoteCost = &MakeLabel(scene, *promote, "Promote_cost", "promote-button-cost", "0");
    }
    // Shows the producer's picture tinted grey. It is left active here; RefreshProducerCards then
    // shows it only while the card's saved level is 0 and hides it from level 1 on.
    Node& slot = MakeButton(scene, *producer->openPart, "Card_not_found", "card-slot", producer->producerName());
    slot.image()->setColour(kNotFoundGrey);
    slot.button()->bind(commands, "GamesManager.OpenNotFoundCardInfo", {&self});
    parts.notFound = &slot;
  }
}

}  // namespace tt::cards
