#include "progression/Introduction.h"

#include <algorithm>

#include "content/Content.h"
#include "state/Flags.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt::progression {

namespace keys = state::keys;

namespace {

// Mission slots, counted from 0 in panel order.
constexpr int kSlotFirst = 0;
constexpr int kSlotSecond = 1;
constexpr int kSlotThird = 2;
// From this step on every slot is back.
constexpr int kAllSlotsAfterStep = 15;
// Steps whose dismissal opens the next one at once.
constexpr int kLeadsOn[] = {0, 1, 2, 6, 13, 15};
// Dismissing it opens the next step and brings the second slot back.
constexpr int kMissionsIntroStep = 8;
// The first mission, in the second slot, and the step that says it is done.
constexpr int kFirstMissionStep = 9;
constexpr int kFirstMissionDoneStep = 10;
// Steps whose situation may have passed by a restart: reopened, they take
// their own branch once.
constexpr int kReopenedWithBranch[] = {11, 13, 14, 17, 19, 21};
// Above this fill the level bar shows the first mission already done.
constexpr float kLevelBarStarted = 0.3f;
constexpr float kReopenDelay = 0.5f;
constexpr int kFirstCardLevelPromoted = 2;

constexpr Vec3 kShownScale{1, 1, 1};
constexpr Vec3 kHiddenScale{0, 0, 0};

template <std::size_t N>
bool contains(const int (&steps)[N], int step) {
  return std::find(std::begin(steps), std::end(steps), step) != std::end(steps);
}

}  // namespace

void Introduction::Bind(IntroductionHost& host, const content::Content& content, state::Store& store) {
  host_ = &host;
  content_ = &content;
  store_ = &store;
}

bool Introduction::IntroductionRuns() const {
  // The introduction window's children are its step panels. A scene without
  // them has no guide that could ever end the introduction, so nothing may
  // wait for it there.
  if (IntroductionStepCount() == 0) return false;
  return !state::isSet(store_->viewString(keys::kLearnEnd));
}

int Introduction::IntroductionStepCount() const {
  return npc_window ? static_cast<int>(npc_window->childCount()) : 0;
}

bool Introduction::IntroductionStepShown(int step) const { return state::isSet(store_->viewString(keys::npc(step))); }

void Introduction::OpenNPC(int currentWindow, float delay) {
  if (currentWindow < 0 || currentWindow >= IntroductionStepCount()) return;
  host_->RunSequence(OpenNPCCor(currentWindow, delay));
}

void Introduction::ShowPanel(int step, bool shown) {
  if (Node* p = npc_window->child(static_cast<std::size_t>(step))) p->setActive(shown);
}

void Introduction::ShowComradesButtons() {
  for (Node* element : botton_bot_comrades) {
    if (element) element->setActive(true);
  }
}

Sequence Introduction::OpenNPCCor(int step, float delay) {
  co_await wait(delay);
  state::Store& store = *store_;
  const int steps = IntroductionStepCount();
  if (step >= steps) co_return;
  if (step == steps - 1) store.setString(keys::kLearnEnd, state::kYes);
  // A mission done under the first-mission note would stack its note on
  // that one, and one tap would dismiss both: dismissing the first-mission
  // note opens it instead.
  if (step == kFirstMissionDoneStep) {
    const Node* firstMission = npc_window->child(static_cast<std::size_t>(kFirstMissionStep));
    if (firstMission && firstMission->activeSelf()) co_return;
  }
  npc_window->child(static_cast<std::size_t>(step))->setActive(true);
  if (step > kAllSlotsAfterStep) {
    for (int slot : {kSlotFirst, kSlotSecond, kSlotThird}) host_->SetMissionSlotShown(slot, true);
  }

  const std::string* firstProducer = content_->producers.empty() ? nullptr : &content_->producers.front().name;
  switch (step) {
    case 9:
    case 10:
      host_->SetMissionSlotShown(kSlotSecond, true);
      break;
    case 11:
      if (!isStartNPC) break;
      isStartNPC = false;
      ShowPanel(11, false);
      if (host_->LevelBarFill() > kLevelBarStarted) host_->SetMissionSlotShown(kSlotFirst, true);
      else ShowPanel(10, true);
      host_->SetMissionSlotShown(kSlotSecond, true);
      break;
    case 13:
    case 14:
      if (!isStartNPC) break;
      isStartNPC = false;
      ShowPanel(step, false);
      ShowPanel(12, true);
      host_->SetMissionSlotShown(kSlotSecond, true);
      break;
    case 15:
    case 16:
      host_->SetMissionSlotShown(kSlotFirst, true);
      break;
    case 17:
      if (isStartNPC) {
        isStartNPC = false;
        const int badge = firstProducer ? store.getInt(keys::savingOI(*firstProducer)) : 0;
        ShowPanel(17, badge > 0);
      }
      host_->SetMissionSlotShown(kSlotFirst, true);
      break;
    case 19:
      if (!isStartNPC) break;
      if (!firstProducer || store.getInt(keys::level(*firstProducer)) < kFirstCardLevelPromoted) {
        isStartNPC = false;
        ShowPanel(19, false);
        ShowPanel(18, true);
      } else {
        // The card was promoted before the restart: nothing is left to show.
        // The reopening branch is taken once, so the flag goes too.
        isStartNPC = false;
        npc_window->setScale(kHiddenScale);
        ShowPanel(19, false);
      }
      break;
    case 20:
      ShowComradesButtons();
      break;
    case 21:
      if (!isStartNPC) break;
      isStartNPC = false;
      ShowPanel(21, false);
      ShowPanel(20, true);
      ShowComradesButtons();
      break;
    default:
      break;
  }

  // The window shows only with a panel in it: a reopened step whose
  // situation has passed leaves nothing to show and nothing to dismiss.
  bool anyShown = false;
  for (int i = 0; i < steps; ++i) {
    const Node* p = npc_window->child(static_cast<std::size_t>(i));
    if (!p || !p->activeSelf()) continue;
    anyShown = true;
    store.setInt(keys::kNPC, i);
    store.setString(keys::npc(i), state::kYes);
  }
  npc_window->setScale(anyShown ? kShownScale : kHiddenScale);
  host_->ClearHiddenMissionProgress();
}

void Introduction::CloseNPC() {
  if (!npc_window) return;
  int shown = -1;
  const int steps = IntroductionStepCount();
  for (int i = 0; i < steps; ++i) {
    Node* p = npc_window->child(static_cast<std::size_t>(i));
    if (!p || !p->activeSelf()) continue;
    shown = i;
    p->setActive(false);
  }
  npc_window->setScale(kHiddenScale);

  if (state::isSet(store_->viewString(keys::kLearnEnd)) || shown < 0 || IntroductionStepShown(shown + 1)) return;
  if (contains(kLeadsOn, shown)) {
    OpenNPC(shown + 1, 0);
  } else if (shown == kMissionsIntroStep) {
    OpenNPC(shown + 1, 0);
    host_->SetMissionSlotShown(kSlotSecond, true);
  } else if (shown == kFirstMissionStep && host_->MissionSlotComplete(kSlotSecond)) {
    // A mission done while its slot was held back finished quietly: the step
    // that points at its reward comes now, not later beside another slot.
    OpenNPC(kFirstMissionDoneStep, 0);
  }
}

void Introduction::ResumeIntroduction() {
  if (!IntroductionRuns()) return;
  for (int slot = 0; slot < host_->MissionSlotCount(); ++slot) host_->SetMissionSlotShown(slot, false);
  const int last = store_->getInt(keys::kNPC);
  if (IntroductionStepShown(last + 1)) return;
  // The lists go index by index as far as the collection's list holds.
  for (std::size_t i = 0; i < botton_bot_all_cards.size(); ++i) {
    for (const std::vector<Node*>* list : {&botton_bot_comrades, &botton_bot_all_cards, &botton_bot_shop}) {
      if (i < list->size() && (*list)[i]) (*list)[i]->setActive(false);
    }
  }
  if (last != 0) {
    OpenNPC(last, kReopenDelay);
    if (contains(kReopenedWithBranch, last)) isStartNPC = true;
  } else {
    OpenNPC(0, kReopenDelay);
  }
}

}  // namespace tt::progression
