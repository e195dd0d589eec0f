#pragma once
// The player level and rank's owner: the level and the steps done in it, as
// the store holds them ("LevelPlayer", "CurStep"); the bar, the rank-up
// indicator, the avatars and the rank texts that show them; the new-rank
// window with its preview of cards the next rank brings; the way to the
// level chest; and the rank-up reset after it, which starts the table, the
// biome resources, the comrades and the missions over and keeps the cards,
// their bonuses, OI, gold and the bought biomes.

#include <string>
#include <vector>

#include "platform/Node.h"
#include "platform/Sequence.h"
#include "progression/RankHost.h"

namespace tt::platform {
struct Services;
}
namespace tt::content {
struct Content;
struct CardConfig;
}  // namespace tt::content

namespace tt::progression {

// One preview slot of the new-rank window: hidden until its turn.
struct NewRankSlot {
  Node* slot = nullptr;
  Image* frame = nullptr;    // the rarity frame; hidden for a common card
  Image* picture = nullptr;  // the card's picture
};

// The parts that show the level, set by their builders; any may be missing.
struct RankView {
  Label* levelPlayer_1 = nullptr;  // the level number
  Label* levelPlayer_2 = nullptr;  // "rank" and the level
  Label* levelPlayer_3 = nullptr;  // the main menu's rank text
  std::vector<Node*> subLevel;     // the main menu's step marks (an image each, child 0 the tick)
  Image* levelProgress = nullptr;  // the level bar; fill = steps done / steps needed
  Node* rankUp = nullptr;          // the rank-up indicator (opens the new-rank window)
  Node* rankUpMark = nullptr;      // its attention mark
  std::vector<Image*> avatar, avatar_red, avatar_blue;  // every place the avatar shows
  std::vector<std::string> resources_avatar, resources_avatar_red, resources_avatar_blue;  // band 0 … 9
  // The new-rank window.
  Node* newRank_window = nullptr;
  Label* oldLevel = nullptr;  // rank text of the level now
  Label* newLevel = nullptr;  // and of the next level
  Image* newLevel_img_avatar = nullptr;
  Image* newLevel_img_r = nullptr;
  Image* newLevel_img_b = nullptr;
  std::vector<NewRankSlot> cards_new_level;  // preview slots
  Node* button_claim_new_rank = nullptr;     // the claim button; child 0 its claimed cover
};

class Rank {
 public:
  // What it works with, all outliving it: the operations of the rest of the
  // game, the content (the producers and the card catalogue) and the
  // services (store, localisation, random source).
  void Bind(RankHost& host, const content::Content& content, const platform::Services& services);

  RankView view;

  int levelPlayer() const { return levelPlayer_; }
  int curStepLevel() const { return curStepLevel_; }  // steps done in this level
  int allStepLevel() const { return allStepLevel_; }  // steps this level needs

  // Level and steps read again from the store; the bar follows, and a full
  // bar shows the indicator. Only the rank-up reset hides it again.
  void SetUpLevelSteps();
  // The level number and the rank texts.
  void ShowLevel();
  // The avatar band of `level` in every avatar image.
  void SetUpAvatar(int level);
  bool IndicatorShown() const;

  void OpenNewRank();   // the rank-up indicator
  void CloseNewRank();  // the new-rank window's claim: the level chest after the window closes
  void LevelUp();       // opens the level chest
  // The rank-up after the level chest's claim: one level higher, and the
  // game saved as one step.
  void RankUpReset();

 private:
  Sequence LevelUpCor();
  static Sequence CardRank(float time, Node* slot);
  // Cards the next rank makes drawable, and cards already drawable that the
  // player has not found, in the collection's rarity order.
  std::vector<const content::CardConfig*> PreviewCandidates(int level) const;
  void ResetTableKeys();

  RankHost* host_ = nullptr;
  const content::Content* content_ = nullptr;
  const platform::Services* services_ = nullptr;

  int levelPlayer_ = 1;
  int curStepLevel_ = 0;
  int allStepLevel_ = 0;
  bool newRankClaimed_ = false;  // the window's claim is taken until the next window opens
};

}  // namespace tt::progression
