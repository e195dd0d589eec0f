// The floating numbers a producer shows: what it delivers over the lower
// target, what a purchase adds over its own panel, what it costs in red.

#include "numbers/ForConvertNumbers.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/pool/FlyObjects.h"
#include "platform/pool/GameObjectPool.h"
#include "presentation/Motion.h"
#include "production/ObjectBehaviour.h"

namespace tt {
namespace {

Label* TextOf(Node& popup) {
  if (auto* effect = popup.getComponent<FlyObjects>(); effect != nullptr && effect->textMesh != nullptr)
    return effect->textMesh;
  if (popup.label() != nullptr) return popup.label();
  for (const auto& child : popup.children()) {
    if (child->label() != nullptr) return child->label();
  }
  return nullptr;
}

}  // namespace

void ObjectBehaviour::RedNumber(std::string number, bool previosly) {
  Popup("-" + number, Colour::red(), previosly);
}

void ObjectBehaviour::OrangeNumber(std::string number, bool previosly) {
  Popup("+" + number, Colour::yellow(), previosly);
}

void ObjectBehaviour::GreenNumber(std::string number, bool previosly) {
  Popup("+" + number, Colour::green(), previosly);
}

void ObjectBehaviour::Popup(std::string text, Colour colour, bool previosly) {
  if (numberMesh == nullptr) return;
  Node* anchor = nullptr;
  Node* holder = nullptr;
  if (previosly) {
    if (all_previosly_obj == nullptr) return;
    anchor = &all_previosly_obj->node();
    holder = anchor->parent() != nullptr ? anchor->parent()->parent() : nullptr;
  } else {
    anchor = holder = panel();
  }
  if (anchor == nullptr || holder == nullptr) return;

  Node* popup = GameObjectPool::Spawn(*numberMesh, anchor->worldPosition(), Vec3{});
  if (popup == nullptr) return;
  tempNumberMesh = popup;
  popup->setParent(holder, true);
  const float r = services().random->range(-10.0f, 10.0f);
  const Vec3 to = previosly ? Vec3{r, 0, 0} : Vec3{0, r, 0};
  // With reduced motion the number fades where it appears (its effect fades it).
  if (!presentation::ReducedMotion(services())) scene().tweens().jumpLocal(*popup, to, 20, 1, 2).onPage();
  if (Label* label = TextOf(*popup)) {
    label->setText(std::move(text));
    colour.a = label->colour().a;  // the effect's fade set the opacity when it spawned
    label->setColour(colour);
  }
  popup->setScale(Vec3::one());
}

}  // namespace tt
