#pragma once
// The guided introduction's owner: a step panel opens after its delay, a tap
// closes it and may lead straight on to the next step, and a restart during
// the introduction reopens the step shown last ("NPC", "NPC<n>", "LearnEnd"
// in the store). Mission slots and bottom-bar elements held back while it
// runs come back as the steps pass.

#include <vector>

#include "platform/Node.h"
#include "platform/Sequence.h"
#include "progression/IntroductionHost.h"

namespace tt::content {
struct Content;
}
namespace tt::state {
class Store;
}

namespace tt::progression {

class Introduction {
 public:
  // What it works with, all outliving it: the operations of the rest of the
  // game, the content (the first producer's name) and the store.
  void Bind(IntroductionHost& host, const content::Content& content, state::Store& store);

  // The introduction window, its step panels its children in step order;
  // set by its builder.
  Node* npc_window = nullptr;
  // Bottom-bar elements held back until their step: the comrades button,
  // the collection's and the shop's.
  std::vector<Node*> botton_bot_comrades, botton_bot_all_cards, botton_bot_shop;

  // Whether the guided introduction runs. Every introduction trigger and
  // every step held back for it asks this one question.
  bool IntroductionRuns() const;
  // Shows step `currentWindow` after `delay` seconds (the callers test that
  // the introduction runs and the step's own condition).
  void OpenNPC(int currentWindow, float delay);
  // A step panel's tap: hides the shown panels and leads on.
  void CloseNPC();
  // At start: during the introduction, the slots and bottom-bar elements are
  // held back and the step shown last opens again.
  void ResumeIntroduction();

  int IntroductionStepCount() const;           // the step panels of the window
  bool IntroductionStepShown(int step) const;  // "NPC<step>" is set

 private:
  Sequence OpenNPCCor(int step, float delay);
  void ShowPanel(int step, bool shown);
  void ShowComradesButtons();

  IntroductionHost* host_ = nullptr;
  const content::Content* content_ = nullptr;
  state::Store* store_ = nullptr;
  // A step reopened by a restart takes its own branch once.
  bool isStartNPC = false;
};

}  // namespace tt::progression
