// The guided introduction: a step panel opens after its delay, a tap closes it
// and may lead straight on to the next step, and a restart during the
// introduction reopens the step shown last. Mission slots and bottom-bar
// elements held back while it runs come back as the steps pass.

#include <algorithm>

#include "lifecycle/GamesManager.h"
#include "missions/MissionBehaviour.h"
#include "platform/Scene.h"
#include "production/ObjectBehaviour.h"
#include "state/Flags.h"
#include "state/Keys.h"

namespace tt {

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

bool GamesManager::IntroductionRuns() const {
  // The introduction window's children are its step panels. A scene without
  // them has no guide that could ever end the introduction, so nothing may
  // wait for it there.
  if (IntroductionStepCount() == 0) return false;
  return !state::isSet(services().store->viewString(keys::kLearnEnd));
}

int GamesManager::IntroductionStepCount() const {
  return windows.npc_window ? static_cast<int>(windows.npc_window->childCount()) : 0;
}

bool GamesManager::IntroductionStepShown(int step) const {
  return state::isSet(services().store->viewString(keys::npc(step)));
}

void GamesManager::SetMissionSlotShown(int slot, bool shown) { missionBoard.SetSlotShown(slot, shown); }

void GamesManager::OpenNPC(int currentWindow, float _time) {
  if (currentWindow < 0 || currentWindow >= IntroductionStepCount()) return;
  StartCoroutine(OpenNPCCor(currentWindow, _time));
}

Sequence GamesManager::OpenNPCCor(int step, float delay) {
  co_await wait(delay);
  state::Store& store = *services().store;
  const int steps = IntroductionStepCount();
  if (step >= steps) co_return;
  if (step == steps - 1) store.setString(keys::kLearnEnd, state::kYes);
  // A mission done under the first-mission note would stack its note on
  // that one, and one tap would dismiss both: dismissing the first-mission
  // note opens it instead.
  if (step == kFirstMissionDoneStep) {
    const Node* firstMission = windows.npc_window->child(static_cast<std::size_t>(kFirstMissionStep));
    if (firstMission && firstMission->activeSelf()) co_return;
  }
  Node* panel = windows.npc_window->child(static_cast<std::size_t>(step));
  panel->setActive(true);
  if (step > kAllSlotsAfterStep) {
    for (int slot : {kSlotFirst, kSlotSecond, kSlotThird}) SetMissionSlotShown(slot, true);
  }

  auto showPanel = [this](int n, bool shown) {
    if (Node* p = windows.npc_window->child(static_cast<std::size_t>(n))) p->setActive(shown);
  };
  auto showComrades = [this] {
    for (Node* element : botton_bot_comrades) {
      if (element) element->setActive(true);
    }
  };
  const ObjectBehaviour* firstProducer = allObjects.empty() ? nullptr : allObjects.front();
  switch (step) {
    case 9:
    case 10:
      SetMissionSlotShown(kSlotSecond, true);
      break;
    case 11:
      if (!isStartNPC) break;
      isStartNPC = false;
      showPanel(11, false);
      if (rank.view.levelProgress && rank.view.levelProgress->fill() > kLevelBarStarted) SetMissionSlotShown(kSlotFirst, true);
      else showPanel(10, true);
      SetMissionSlotShown(kSlotSecond, true);
      break;
    case 13:
    case 14:
      if (!isStartNPC) break;
      isStartNPC = false;
      showPanel(step, false);
      showPanel(12, true);
      SetMissionSlotShown(kSlotSecond, true);
      break;
    case 15:
    case 16:
      SetMissionSlotShown(kSlotFirst, true);
      break;
    case 17:
      if (isStartNPC) {
        isStartNPC = false;
        const int badge = firstProducer ? store.getInt(keys::savingOI(firstProducer->producerName())) : 0;
        showPanel(17, badge > 0);
      }
      SetMissionSlotShown(kSlotFirst, true);
      break;
    case 19:
      if (!isStartNPC) break;
      if (!firstProducer || store.getInt(firstProducer->keys().level) < kFirstCardLevelPromoted) {
        isStartNPC = false;
        showPanel(19, false);
        showPanel(18, true);
      } else {
        // The card was promoted before the restart: nothing is left to show.
        // The reopening branch is taken once, so the flag goes too.
        isStartNPC = false;
        windows.npc_window->setScale(kHiddenScale);
        showPanel(19, false);
      }
      break;
    case 20:
      showComrades();
      break;
    case 21:
      if (!isStartNPC) break;
      isStartNPC = false;
      showPanel(21, false);
      showPanel(20, true);
      showComrades();
      break;
    default:
      break;
  }

  // The window shows only with a panel in it: a reopened step whose
  // situation has passed leaves nothing to show and nothing to dismiss.
  bool anyShown = false;
  for (int i = 0; i < steps; ++i) {
    const Node* p = windows.npc_window->child(static_cast<std::size_t>(i));
    if (!p || !p->activeSelf()) continue;
    anyShown = true;
    store.setInt(keys::kNPC, i);
    store.setString(keys::npc(i), state::kYes);
  }
  windows.npc_window->setScale(anyShown ? kShownScale : kHiddenScale);
  // Hidden missions gather no progress.
  for (const MissionBehaviour* slot : missionBoard.slots) {
    if (slot && slot->node().scale().x == 0 && !slot->saveNameMission.empty())
      store.setString(slot->saveNameMission, "0");
  }
}

void GamesManager::CloseNPC() {
  if (!windows.npc_window) return;
  int shown = -1;
  const int steps = IntroductionStepCount();
  for (int i = 0; i < steps; ++i) {
    Node* p = windows.npc_window->child(static_cast<std::size_t>(i));
    if (!p || !p->activeSelf()) continue;
    shown = i;
    p->setActive(false);
  }
  windows.npc_window->setScale(kHiddenScale);

  if (state::isSet(services().store->viewString(keys::kLearnEnd)) || shown < 0 || IntroductionStepShown(shown + 1))
    return;
  if (contains(kLeadsOn, shown)) {
    OpenNPC(shown + 1, 0);
  } else if (shown == kMissionsIntroStep) {
    OpenNPC(shown + 1, 0);
    SetMissionSlotShown(kSlotSecond, true);
  } else if (shown == kFirstMissionStep && missionBoard.slots.size() > kSlotSecond && missionBoard.slots[kSlotSecond] &&
             missionBoard.slots[kSlotSecond]->Complete()) {
    // A mission done while its slot was held back finished quietly: the step
    // that points at its reward comes now, not later beside another slot.
    OpenNPC(kFirstMissionDoneStep, 0);
  }
}

void GamesManager::ResumeIntroduction() {
  if (!IntroductionRuns()) return;
  for (std::size_t slot = 0; slot < missionBoard.slots.size(); ++slot) SetMissionSlotShown(static_cast<int>(slot), false);
  const state::Store& store = *services().store;
  const int last = store.getInt(keys::kNPC);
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

}  // namespace tt
