/*
 * Makes a label whose starting text is the localisation key itself, then adds a Translate
 * component to the same node.
 */
#include "lifecycle/SceneBuilding.h"

#include "presentation/Translate.h"

namespace tt::scenebuild {

Label& MakeTranslated(Scene& scene, Node& parent, std::string name, std::string style, std::string key) {
  Label& label = MakeLabel(scene, parent, std::move(name), std::move(style), std::move(key));
  label.node().addComponent<Translate>();
  return label;
}

}  // namespace tt::scenebuild
