#pragma once
// The windows every subsystem shares, and how they open and close: a plain
// window scales in and out, a sliding one also moves its panels up by two
// screen heights on opening and back down on closing; the tab windows close
// at once when another opens; the biome tabs show one page at a time.
//
// The window nodes are set by their builders; until then each is empty and
// every operation on it does nothing.

#include <vector>

#include "platform/Node.h"
#include "platform/Sequence.h"
#include "windows/WindowsHost.h"

namespace tt::platform {
class Scene;
}

namespace tt::windows {

class Windows {
 public:
  // --- The windows
  Node* mainMenu = nullptr;
  Node* comeBack = nullptr;
  Node* polaroidInfo = nullptr;
  Node* updateComrades = nullptr;
  Node* settings = nullptr;
  Node* superItem = nullptr;
  Node* lootBox = nullptr;
  Node* watchAd = nullptr;
  Node* commercial = nullptr;
  Node* commercial_watch = nullptr;
  Node* cardInfoEpic = nullptr;
  Node* cardInfoShop = nullptr;
  Node* reward = nullptr;
  Node* promote_card = nullptr;
  Node* allCardsParent = nullptr;
  Node* shop = nullptr;
  Node* cardReward = nullptr;
  Node* newRank_window = nullptr;
  Node* npc_window = nullptr;
  Node* superInfo = nullptr;
  Node* superInfoWeekly = nullptr;
  Node* cover_front = nullptr;

  // Screen height used by the sliding windows when no device reports one.
  static constexpr float kDefaultScreenHeight = 844;

  // What it works with, all outliving it: the host, the scene whose tweens
  // move the panels (its device and store are read when used) and the biome
  // tab pages, entry k - 1 for biome k.
  void Bind(WindowsHost& host, platform::Scene& scene, const std::vector<Node*>& tabPages);

  // Whether the window is one of the ten that slide their panels.
  bool IsSlidingWindow(const Node* window) const;
  float ScreenHeight() const;

  void OpenWindow(Node* window);
  void CloseWindow(Node* window);
  // Closes a window at the next frame without sliding: its panels go
  // straight to where a closed window keeps them.
  void CloseWindowStart(Node* window);
  Sequence CloseWindowCor(Node* window);
  Sequence CloseWindowStartCor(Node* window);
  // The chest close: after a second the window's close flag is cleared and,
  // with `isClose`, the window closes.
  Sequence CloseWindowCor(Node* chest, bool isClose);
  // Closes whichever tab window is open (boost, comrades, collection, shop).
  void CloseAllTabs();
  // Shows biome tab `selectedTab` (1 … 5) alone and remembers it; nothing
  // for a tab that does not exist.
  void SelectTab(int selectedTab);

  // Opens the main menu with its step marks: the first `needed` marks bright,
  // the first `done` of them ticked.
  void OpenMainMenu(const std::vector<Node*>& stepMarks, int needed, int done);
  void CloseMainMenu() { CloseWindow(mainMenu); }
  void OpenSettings() { OpenWindow(settings); }
  void CloseSettings() { CloseWindow(settings); }

  // Shows `whatDis` after `seconds`.
  static Sequence SetInactive(Node* whatDis, float seconds);
  // Shows `whatDis` after `seconds`, then lets `tap` take taps again.
  static Sequence SetOffActive(Node* whatDis, float seconds, Node* tap);
  // Shows the loot-box window's close after a second.
  Sequence SetUpCloseCor();

 private:
  WindowsHost* host_ = nullptr;
  platform::Scene* scene_ = nullptr;
  const std::vector<Node*>* tabPages_ = nullptr;
};

}  // namespace tt::windows
