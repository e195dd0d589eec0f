/*
 * Builds the scene nodes for the player's rank: avatars, the level bar with its rank-up button,
 * and the new-rank window. The builders record pointers to the changing parts in a RankView, so
 * that later code can fill them without searching the scene. Avatar picture names are put there
 * too, before the first avatar or window is built. Parts that depend on progress start hidden or
 * empty, and the two buttons reach the game through command names bound on the commands node.
 */
#include "progression/NewRankView.h"

#include "presentation/AmbientEffects.h"
#include "presentation/PlaySound.h"
#include "presentation/SceneBuilding.h"
#include "progression/LevelTables.h"
#include "progression/RankUpSummary.h"

namespace tt::progression {

using namespace scenebuild;

namespace {

constexpr int kNewRankStars = 5;  // around the new avatar

std::string Band(const char* stem, int band) { return std::string(stem) + std::to_string(band); }

// Three stacked images, one per colour variant, that SetUpAvatar fills.
struct AvatarImages {
  Image* plain;
  Image* red;
  Image* blue;
};

// The three images share one frame node and start on the band 0 pictures, which stay until a level
// is applied.
AvatarImages MakeAvatarImages(Scene& scene, Node& parent, const std::string& name) {
  Node& frame = Make(scene, parent, name, "avatar");
  return {&MakePicture(scene, frame, name + "_plain", "avatar-plain", Band("Avatar_", 0)),
          &MakePicture(scene, frame, name + "_red", "avatar-red", Band("Avatar_red_", 0)),
          &MakePicture(scene, frame, name + "_blue", "avatar-blue", Band("Avatar_blue_", 0))};
}

// Both BuildAvatar and BuildNewRankWindow call this, in whichever order, so a filled list ends it
// at once. The position in each list is the band itself: band 3 finds "Avatar_3", "Avatar_red_3"
// and "Avatar_blue_3".
void ConfigureAvatarPictures(RankView& view) {
  if (!view.resources_avatar.empty()) return;
  for (int band = 0; band < kAvatarBands; ++band) {
    view.resources_avatar.push_back(Band("Avatar_", band));
    view.resources_avatar_red.push_back(Band("Avatar_red_", band));
    view.resources_avatar_blue.push_back(Band("Avatar_blue_", band));
  }
}

}  // namespace

// Can be called once per avatar place. Each call adds one image to all three lists, which keeps
// index i on the same avatar in each of them, as SetUpAvatar's loop expects.
void BuildAvatar(Scene& scene, Node& parent, const std::string& name, RankView& view) {
  ConfigureAvatarPictures(view);
  const AvatarImages images = MakeAvatarImages(scene, parent, name);
  view.avatar.push_back(images.plain);
  view.avatar_red.push_back(images.red);
  view.avatar_blue.push_back(images.blue);
}

void BuildLevelBar(Scene& scene, Node& levelButton, Node& commands, RankView& view) {
  BuildAvatar(scene, levelButton, "Level_avatar", view);
  Image& back = MakePicture(scene, levelButton, "Level_bar", "level-bar", "Bar_back");
  Image& fill = MakePicture(scene, back.node(), "Level_bar_fill", "level-bar-fill", "Bar_fill_green");
  fill.setFill(0);
  view.levelProgress = &fill;
  // The rank-up button is a sibling of the level button, not its child, so levelButton must
  // already have a parent.
  Node& rankUp = MakeButton(scene, *levelButton.parent(), "RankUp", "rank-up", "Star");
  rankUp.button()->bind(commands, "GamesManager.OpenNewRank");
  MakeTranslated(scene, rankUp, "RankUp_text", "rank-up-text", "Localization.rank");
  Node& mark = MakePicture(scene, rankUp, "RankUp_mark", "attention-mark", "Gift").node();
  // Mark and button are hidden separately because they are switched separately: SetUpLevelSteps
  // shows both on a full bar, OpenNewRank hides the mark alone.
  mark.setActive(false);
  rankUp.setActive(false);
  view.rankUp = &rankUp;
  view.rankUpMark = &mark;
}

void BuildNewRankWindow(Scene& scene, Node& windows, Node& commands, RankView& view) {
  ConfigureAvatarPictures(view);
  Node& window = Make(scene, windows, "NewRank", "window-plain");
  view.newRank_window = &window;
  window.setTag("Sound");
  window.addAudio().setClip("levelup");
  // PlayWindowSound looks for this component on the window node itself; without it the window
  // opens silently.
  window.addComponent<PlaySound>();
  window.addAnimator().setBool("isOpen", false);
  Node& panel = Make(scene, window, "NewRank_panel", "window-panel");
  panel.addImage().setPicture("Window");
  presentation::AddScrollingBackground(scene, panel, "NewRank_rays", "Background_rays");
  MakeTranslated(scene, panel, "NewRank_title", "title", "Localization.rank");

  Node& ranks = Make(scene, panel, "NewRank_ranks", "newrank-ranks");
  // Both rank labels stay empty until OpenNewRank writes the current level here and the next one
  // in newLevel.
  view.oldLevel = &MakeLabel(scene, ranks, "NewRank_old", "newrank-old", "");
  const AvatarImages next = MakeAvatarImages(scene, ranks, "NewRank_avatar");
  view.newLevel_img_avatar = next.plain;
  view.newLevel_img_r = next.red;
  view.newLevel_img_b = next.blue;
  view.newLevel = &MakeLabel(scene, ranks, "NewRank_new", "newrank-new", "");
  presentation::AddStars(scene, ranks, "NewRank_stars", kNewRankStars);

  Node& cards = Make(scene, panel, "NewRank_cards", "newrank-cards");
  for (int k = 0; k < kNewRankSlots; ++k) {
    const std::string n = std::to_string(k);
    Node& slot = Make(scene, cards, "NewRank_card_" + n, "newrank-card");
    NewRankSlot parts{&slot, nullptr, nullptr};
    parts.picture = &MakePicture(scene, slot, "NewRank_card_picture_" + n, "newrank-card-picture", "Card_1");
    // Card and frame pictures are placeholders that OpenNewRank replaces for each slot it uses;
    // for a common card it hides the frame instead.
    parts.frame = &MakePicture(scene, slot, "NewRank_card_frame_" + n, "newrank-card-frame", "Color_RARE");
    slot.setActive(false);
    // The order of this list is the order in which the slots appear, since OpenNewRank adds to the
    // delay as it walks through it.
    view.cards_new_level.push_back(parts);
  }

  // Said before the claim: the level chest's claim runs the reset.
  Node& summary = Make(scene, panel, "NewRank_summary", "newrank-summary");
  // Generic in keys, so the two lists may differ in type and length. Nodes are numbered from 0
  // under the column's name, as in "NewRank_resets_0".
  const auto column = [&](const std::string& name, std::string_view title, const auto& keys) {
    Node& list = Make(scene, summary, name, "newrank-summary-column");
    MakeTranslated(scene, list, name + "_title", "newrank-summary-title", std::string(title));
    int k = 0;
    for (std::string_view key : keys) {
      MakeTranslated(scene, list, name + "_" + std::to_string(k++), "newrank-summary-item", std::string(key));
    }
  };
  column("NewRank_resets", kRankUpStartsOverTitle, kRankUpStartsOver);
  column("NewRank_keeps", kRankUpStaysTitle, kRankUpStays);

  Node& claim = MakeButton(scene, panel, "NewRank_claim", "newrank-claim", "Buy_on");
  // Must stay the button's first child, made before the text: OpenNewRank and CloseNewRank reach
  // it as child(0) and would otherwise switch the text on and off.
  Node& claimed = MakePicture(scene, claim, "NewRank_claimed", "newrank-claimed", "Mark_on").node();
  claimed.setActive(false);
  MakeTranslated(scene, claim, "NewRank_claim_text", "newrank-claim-text", "Localization.claim");
  claim.button()->bind(commands, "GamesManager.CloseNewRank");
  view.button_claim_new_rank = &claim;
}

}  // namespace tt::progression
