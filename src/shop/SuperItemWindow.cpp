/*
 * Offers the player a one-time item for the current level and saves its amounts and chest name.
 * OpenItem starts OpenItemCor, which waits, finds the item of that level and stops if its flag is
 * already set. Otherwise it sets the window to full scale, sets the flag and lets Fill write the
 * item to the labels, pictures and store. Fill also keeps the index in shown_, which ShownItem
 * reads.
 */
#include "shop/SuperItemWindow.h"

#include "platform/Services.h"
#include "state/Flags.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt {

namespace keys = state::keys;

namespace {

void Show(Node* node, bool shown) {
  if (node) node->setActive(shown);
}

}  // namespace

void SuperItemWindow::OpenItem() { StartCoroutine(OpenItemCor()); }

// The sign test comes before the cast, since -1 would turn into a huge index.
const content::SuperItem* SuperItemWindow::ShownItem() const {
  return shown_ >= 0 && static_cast<std::size_t>(shown_) < items_.size() ? &items_[static_cast<std::size_t>(shown_)]
                                                                         : nullptr;
}

Sequence SuperItemWindow::OpenItemCor() {
  co_await wait(timeToOpen);
  state::Store& store = *services().store;
  const int level = store.getInt(keys::kLevelPlayer, 1);
  // The first item of the level decides, so a second one with the same level is never reached;
  // with no match nothing is shown or saved.
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].level != level) continue;
    if (state::isSet(store.viewString(keys::isOpenItem(level)))) co_return;
    node().setScale({1, 1, 1});
    store.setString(keys::isOpenItem(level), state::kYes);
    Fill(i);
    co_return;
  }
}

void SuperItemWindow::Fill(std::size_t i) {
  state::Store& store = *services().store;
  const content::SuperItem& item = items_[i];
  shown_ = static_cast<int>(i);
  for (Label* label : _oi_count)
    if (label) label->setText("X" + std::to_string(item.oi));
  store.setInt(keys::kSuperOI, item.oi);
  for (Label* label : _gold_count)
    if (label) label->setText("X" + std::to_string(item.gold));
  store.setInt(keys::kSuperGold, item.gold);
  for (Label* label : _chest_count)
    if (label) label->setText("X" + std::to_string(item.chests));
  // "SuperChest" (the chests still to open) is written only by a purchase:
  // an offer shown and never bought must not hand out the chests of the
  // next claim.
  for (Image* image : _chest_img) {
    if (!image) continue;
    image->setPicture(item.chest);
    // The backdrop is named after the chest and its own last two characters ("chest_5_5").
    if (Node* back = image->node().parent(); back && back->image())
      back->image()->setPicture(item.chest + item.chest.substr(item.chest.size() - 2));
  }
  store.setString(keys::kSuperChestName, item.chest);
  // Button i belongs to item i, so both lists need the same order: item 2 leaves only all_btns[2]
  // active.
  for (std::size_t b = 0; b < all_btns.size(); ++b) Show(all_btns[b], b == i);
  if (i < btnPrices.size() && btnPrices[i]) btnPrices[i]->setText(std::to_string(item.price));
  // With amounts of zero or more, one of the four blocks shows: 5 OI and 0 gold gives reward_oi
  // alone.
  Show(reward_all, item.oi > 0 && item.gold >= 1);
  Show(reward_oi, item.oi > 0 && item.gold == 0);
  Show(reward_gold, item.oi == 0 && item.gold >= 1);
  Show(reward_nothing, item.oi == 0 && item.gold == 0);
}

}  // namespace tt
