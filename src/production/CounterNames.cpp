/*
 * Turns a scene label into the name its counter is saved or matched under.
 */
#include "production/CounterNames.h"

#include "platform/Node.h"
#include "production/ObjectBehaviour.h"
#include "state/Keys.h"

namespace tt::production {

// The nearest ancestor with an ObjectBehaviour wins; without one, the label's own name is used.
// The reference belongs to a node and lasts no longer than it.
const std::string& CounterName(const platform::Node& label) {
  if (label.name() == kCountLabelName) {
    for (const platform::Node* n = label.parent(); n != nullptr; n = n->parent()) {
      if (n->getComponent<ObjectBehaviour>() != nullptr) return n->name();
    }
  }
  return label.name();
}

std::string SavedCountKey(const platform::Node& label) { return state::keys::allCount(CounterName(label)); }

// "All_potato_2" becomes "potato_2"; other names pass unchanged. The result views the caller's
// string.
std::string_view AchievementName(std::string_view counterName) {
  constexpr std::string_view kPrefix = "All_";
  if (counterName.substr(0, kPrefix.size()) == kPrefix) counterName.remove_prefix(kPrefix.size());
  return counterName;
}

}  // namespace tt::production
