/*
 * Makes the node tree of the reward window in one pass and hands out raw pointers to its parts
 * through the reward view, plus the two chest images through the loot-box view. No reward is shown
 * yet: the summary, the reveal card, the info panels and the totals start inactive, so that other
 * code can fill a part and then activate it. Of the two areas the reveal is the one left active,
 * with the closed chest on its back image. The buttons hold no logic of their own; each is bound
 * by name to a manager command on the commands node.
 */
#include <string>

#include "chests/ChestsView.h"
#include "chests/RewardView.h"
#include "missions/MissionTable.h"
#include "presentation/AmbientEffects.h"
#include "presentation/ScaleOnEnabled.h"
#include "presentation/SceneBuilding.h"

namespace tt::chests {

using namespace scenebuild;

namespace {

// The list's entries come in one after another; the close control follows
// the last one shown.
constexpr float kEntryDelayStep = 0.08f;

// The index names the nodes, tells resources from cards and paces the pop-in. Entry 0 gets a delay
// of 0, the first card entry (2) gets 0.16 and the last one (13) gets 1.04, so entries activated
// together still appear in list order.
RewardEntry BuildEntry(Scene& scene, Node& list, int index) {
  const std::string name = "Reward_entry_" + std::to_string(index);
  RewardEntry entry;
  Node& node = Make(scene, list, name, "reward-entry");
  entry.node = &node;
  entry.stripe = &MakePicture(scene, node, name + "_stripe", "reward-entry-stripe", "");
  // Only the image is disabled, not its node, so showing the stripe means enabling the image
  // again.
  entry.stripe->setEnabled(false);
  entry.picture = &MakePicture(scene, node, name + "_picture", "reward-entry-picture", "");
  entry.count = &MakeLabel(scene, node, name + "_count", "reward-entry-count", "");
  entry.fill = &MakePicture(scene, node, name + "_progress", "reward-entry-progress", "Bar_fill");
  entry.fill->setFill(0);
  // The text hangs under the fill's node, so deactivating that node for entries 0 and 1 hides bar
  // and text together.
  entry.progress = &MakeLabel(scene, entry.fill->node(), name + "_progress_text", "reward-entry-progress-text", "");
  if (index < kFirstCardEntry) entry.fill->node().setActive(false);  // resources have no copies
  ScaleOnEnabled& effect = node.addComponent<ScaleOnEnabled>();
  effect.isOneCard = false;
  effect.timeDelay = kEntryDelayStep * static_cast<float>(index);
  effect.picture = entry.picture;
  node.addAudio();
  entry.effect = &effect;
  node.setActive(false);
  return entry;
}

}  // namespace

// Entries are appended to all_rewards without clearing it, so the view must come in empty;
// otherwise the fixed positions 0 (OI), 1 (gold) and 2 onwards (cards) no longer hold.
void BuildRewardWindow(Scene& scene, Node& windows, RewardView& v, missions::LootBoxView& lootBox, Node& commands) {
  Node& window = Make(scene, windows, "Reward_window", "window-plain");
  v.window = &window;
  Node& panel = Make(scene, window, "Reward_panel", "window-panel");
  panel.addImage().setPicture("Window");

  // The summary comes first in the tree so that the page can hide the
  // emptied reveal area beside it; the reveal is the window's first part.
  Node& summary = Make(scene, panel, "Reward_summary", "reward-summary");
  v.summary = &summary;
  MakeTranslated(scene, summary, "Reward_summary_title", "title", "Localization.rewards");
  Node& list = Make(scene, summary, "Reward_list", "reward-list");
  // 2 resource entries and 12 card entries give 14, pushed in index order so that the position in
  // the vector and the number in the node name agree.
  for (int i = 0; i < kFirstCardEntry + kCardEntries; ++i) v.all_rewards.push_back(BuildEntry(scene, list, i));
  Node& close = MakeButton(scene, summary, "Reward_close", "reward-close", "Buy_on");
  close.button()->bind(commands, "GamesManager.CloseChestAnimation");
  MakeTranslated(scene, close, "Reward_close_text", "reward-close-text", "Localization.collect");
  // The control has its own inactive flag besides the summary's, so activating the summary does
  // not yet offer it.
  close.setActive(false);
  v.button_closeAllReward = &close;
  summary.setActive(false);

  Node& reveal = Make(scene, panel, "Reward_reveal", "reward-reveal");
  v.reveal = &reveal;
  presentation::AddLight(scene, reveal, "Reward_light");
  Image& back = MakePicture(scene, reveal, "Reward_chest_back", "reward-chest-back", "chest_1_1");
  Node& chest = MakeButton(scene, back.node(), "Reward_chest", "reward-chest", "chest_1");
  chest.button()->bind(commands, "GamesManager.OpenChestAnimation");
  chest.addAudio().setClip("open");
  v.chestImage = chest.image();
  // Both views hold the same image, so a picture or tap setting changed through one also shows
  // through the other.
  lootBox.rewardChest = chest.image();
  lootBox.rewardChestBack = &back;

  Node& tap = MakeButton(scene, reveal, "Reward_tap", "reward-tap", "Panel");
  tap.button()->bind(commands, "GamesManager.NextCard");
  // The control stays active but its image starts deaf to taps, so NextCard cannot be triggered
  // from here until the image accepts them.
  tap.image()->setAcceptsTaps(false);
  MakeTranslated(scene, tap, "Reward_tap_hint", "reward-tap-hint", "Localization.tap_next");
  v.buttonImage = &tap;

  RevealCard& card = v.card_reward;
  Node& cardNode = Make(scene, reveal, "Reward_card", "reward-card");
  card.node = &cardNode;
  card.stripe = &MakePicture(scene, cardNode, "Reward_card_stripe", "reward-card-stripe", "");
  card.picture = &MakePicture(scene, cardNode, "Reward_card_picture", "reward-card-picture", "");
  card.amount = &MakeLabel(scene, cardNode, "Reward_card_amount", "reward-card-amount", "");
  cardNode.addAudio();
  // Unlike the list entries, this effect gets no delay and keeps its default isOneCard.
  ScaleOnEnabled& pop = cardNode.addComponent<ScaleOnEnabled>();
  pop.picture = card.picture;
  card.effect = &pop;
  cardNode.setActive(false);

  ResourceInfo& oiInfo = v.card_reward_info_oi;
  oiInfo.node = &Make(scene, reveal, "Reward_info_oi", "reward-info");
  oiInfo.title = &MakeLabel(scene, *oiInfo.node, "Reward_info_oi_title", "reward-info-title", "");
  oiInfo.description = &MakeLabel(scene, *oiInfo.node, "Reward_info_oi_description", "reward-info-text", "");
  oiInfo.node->setActive(false);

  CardInfoPanel& cardInfo = v.card_reward_info_card;
  cardInfo.node = &Make(scene, reveal, "Reward_info_card", "reward-info");
  cardInfo.name = &MakeLabel(scene, *cardInfo.node, "Reward_info_card_name", "reward-info-title", "");
  cardInfo.level = &MakeLabel(scene, *cardInfo.node, "Reward_info_card_level", "reward-info-level", "");
  cardInfo.description = &MakeLabel(scene, *cardInfo.node, "Reward_info_card_description", "reward-info-text", "");
  cardInfo.node->setActive(false);

  // The returned struct holds only pointers, so copying it into the view is fine; the nodes
  // themselves hang under the reveal area. The "0" stands until the amount is set.
  auto total = [&](const std::string& name, const std::string& icon) {
    Total t;
    t.node = &Make(scene, reveal, name, "reward-total");
    MakePicture(scene, *t.node, name + "_icon", "reward-total-icon", icon);
    t.value = &MakeLabel(scene, *t.node, name + "_value", "reward-total-value", "0");
    t.node->setActive(false);
    return t;
  };
  v.all_oi_reward = total("Reward_total_oi", kOIPicture);
  v.all_gold_reward = total("Reward_total_gold", kGoldPicture);

}

}  // namespace tt::chests
