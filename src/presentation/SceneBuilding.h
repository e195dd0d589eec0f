#pragma once
// Small helpers the scene builders share: a named node with a style key, a
// label, a picture, a button, and a label that shows a localisation key.

#include <string>
#include <string_view>

#include "platform/Scene.h"

namespace tt::scenebuild {

inline Node& Make(Scene& scene, Node& parent, std::string name, std::string style) {
  Node& node = scene.createNode(std::move(name), &parent);
  node.setStyle(std::move(style));
  return node;
}

inline Label& MakeLabel(Scene& scene, Node& parent, std::string name, std::string style, std::string text) {
  Node& node = Make(scene, parent, std::move(name), std::move(style));
  Label& label = node.addLabel();
  label.setText(std::move(text));
  return label;
}

// A label whose text is a localisation key, shown in the current language.
Label& MakeTranslated(Scene& scene, Node& parent, std::string name, std::string style, std::string key);

// What a control that shows only a picture says to a screen reader: a
// translated label the page gives its parent as the accessible name, and
// does not draw.
Label& MakeSpokenName(Scene& scene, Node& control, std::string key);

inline Image& MakePicture(Scene& scene, Node& parent, std::string name, std::string style, std::string picture) {
  Node& node = Make(scene, parent, std::move(name), std::move(style));
  Image& image = node.addImage();
  image.setPicture(std::move(picture));
  return image;
}

// A button with a picture; `command` on `target` (when given) runs on tap.
inline Node& MakeButton(Scene& scene, Node& parent, std::string name, std::string style, std::string picture) {
  Node& node = Make(scene, parent, std::move(name), std::move(style));
  node.addImage().setPicture(std::move(picture));
  node.addButton();
  return node;
}

}  // namespace tt::scenebuild
