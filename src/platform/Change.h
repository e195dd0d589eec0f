#pragma once
// The groups of node properties whose changes the renderer is told about.
// A node carries a mask of the groups changed since the last drain.

#include <cstdint>

namespace tt::platform {

using NodeId = std::uint32_t;

enum Change : std::uint32_t {
  kChangeActive = 1u << 0,        // active flag
  kChangeTransform = 1u << 1,     // scale, position, rotation
  kChangeText = 1u << 2,          // label text
  kChangeTextColour = 1u << 3,    // label colour
  kChangePicture = 1u << 4,       // image picture
  kChangeImageColour = 1u << 5,   // image colour
  kChangeFill = 1u << 6,          // image fill
  kChangeImageState = 1u << 7,    // image enabled / accepts taps / texture offset
  kChangeInteractable = 1u << 8,  // button interactable
  kChangeValue = 1u << 9,         // slider value and range
  kChangeScroll = 1u << 10,       // scroll position and content height
  kChangeAnimator = 1u << 11,     // animator flags
  kChangeParent = 1u << 12,       // parent or place among the siblings
  kChangeStyle = 1u << 13,        // style key
  kChangeName = 1u << 14,         // scene name (the renderer shows it as data-name)
  kChangeParts = 1u << 15,        // a built-in part was added: send the whole record
  kChangeLoop = 1u << 16,         // image's looped animation
  kChangeMotion = 1u << 17,       // motion the page plays (PageMotion)
};

}  // namespace tt::platform
