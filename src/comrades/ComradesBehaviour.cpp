/*
 * Pays the comrade rate once per period. Update opens a period and moves the bar, while the Tick
 * coroutine waits the period out, works out the rate and passes it to the owner. The two meet in
 * isStart: Tick clears it, and the next Update starts a new period.
 */
#include "comrades/ComradesBehaviour.h"

#include "comrades/ComradesRate.h"
#include "platform/Scene.h"

namespace tt {

void ComradesBehaviour::Awake() { tempTime = timeForNewObject; }

void ComradesBehaviour::remapReferences(const NodeMap& map) {
  if (allComrades) {
    // A label the map has no copy for keeps its present pointer.
    if (Node* copy = map(&allComrades->node())) allComrades = copy->label();
  }
  if (progress) {
    if (Node* copy = map(&progress->node())) progress = copy->image();
  }
}

void ComradesBehaviour::Update(float dt) {
  if (!isStart) {
    isStart = true;
    timeForNewObject = tempTime;
    StartCoroutine(Tick());
  }
  timeForNewObject -= dt;
  // With a period of 2 s and 0.5 s left the bar stands at 0.75; a zero period would divide by
  // zero.
  if (progress && tempTime > 0) progress->setFill(1 - timeForNewObject / tempTime);
}

Sequence ComradesBehaviour::Tick() {
  co_await wait(tempTime);
  isStart = false;
  // Read after the wait, so an upgrade bought during the period already counts in its payment.
  const comrades::RateSums sums = comrades::ComputeRate(*services().store);
  comr_1 = sums.comr_1;
  comr_2 = sums.comr_2;
  comr_3 = sums.comr_3;
  comr_4 = sums.comr_4;
  comr_5 = sums.comr_5;
  MoreObj(sums.rate);
}

void ComradesBehaviour::MoreObj(std::string plusMoney) {
  // The rate leads the sum, as the ticker has always added it.
  if (owner && owner->Earn(plusMoney, economy::Lead::Amount)) host_->ComradesAchievementReached();
}

void ComradesBehaviour::RegisterCommands(Commands& commands) {
  commands.addField<ComradesBehaviour>("ComradesBehaviour.allComrades",
                                       [](ComradesBehaviour& c) -> Node* {
                                         return c.allComrades ? &c.allComrades->node() : nullptr;
                                       });
}

}  // namespace tt
