/*
 * Connects a component to its scene: services, the enabled state and timed sequences are reached
 * through node_, which starts null and is tested here except in scene() and services().
 */
#include "platform/Component.h"

#include <typeinfo>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Scene.h"
#include "platform/ShortTypeName.h"

namespace tt::platform {

Component::~Component() = default;

Scene& Component::scene() const { return node_->scene(); }

Services& Component::services() const { return node_->scene().services(); }

std::string_view Component::typeName() const {
  // typeid of *this names the most derived class; called from a base constructor it would cache
  // that base's name instead.
  if (typeName_.empty()) typeName_ = ShortTypeName(typeid(*this).name());
  return typeName_;
}

void Component::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  // Set before syncEnabled, so that the scene sees the new state.
  enabled_ = enabled;
  if (node_) node_->scene().syncEnabled(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && node_ && node_->shown(); }

SequenceHandle Component::StartCoroutine(Sequence sequence) {
  // enabled_ is not tested, so a disabled component on a shown node can still start a sequence.
  if (!node_ || destroyed_ || !node_->shown()) {
    if (node_ && node_->scene().services().log) {
      node_->scene().services().log->warning("Sequence of " + std::string(typeName()) + " on " + node_->name() +
                                            " not started: the node is not shown");
    }
    return {};
  }
  return node_->scene().sequences().start(this, std::move(sequence));
}

void Component::StopCoroutine(SequenceHandle handle) {
  if (node_) node_->scene().sequences().stop(handle);
}

void Component::StopAllCoroutines() {
  if (node_) node_->scene().sequences().stopAll(this);
}

}  // namespace tt::platform
