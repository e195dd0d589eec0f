// The windows of the game scene: the come-back window, the main menu and the
// windows the subsystems build (presentation/, shop/, ads/, cards/, …).

#include <string>

#include "ads/AdsWindows.h"
#include "cards/CardsView.h"
#include "cards/PromotionView.h"
#include "chests/ChestsView.h"
#include "lifecycle/GameScene.h"
#include "lifecycle/GamesManager.h"
#include "lifecycle/LanguageSwitch.h"
#include "missions/MissionsView.h"
#include "presentation/MotionSetting.h"
#include "presentation/PlaySound.h"
#include "presentation/SceneBuilding.h"
#include "presentation/SettingsView.h"
#include "presentation/SettingsWindow.h"
#include "progression/IntroductionView.h"
#include "progression/NewRankView.h"
#include "shop/ShopBuilder.h"
#include "state/Keys.h"

namespace tt::gamescene {

using namespace scenebuild;

namespace {

// As many as the most steps a level can count (21 sub-missions at levels 80 - 98).
constexpr int kStepMarks = 21;

// A sliding window: the window (scaled to nothing while closed) and its one
// content panel, which rests two screen heights below while closed.
Node& SlidingWindow(Scene& scene, Node& windows, const std::string& name, Node*& panel) {
  Node& window = Make(scene, windows, name, "window-sliding");
  // The panel goes back through the reference parameter because the return value is already the
  // window; the caller's pointer is valid only after the call.
  panel = &Make(scene, window, name + "_panel", "window-panel");
  panel->addImage().setPicture("Window");
  return window;
}

// The command and its arguments are left to the caller, since some windows have a closing
// operation of their own and others use the general CloseWindow, which must be told the window.
Node& CloseButton(Scene& scene, Node& parent, const std::string& name, GamesManager& manager,
                  std::string command, std::vector<CommandArg> args = {}) {
  Node& close = MakeButton(scene, parent, name, "close-button", "Close");
  close.button()->bind(*manager.cam, std::move(command), std::move(args));
  return close;
}

// Under the time away: a row for each biome (hidden until it has produced
// something), or the line that none produces on its own yet.
void BuildOfflineSummary(Scene& scene, Node& panel, OfflineSummaryView& view) {
  // The rows and the line for no output all start inactive, so nothing but the title shows until
  // the view is filled in.
  Node& summary = Make(scene, panel, "ComeBack_summary", "comeback-summary");
  MakeTranslated(scene, summary, "ComeBack_summary_title", "comeback-summary-title", "Localization.away_summary");
  for (int biome = 1; biome <= content::kBiomeCount; ++biome) {
    const std::string name = "ComeBack_biome_" + std::to_string(biome);
    // The view's arrays count from 0: biome 1 fills entry 0 of names, amounts and rows alike, so
    // one index addresses a whole row.
    const std::size_t i = static_cast<std::size_t>(biome - 1);
    Node& row = Make(scene, summary, name, "comeback-biome");
    MakePicture(scene, row, name + "_icon", "comeback-biome-icon", "Potato_" + std::to_string(biome));
    view.names[i] = &MakeLabel(scene, row, name + "_name", "comeback-biome-name", "");
    view.amounts[i] = &MakeLabel(scene, row, name + "_amount", "comeback-biome-amount", "");
    row.setActive(false);
    view.rows[i] = &row;
  }
  // Only the node is kept, because the text translates itself and just its visibility has to
  // change.
  view.none = &MakeTranslated(scene, summary, "ComeBack_summary_none", "comeback-summary-none", "Localization.away_nothing").node();
  view.none->setActive(false);
}

void BuildComeBack(Scene& scene, Node& windows, GamesManager& manager) {
  Node& window = Make(scene, windows, "ComeBack", "window-plain");
  window.setTag("Sound");
  window.addAudio().setClip("reward");
  window.addComponent<PlaySound>();
  // This window has an animator whose isOpen flag starts false, so it is closed when the scene
  // begins.
  window.addAnimator().setBool("isOpen", false);
  Node& panel = Make(scene, window, "ComeBack_panel", "window-panel");
  panel.addImage().setPicture("Window");
  MakeTranslated(scene, panel, "ComeBack_title", "title", "Localization.comeback");
  MakePicture(scene, panel, "ComeBack_icon", "icon", "Comrades");
  MakeLabel(scene, panel, "ComeBack_money", "comeback-money", "0");
  MakeLabel(scene, panel, "ComeBack_time", "comeback-time", "").node().addImage().setPicture("clock");
  BuildOfflineSummary(scene, panel, manager.comeBackOwner.offlineSummary);
  Node& claim = MakeButton(scene, panel, "ComeBack_claim", "comeback-claim", "Buy_on");
  // Claiming runs the come-back's own operation, while the close button further down uses the
  // general one with this window as its argument.
  claim.button()->bind(*manager.cam, "GamesManager.CloseComeBack");
  MakeTranslated(scene, claim, "ComeBack_claim_text", "comeback-claim-text", "Localization.claim");
  // The tick is a child of the claim button and hidden at first; it belongs to the claimed state.
  MakePicture(scene, claim, "ComeBack_claimed", "comeback-claimed", "Mark_on").node().setActive(false);
  manager.comeBackOwner.button_claim = &claim;
  Node& close = CloseButton(scene, panel, "ComeBack_close", manager, "GamesManager.CloseWindow", {&window});
  // Closing without a claim is not offered at first: the button starts inactive, and the come-back
  // owner gets it so that it can be shown later.
  close.setActive(false);
  manager.comeBackOwner.closeComeBackButton = &close;
}

void BuildMainMenu(Scene& scene, Node& windows, GamesManager& manager) {
  Node* panel = nullptr;
  // Fills panel, which is why the pointer can be dereferenced from here on; the returned window is
  // not needed.
  SlidingWindow(scene, windows, "MainMenu", panel);
  progression::BuildAvatar(scene, *panel, "MainMenu_avatar", manager.rank.view);
  manager.rank.view.levelPlayer_3 = &MakeLabel(scene, *panel, "MainMenu_rank", "title", "");
  Node& steps = Make(scene, *panel, "Level_steps", "level-steps");
  // The names count from 1 and the list from 0, so Step_1 is subLevel entry 0. The marks for the
  // longest level are made once, which saves creating nodes when the level changes.
  for (int i = 1; i <= kStepMarks; ++i) {
    Image& mark = MakePicture(scene, steps, "Step_" + std::to_string(i), "step-mark", "Mark_off");
    // The tick is a child of its mark, so hiding a mark hides its tick too.
    MakePicture(scene, mark.node(), "Step_tick_" + std::to_string(i), "step-tick", "Mark_on").node().setActive(false);
    manager.rank.view.subLevel.push_back(&mark.node());
  }
  Node& settings = MakeButton(scene, *panel, "Button_settings", "menu-button", "");
  MakePicture(scene, settings, "Button_settings_icon", "settings-icon", "Settings");
  MakeTranslated(scene, settings, "Button_settings_text", "settings-text", "Localization.settings");
  settings.button()->bind(*manager.cam, "GamesManager.OpenSettings");
  CloseButton(scene, *panel, "MainMenu_close", manager, "GamesManager.CloseMainMenu");
}


// The card offers' buy controls take taps once the shop is built; the gold offer is the last.
void BindShopCardOffers(GamesManager& manager) {
  // The loop goes by index because the position decides the currency. With five offers, i = 4
  // gives i + 1 = 5, the size, and so gold; entries 0 to 3 are paid in OI. An offer added at the
  // end would become the gold one.
  for (std::size_t i = 0; i < manager.cardOffers.view.shop_cards.size(); ++i) {
    chests::ShopOfferView& offer = manager.cardOffers.view.shop_cards[i];
    // An offer without a buy control is passed over, but it still counts for the position of the
    // last one.
    if (!offer.buy || !offer.buy->button()) continue;
    offer.buy->button()->setInteractable(true);
    if (offer.buy->image()) offer.buy->image()->setPicture("Buy_on");
    const bool gold = i + 1 == manager.cardOffers.view.shop_cards.size();
    // The buy node is passed along, so the command can tell which of the offers was tapped.
    offer.buy->button()->bind(*manager.cam, gold ? "GamesManager.CardBuyGold" : "GamesManager.CardBuyOI", {offer.buy});
  }
  // The countdown sits on the label's own node and writes to that label. It is tied to the stored
  // key of the free card, and without a label no countdown is created.
  if (Label* cardsFree = manager.cardOffers.view.cards_free) {
    chests::StackTime& timer = cardsFree->node().addComponent<chests::StackTime>(manager.countdownHost, std::string(state::keys::kCardFree));
    timer.timeText = cardsFree;
  }
}

}  // namespace

// Runs after the top bar, the table and the bars, whose nodes and labels it uses. Within it the
// order counts as well: the card offers can be bound only after the shop window has been built,
// and the bottom buttons are bound once their windows exist.
void BuildWindows(Scene& scene, Node& canvas, GamesManager& manager) {
  Node& windows = Make(scene, canvas, "Windows", "windows");
  // Reads manager.content, which the first scene step must have set; the parts of the shop are all
  // built from this one bundle.
  const shop::ShopBuild shopBuild{scene, *manager.cam, manager.shopOwner, manager.content->shop, manager.countdownHost};

  BuildComradesWindow(scene, windows, manager);
  // The callback is kept beyond this call, so it captures the manager itself by reference and none
  // of the locals here.
  SettingsWindow& settings = presentation::BuildSettingsWindow(scene, windows, *manager.cam, manager.soundSources,
                                                               [&manager] { manager.achievements.ReportPendingAchievements(); });
  // Only the scene is captured: a language switch is followed across the whole scene and not just
  // in the settings window.
  settings.onLanguageSwitched = [&scene](const presentation::Retranslation& retranslation) {
    FollowLanguageSwitch(scene, retranslation);
  };
  presentation::MotionSetting::AddRow(scene);
  cards::BuildProducerCardWindow(scene, windows, manager.cardCollection, *manager.cam);
  BuildMainMenu(scene, windows, manager);
  ads::BuildWatchAdWindow(scene, windows, manager.adRewards.view, *manager.cam);
  ads::BuildCommercialWindow(scene, windows, manager.adRewards.view, *manager.cam, manager.countdownHost);
  cards::BuildCollectionCardWindow(scene, windows, manager.cardCollection, *manager.cam);
  cards::BuildShopCardWindow(scene, windows, manager.cardCollection, *manager.cam);
  cards::BuildCollectionWindow(scene, windows, manager.cardCollection, *manager.cam, *manager.content);
  // The card offers are built through a callback because they go into the shop's list. That list
  // is dereferenced only when the callback runs, so the shop builder must have set it by then.
  shop::BuildShopWindow(shopBuild, windows, manager.missionBoard.superInfoWeekly, [&scene, &manager] {
    chests::BuildShopCards(scene, *manager.shopOwner.view.list, manager.cardOffers.view, *manager.cam);
  });
  // Must follow the shop window: before that the list of offers is empty and the loop would bind
  // nothing.
  BindShopCardOffers(manager);
  cards::BindShopOfferCards(manager.cardOffers.view, *manager.cam);

  BuildComeBack(scene, windows, manager);
  missions::BuildLootBoxWindow(scene, windows, *manager.cam, manager.missionBoard);
  chests::BuildRewardWindow(scene, windows, manager.chestOpening.view, manager.missionBoard.lootBox, *manager.cam);
  progression::BuildNewRankWindow(scene, windows, *manager.cam, manager.rank.view);
  // The same window is stored twice, for the introduction that fills it and for the shared
  // windows, so both always refer to one node.
  manager.introduction.npc_window = manager.windows.npc_window =
      &progression::BuildIntroductionWindow(scene, windows, *manager.cam);
  shop::BuildSuperItemWindow(shopBuild, windows, manager.missionBoard.superInfo);
  cards::BuildPromotionWindows(scene, windows, manager.cardCollection, *manager.cam);
  shop::BuildCardRewardWindow(shopBuild, windows);
  shop::BuildCurrencyInfoWindow(shopBuild, windows);
  shop::BuildCounterShopButtons(shopBuild);

  // The bottom bar's collection and shop buttons open their windows.
  if (Node* cards = scene.find("Button_all_cards"); cards && cards->button())
    cards->button()->bind(*manager.cam, "GamesManager.OpenAllCards");
  // Like the collection button above, this one is found by the name BuildBars gave it; a missing
  // node, or one without a button, is left unbound instead of stopping the build.
  if (Node* shop = scene.find("Button_shop"); shop && shop->button())
    shop->button()->bind(*manager.cam, "GamesManager.OpenShop");

  // The front cover turns away at start.
  Node& cover = Make(scene, canvas, "Cover_Front", "cover-front");
  // The cover hangs on the canvas and not under the Windows node, so it is independent of the
  // windows.
  cover.addImage().setPicture("LoadingBackground");
}

}  // namespace tt::gamescene
