/*
 * Creates labels that start with a localisation key as their text and carry a Translate component.
 */
#include "presentation/SceneBuilding.h"

#include "presentation/Translate.h"

namespace tt::scenebuild {

Label& MakeTranslated(Scene& scene, Node& parent, std::string name, std::string style, std::string key) {
  Label& label = MakeLabel(scene, parent, std::move(name), std::move(style), std::move(key));
  label.node().addComponent<Translate>();
  return label;
}

Label& MakeSpokenName(Scene& scene, Node& control, std::string key) {
  // The node name comes from the control: Notif_on gets a child Notif_on_spoken.
  return MakeTranslated(scene, control, control.name() + "_spoken", "spoken-name", std::move(key));
}

}  // namespace tt::scenebuild
