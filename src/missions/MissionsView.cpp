/*
 * Builds the nodes of the mission slots, the loot-box window and a super-item panel, and leaves
 * pointers to them in the board's views and the slots' public fields, through which the missions
 * code later fills them. Optional parts start hidden, so whoever fills a view must also switch
 * them on. The mission slots have to be built before the loot-box window, because its claim
 * buttons are bound to the slot nodes found in `board.slots`.
 */
#include "missions/MissionsView.h"

#include <string>

#include "content/Content.h"
#include "missions/MissionBehaviour.h"
#include "missions/MissionBoard.h"
#include "presentation/PlaySound.h"
#include "presentation/SceneBuilding.h"

namespace tt::missions {

using namespace scenebuild;

namespace {

// The claim each variant runs: the slots' own claims, the free chest and the
// chest paid in gold, all on the manager.
constexpr const char* kClaimCommand[kClaimVariants] = {"GamesManager.GetReward", "GamesManager.GetReward",
                                                       "GamesManager.GetReward", "GamesManager.GetRewardFree",
                                                       "GamesManager.GetRewardGold"};
// Read with the same index as kClaimCommand. A new variant needs an entry in both tables, since an
// entry left out would be a null pointer.
constexpr const char* kClaimText[kClaimVariants] = {"Localization.claim", "Localization.claim", "Localization.claim",
                                                    "Localization.open", "Localization.open"};

// The panel's node and its background picture are one node, with the caption and rows as its
// children. Callers can therefore hide the whole panel through `panel`, or switch just the
// background through `back`.
AtLeastPanel BuildAtLeast(Scene& scene, Node& parent, const std::string& prefix) {
  AtLeastPanel panel;
  Image& back = MakePicture(scene, parent, prefix + "_atleast", "atleast-panel", "Panel");
  panel.panel = &back.node();
  panel.back = &back;
  panel.caption = &MakeLabel(scene, back.node(), prefix + "_atleast_caption", "atleast-caption", "");
  panel.rare = &MakeLabel(scene, back.node(), prefix + "_atleast_rare", "atleast-row", "");
  panel.epic = &MakeLabel(scene, back.node(), prefix + "_atleast_epic", "atleast-row", "");
  panel.supreme = &MakeLabel(scene, back.node(), prefix + "_atleast_supreme", "atleast-row", "");
  for (Label* row : {panel.rare, panel.epic, panel.supreme}) row->node().setActive(false);
  return panel;
}

OddsPanel BuildOdds(Scene& scene, Node& parent, const std::string& prefix) {
  OddsPanel odds;
  odds.panel = &Make(scene, parent, prefix + "_odds", "odds-panel");
  odds.caption = &MakeTranslated(scene, *odds.panel, prefix + "_odds_caption", "odds-caption", "Localization.odds_caption");
  // Same order as OddsPanel::rows: common, rare, epic, supreme. The loop indexes this list by the
  // size of `rows`, so both must grow together.
  constexpr const char* kRows[] = {"_odds_common", "_odds_rare", "_odds_epic", "_odds_supreme"};
  for (std::size_t r = 0; r < odds.rows.size(); ++r) {
    odds.rows[r] = &MakeLabel(scene, *odds.panel, prefix + kRows[r], "odds-row", "");
    odds.rows[r]->node().setActive(false);
  }
  // The panel is hidden as well as each of its lines, so showing one rarity takes two steps:
  // activate the panel and activate that line.
  odds.panel->setActive(false);
  return odds;
}

// A contents row: icon, amount and the word under the amount.
ContentsRow BuildRow(Scene& scene, Node& parent, const std::string& name, const std::string& icon,
                     const std::string& captionKey) {
  // The row holds only pointers to nodes made here, so callers may copy it or keep just some of
  // its fields.
  ContentsRow row;
  row.row = &Make(scene, parent, name, "lootbox-row");
  row.icon = &MakePicture(scene, *row.row, name + "_icon", "lootbox-row-icon", icon);
  row.text = &MakeLabel(scene, *row.row, name + "_text", "lootbox-row-text", "0");
  row.caption = &MakeTranslated(scene, *row.row, name + "_caption", "lootbox-row-caption", captionKey);
  return row;
}

}  // namespace

// Each slot's place in the list decides its role: the first one pushed becomes the carrier, and
// the index is also its claim variant. The function appends to `board.slots` without clearing it,
// so it is meant to run once per board.
void BuildMissionsPanel(Scene& scene, Node& canvas, Node& cam, MissionBoard& board, MissionsHost& host,
                        const content::Content& content) {
  Node& panel = Make(scene, canvas, "Missions", "missions-panel");
  for (int i = 1; i <= kMissionSlots; ++i) {
    Node& slot = Make(scene, panel, "Mission_" + std::to_string(i), "mission-slot");
    // Awake takes this picture as `_image`, which is switched off when the mission is complete and
    // on again after the claim.
    slot.addImage().setPicture("Panel");
    Image& picture = MakePicture(scene, slot, "Mission_picture", "mission-picture", "Potato_1");
    Label& name = MakeLabel(scene, slot, "Mission_name", "mission-name", "");
    Image& progress = MakePicture(scene, slot, "Mission_progress", "mission-progress", "Bar_fill");
    progress.setFill(0);
    // A child of the progress bar, not of the slot, so it does not count among the slot's own
    // children.
    Label& progressText = MakeLabel(scene, progress.node(), "Mission_progress_text", "mission-progress-text", "");
    // Has to stay the slot's fourth child, after picture, name and progress:
    // MissionBoard::HideSlotDetails finds it by position. Its own first child must be the chest
    // picture, which SetRewardButtonPictures reaches as child 0.
    Node& reward = MakeButton(scene, slot, "Mission_reward", "mission-reward", "chest_1_1");
    MakePicture(scene, reward, "Mission_chest", "mission-chest", "chest_1");
    // The whole slot answers a tap: the mission's full name, its progress
    // and what it gives, in the loot-box window. Named by the full name.
    Node& open = MakeButton(scene, slot, "Mission_open", "mission-open", "");
    open.button()->bind(cam, "GamesManager.OpenLootBox", {&slot});
    Label& fullName = MakeLabel(scene, open, "Mission_open_spoken", "spoken-name", "");

    // The component exists before its view fields are set below, so its creation step must run
    // after this function. SetUpInformation skips null parts, and a slot created too early would
    // take a mission without showing its texts.
    MissionBehaviour& mission =
        slot.addComponent<MissionBehaviour>(content.missions, content.chests, content.cards, board.Table(), host);
    // Node names count from 1 but claim variants from 0: "Mission_1" opens variant 0.
    reward.button()->bind(slot, "MissionBehaviour.OpenReward", {i - 1});
    mission.process = &progress;
    mission.process_txt = &progressText;
    mission.picture = &picture;
    mission.nameMission = &name;
    mission.fullName = &fullName;
    mission.rewardButton = &reward;
    board.slots.push_back(&mission);
  }
}

void BuildLootBoxWindow(Scene& scene, Node& windows, Node& cam, MissionBoard& board) {
  // A reference to the board's own view, the same one the slots reach through their MissionTable,
  // so what is set here is visible to them at once.
  LootBoxView& v = board.lootBox;
  Node& window = Make(scene, windows, "LootBox", "window-plain");
  window.setTag("Sound");
  window.addAudio().setClip("open");
  window.addComponent<PlaySound>();
  Animator& flags = window.addAnimator();
  for (const char* flag : {"isOpen", "isReward", "isGetReward", "isClose"}) flags.setBool(flag, false);
  v.window = &window;

  Node& panel = Make(scene, window, "LootBox_panel", "window-panel");
  panel.addImage().setPicture("Window");

  Node& header = Make(scene, panel, "LootBox_header", "lootbox-header");
  v.chestBack = &MakePicture(scene, header, "LootBox_chest_back", "lootbox-chest-back", "chest_1_1");
  v.chest = &MakePicture(scene, v.chestBack->node(), "LootBox_chest", "lootbox-chest", "chest_1");
  v.title = &MakeLabel(scene, header, "LootBox_title", "title", "");
  v.subtitle = &MakeLabel(scene, header, "LootBox_subtitle", "lootbox-subtitle", "");
  v.progress = &MakeLabel(scene, header, "LootBox_progress", "lootbox-progress", "");
  v.progress->node().setActive(false);

  Node& contents = Make(scene, panel, "LootBox_contents", "lootbox-contents");
  // The view keeps the parts of the OI and cards rows in separate fields, while the gold row is
  // stored whole.
  const ContentsRow oi = BuildRow(scene, contents, "LootBox_oi", "main_resource_blue", "Localization.oi");
  v.oiRow = oi.row;
  v.oiIcon = oi.icon;
  v.oiText = oi.text;
  v.oiCaption = oi.caption;
  const ContentsRow cards = BuildRow(scene, contents, "LootBox_cards", "Button_cards", "Localization.cards");
  v.cardsRow = cards.row;
  v.cardsIcon = cards.icon;
  v.cardsText = cards.text;
  v.gold = BuildRow(scene, contents, "LootBox_gold", "main_resource_yellow", "Localization.crystal");
  v.gold.row->setActive(false);

  v.odds = BuildOdds(scene, panel, "LootBox");
  v.atLeast = BuildAtLeast(scene, panel, "LootBox");

  Node& group = Make(scene, panel, "LootBox_variants", "lootbox-variants");
  v.variantGroup = &group;
  for (int k = 0; k < kClaimVariants; ++k) {
    const std::string n = std::to_string(k);
    ClaimVariant& variant = v.variants[static_cast<std::size_t>(k)];
    variant.variant = &Make(scene, group, "LootBox_variant_" + n, "lootbox-variant");
    variant.highlight = &MakePicture(scene, *variant.variant, "LootBox_highlight_" + n, "lootbox-highlight", "Star").node();
    variant.highlight->setActive(false);
    variant.claim = &MakeButton(scene, *variant.variant, "LootBox_claim_" + n, "lootbox-claim", "Buy_on");
    MakeTranslated(scene, *variant.claim, "LootBox_claim_text_" + n, "lootbox-claim-text", kClaimText[k]);
    // The slots' own claims name their slot; the shop's chests are computed
    // on the carrier slot, the first.
    const std::size_t slot = k < kMissionSlots ? static_cast<std::size_t>(k) : 0;
    // A slot that is not in the list yet gives a null argument, and the binding is not renewed
    // when slots are added later.
    Node* mission = slot < board.slots.size() ? &board.slots[slot]->node() : nullptr;
    variant.claim->button()->bind(cam, kClaimCommand[k], {mission});
    // Variants other than the gold chest keep a null `price`, so code that walks the variants has
    // to test it. The shortfall label hangs on the variant, not on the claim button, and so does
    // not depend on the button being active.
    if (k == kGoldChestVariant) {
      MakePicture(scene, *variant.claim, "LootBox_price_icon", "lootbox-price-icon", "main_resource_yellow");
      variant.price = &MakeLabel(scene, *variant.claim, "LootBox_price", "lootbox-price", "0");
      v.shortfall = &MakeLabel(scene, *variant.variant, "LootBox_shortfall", "lootbox-shortfall", "");
      v.shortfall->node().setActive(false);
    }
    // Every variant starts hidden; opening the window has to activate the one that matches the
    // chest on show.
    variant.variant->setActive(false);
  }

  Node& close = MakeButton(scene, panel, "LootBox_close", "close-button", "Close");
  close.button()->bind(cam, "GamesManager.CloseLootBox");
  close.setActive(false);
  v.close = &close;
}

// Node names start with the panel's own name, which keeps the two super-item panels apart: a panel
// named "InfoBack" gets "InfoBack_oi" and "InfoBack_odds".
void BuildSuperInfoPanel(Scene& scene, Node& panel, SuperInfoView& view) {
  const std::string& prefix = panel.name();
  view.title = &MakeLabel(scene, panel, prefix + "_title", "super-info-title", "");
  Node& contents = Make(scene, panel, prefix + "_contents", "lootbox-contents");
  const ContentsRow oi = BuildRow(scene, contents, prefix + "_oi", "main_resource_blue", "Localization.oi");
  view.oiRow = oi.row;
  view.oiText = oi.text;
  // Only the amount label is kept, so the view offers no direct handle for hiding the cards row,
  // unlike the OI and gold rows.
  view.cardsText = BuildRow(scene, contents, prefix + "_cards", "Button_cards", "Localization.cards").text;
  view.gold = BuildRow(scene, contents, prefix + "_gold", "main_resource_yellow", "Localization.crystal");
  view.odds = BuildOdds(scene, panel, prefix);
  view.atLeast = BuildAtLeast(scene, panel, prefix);
}

}  // namespace tt::missions
