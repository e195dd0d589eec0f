// The producer's entries in the command registry: what buttons, the console
// and the web bridge may run on a producer, and the labels and values they
// may read.

#include "platform/Commands.h"
#include "production/ObjectBehaviour.h"

namespace tt {
namespace {

// A missing label becomes a null node, so reading a label field of a producer that has no such
// view part gives null instead of dereferencing a null pointer.
Node* NodeOf(Label* label) { return label != nullptr ? &label->node() : nullptr; }

}  // namespace

// Commands are bound as member functions and fields as small getters that take the producer. A
// getter looks at the live object when it runs, so a label relinked or a value recalculated after
// registration is still read correctly.
void ObjectBehaviour::RegisterCommands(Commands& commands) {
  using O = ObjectBehaviour;
  // User commands: the producer panel, the OI badge and the buy button.
  commands.add("ObjectBehaviour.GetByHand", &O::GetByHand);
  commands.add("ObjectBehaviour.GetOI", &O::GetOI);
  commands.add("ObjectBehaviour.BuyObject", &O::BuyObject);
  // Operations other parts of the game call, for the console and tests.
  commands.add("ObjectBehaviour.MoreObj", &O::MoreObj);
  // Runs power before speed. Power rebuilds the yield from its saved base, and speed then doubles
  // it for halvings that take the cycle below 0.25 s, so repeated calls do not pile up doublings.
  commands.add("ObjectBehaviour.SetUpAllBonuses", &O::SetUpAllBonuses);
  commands.add("ObjectBehaviour.IsCard", &O::IsCard);
  commands.add("ObjectBehaviour.CheckMoneyButton", &O::CheckMoneyButton);

  // Labels.
  commands.addField<O>("ObjectBehaviour.countObj", [](O& o) { return NodeOf(o.countObj); });
  commands.addField<O>("ObjectBehaviour.countObjInTime", [](O& o) { return NodeOf(o.countObjInTime); });
  commands.addField<O>("ObjectBehaviour.timerSec", [](O& o) { return NodeOf(o.timerSec); });
  // For the first producer of a biome this is normally the same node as all_potato; for the others
  // it is the count label of the producer below.
  commands.addField<O>("ObjectBehaviour.all_previosly_obj", [](O& o) { return NodeOf(o.all_previosly_obj); });
  commands.addField<O>("ObjectBehaviour.previoslyCountObjInTime",
                       [](O& o) { return NodeOf(o.previoslyCountObjInTime); });
  commands.addField<O>("ObjectBehaviour.all_potato", [](O& o) { return NodeOf(o.all_potato); });
  commands.addField<O>("ObjectBehaviour.all_comrades", [](O& o) { return NodeOf(o.all_comrades); });
  // OnEnable looks this label up by name, so the field can read as null before the producer is
  // first shown.
  commands.addField<O>("ObjectBehaviour.all_oi", [](O& o) { return NodeOf(o.all_oi); });
  commands.addField<O>("ObjectBehaviour.button_buy_text", [](O& o) { return NodeOf(o.button_buy_text); });
  // The badge number has no field of its own: badgeNumber() searches the badge on each read and
  // gives null when there is no badge or no label in it.
  commands.addField<O>("ObjectBehaviour.badge", [](O& o) { return NodeOf(o.badgeNumber()); });

  // Values.
  commands.addField<O>("ObjectBehaviour.countPrevioslyForOne", [](O& o) { return o.countPrevioslyForOne; });
  commands.addField<O>("ObjectBehaviour.timeForNewObject", [](O& o) { return o.timeForNewObject; });
  // Update counts this down by the frame time, so it is the time remaining and not the time
  // elapsed.
  commands.addField<O>("ObjectBehaviour.tempTimeForNewObject", [](O& o) { return o.tempTimeForNewObject; });
  commands.addField<O>("ObjectBehaviour.isAuto", [](O& o) { return o.isAuto; });
  commands.addField<O>("ObjectBehaviour.isStart", [](O& o) { return o.isStart; });
  commands.addField<O>("ObjectBehaviour.workTime", [](O& o) { return o.workTime; });
  commands.addField<O>("ObjectBehaviour.plusIO", [](O& o) { return o.plusIO; });
  // Text made of "x" and a power of two: card, group, global and ad levels adding up to 3 stand
  // for a factor of 8.
  commands.addField<O>("ObjectBehaviour.power", [](O& o) { return o.power; });
  commands.addField<O>("ObjectBehaviour.speed", [](O& o) { return o.speed; });
  commands.addField<O>("ObjectBehaviour.discount", [](O& o) { return o.discount; });
  commands.addField<O>("ObjectBehaviour.chance", [](O& o) { return o.chance; });
  commands.addField<O>("ObjectBehaviour.bonus", [](O& o) { return o.bonus; });
  commands.addField<O>("ObjectBehaviour.buyForOneTime", [](O& o) { return o.buyForOneTime; });
  commands.addField<O>("ObjectBehaviour.discountPotato", [](O& o) { return o.discountPotato; });
  commands.addField<O>("ObjectBehaviour.discountComrades", [](O& o) { return o.discountComrades; });
  commands.addField<O>("ObjectBehaviour.discountPreviosly", [](O& o) { return o.discountPreviosly; });
  commands.addField<O>("ObjectBehaviour.isReadyBuy", [](O& o) { return o.isReadyBuy; });
}

}  // namespace tt
