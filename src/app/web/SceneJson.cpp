/*
 * Turns scene nodes into the JSON objects from which the page builds and updates its elements.
 * Records and changes share writeProperties: a record asks for every group but leaves out most
 * values that equal their defaults, while a change names its groups and writes them even when they
 * are back at the default, because the page may still hold the old value. writeTree and treeOrder
 * make the same depth-first walk below the root, so a node's parent and earlier siblings come
 * before it. Nothing is kept between calls; the caller's JsonWriter receives the text.
 */
#include "app/web/SceneJson.h"

namespace tt::web {

using namespace platform;

namespace {

void writeVec3(JsonWriter& json, const char* name, Vec3 v) {
  json.key(name);
  json.beginArray();
  json.value(v.x);
  json.value(v.y);
  json.value(v.z);
  json.endArray();
}

void writeColour(JsonWriter& json, const char* name, const Colour& c) {
  json.key(name);
  json.beginArray();
  json.value(c.r);
  json.value(c.g);
  json.value(c.b);
  json.value(c.a);
  json.endArray();
}

// null stops the loop.
void writeLoop(JsonWriter& json, const std::optional<Loop>& loop) {
  json.key("loop");
  if (!loop) {
    json.null();
    return;
  }
  json.beginObject();
  json.key("duration").value(loop->duration);
  json.key("delay").value(loop->delay);
  json.key("frames");
  json.beginArray();
  for (const LoopFrame& frame : loop->frames) {
    json.beginObject();
    json.key("offset").value(frame.offset);
    // A frame names only the properties it animates; a missing key means the frame says nothing
    // about that property, which differs from a value of 0.
    if (frame.scale) json.key("scale").value(*frame.scale);
    if (frame.opacity) json.key("opacity").value(*frame.opacity);
    if (frame.shift) json.key("shift").value(*frame.shift);
    json.endObject();
  }
  json.endArray();
  json.endObject();
}

// Each frame becomes a bare array, [a, b, c] with threeValues and [a, b] without. The flag must
// match the track: a two-value track written with three would hand the page a number that its kind
// does not use.
void writeTrack(JsonWriter& json, const char* name, const std::optional<MotionTrack>& track, bool threeValues) {
  json.key(name);
  if (!track) {
    json.null();
    return;
  }
  json.beginObject();
  json.key("duration").value(track->duration);
  json.key("frames");
  json.beginArray();
  for (const auto& frame : track->frames) {
    json.beginArray();
    json.value(frame[0]);
    json.value(frame[1]);
    if (threeValues) json.value(frame[2]);
    json.endArray();
  }
  json.endArray();
  json.endObject();
}

// Both tracks, null when not running: the page replaces what it plays.
void writeMotion(JsonWriter& json, const PageMotion* motion) {
  json.key("motion");
  json.beginObject();
  writeTrack(json, "shift", motion ? motion->shift : std::nullopt, true);
  writeTrack(json, "fade", motion ? motion->fade : std::nullopt, false);
  json.endObject();
}

// Gives 0 for a direct child of the root as well as for a node with no parent. The root never gets
// a record in the tree, so its own id would point at nothing the page has built.
NodeId parentId(const Node& node) {
  const Node* parent = node.parent();
  return parent == nullptr || parent->isRoot() ? 0 : parent->id();
}

// Only what the groups name; a record (all groups) leaves out default values.
void writeProperties(JsonWriter& json, const Node& node, std::uint32_t groups, bool record) {
  if (groups & kChangeName) json.key("name").value(node.name());
  // The test repeated below, `!record || value differs from default`, lets a change send a style
  // that was cleared to "", while a record can leave it out because its element starts without
  // one.
  if ((groups & kChangeStyle) && (!record || !node.style().empty())) json.key("style").value(node.style());
  if ((groups & kChangeActive) && (!record || !node.activeSelf())) json.key("active").value(node.activeSelf());
  const PageMotion* motion = node.motion();
  if (groups & kChangeTransform) {
    // While the page plays a shift it draws the node where the shift began.
    const Vec3 position = motion && motion->shift ? motion->basePosition : node.position();
    // A node at scale one, position zero and no rotation adds none of these three keys to a
    // record, but a transform change on it writes all three, since the group does not say which of
    // them moved.
    if (!record || node.scale() != Vec3::one()) writeVec3(json, "scale", node.scale());
    if (!record || position != Vec3{}) writeVec3(json, "pos", position);
    if (!record || node.rotation() != Vec3{}) writeVec3(json, "rot", node.rotation());
  }
  // Groups that belong to a part count only if the node has that part, so a mask with every bit
  // set does no harm on a plain node.
  if (const Label* label = node.label()) {
    if (groups & kChangeText) json.key("text").value(label->text());
    // As with the shift above, a running fade goes out with the colour it began from, not the
    // label's present one.
    const Colour colour = motion && motion->fade ? motion->baseColour : label->colour();
    if ((groups & kChangeTextColour) && (!record || colour != Colour::white())) writeColour(json, "textColour", colour);
  }
  // A record without motion has no "motion" key; a change without motion still writes the object
  // with both tracks null, which is how the page learns to stop.
  if ((groups & kChangeMotion) && (!record || motion)) writeMotion(json, motion);
  if (const Image* image = node.image()) {
    if (groups & kChangePicture) json.key("picture").value(image->picture());
    if ((groups & kChangeImageColour) && (!record || image->colour() != Colour::white()))
      writeColour(json, "colour", image->colour());
    if ((groups & kChangeFill) && (!record || image->fill() != 1.0f)) json.key("fill").value(image->fill());
    if (groups & kChangeImageState) {
      if (!record || !image->enabled()) json.key("enabled").value(image->enabled());
      if (!record || !image->acceptsTaps()) json.key("acceptsTaps").value(image->acceptsTaps());
    }
    if ((groups & kChangeLoop) && (!record || image->loop())) writeLoop(json, image->loop());
  }
  if (const Button* button = node.button()) {
    if ((groups & kChangeInteractable) && (!record || !button->interactable()))
      json.key("interactable").value(button->interactable());
  }
  if (const Slider* slider = node.slider()) {
    // The range goes with the value each time, so the page can place the value without relying on
    // a min or max sent earlier.
    if (groups & kChangeValue) {
      json.key("value").value(slider->value());
      json.key("min").value(slider->min());
      json.key("max").value(slider->max());
    }
  }
  if (const Scroll* scroll = node.scroll()) {
    if (groups & kChangeScroll) {
      json.key("scroll");
      json.beginArray();
      json.value(scroll->anchoredPosition().x);
      json.value(scroll->anchoredPosition().y);
      json.endArray();
      json.key("contentHeight").value(scroll->contentHeight());
      // Serial 0 means there is no reveal to report. Otherwise the reveal goes out again with
      // every later scroll change, and its serial lets the page tell a repeat from a new request.
      if (const Scroll::Reveal& reveal = scroll->revealed(); reveal.serial != 0) {
        json.key("reveal");
        json.beginObject();
        json.key("target").value(static_cast<std::uint64_t>(reveal.target));
        json.key("seconds").value(reveal.seconds);
        json.key("fromTop").value(reveal.fromTop);
        json.key("serial").value(static_cast<std::uint64_t>(reveal.serial));
        json.endObject();
      }
    }
  }
  if (const Animator* animator = node.animator()) {
    if ((groups & kChangeAnimator) && (!record || !animator->flags().empty())) {
      json.key("animator");
      json.beginObject();
      // Sends all flags, not only those that changed, with the flag names as keys.
      for (const auto& [flag, on] : animator->flags()) json.key(flag).value(on);
      json.endObject();
    }
  }
}

void writeSubtree(JsonWriter& json, const Node& node) {
  // No index is needed here: earlier siblings have already been written, so appending each element
  // puts it in its right place.
  writeNodeRecord(json, node, false);
  for (const auto& child : node.children()) writeSubtree(json, *child);
}

// Must visit nodes in the same order as writeSubtree; the parts of a split tree rely on parents
// coming first.
void collectSubtree(const Node& node, std::vector<NodeId>& out) {
  out.push_back(node.id());
  for (const auto& child : node.children()) collectSubtree(*child, out);
}

// Every bit is set, so a group added later is part of records without a change here.
constexpr std::uint32_t kAllGroups = ~std::uint32_t{0};

}  // namespace

// The order of the tests decides for a node with several parts: one with a button, an image and a
// label is a "button". Its picture and text are still written, since writeProperties looks at each
// part on its own.
const char* nodeKind(const Node& node) {
  if (node.button()) return "button";
  if (node.slider()) return "slider";
  if (node.scroll()) return "scroll";
  if (node.image()) return "image";
  if (node.label()) return "label";
  return "node";
}

void writeNodeRecord(JsonWriter& json, const Node& node, bool withIndex) {
  json.beginObject();
  json.key("id").value(node.id());
  json.key("parent").value(parentId(node));
  // With three siblings, the node at index 1 passes (1 + 1 < 3) and gets "index": 1; the one at
  // index 2 fails (2 + 1 < 3) and is simply appended.
  if (withIndex && node.parent() && node.siblingIndex() + 1 < node.parent()->childCount())
    json.key("index").value(static_cast<std::uint32_t>(node.siblingIndex()));
  json.key("kind").value(nodeKind(node));
  if (!node.tag().empty()) json.key("tag").value(node.tag());
  writeProperties(json, node, kAllGroups, true);
  json.endObject();
}

void writeNodeChange(JsonWriter& json, const Node& node, std::uint32_t groups) {
  json.beginObject();
  json.key("id").value(node.id());
  if (groups & kChangeParts) {
    // A part was added: the page rebuilds the element as the new kind.
    json.key("kind").value(nodeKind(node));
    // This also turns on kChangeParent, so the rebuilt element gets its parent and index below. As
    // the properties are written with record false, defaults are spelled out too.
    groups = kAllGroups;
  }
  if (groups & kChangeParent) {
    json.key("parent").value(parentId(node));
    // Unlike in a record, the index is written even for the last place, because a moved node may
    // have stood elsewhere before.
    if (node.parent()) json.key("index").value(static_cast<std::uint32_t>(node.siblingIndex()));
  }
  writeProperties(json, node, groups, false);
  json.endObject();
}

void writeTree(JsonWriter& json, const Scene& scene) {
  json.beginArray();
  // The cast serves only to reach root(); the walk just reads. The root itself is skipped, so the
  // top nodes carry parent 0.
  for (const auto& top : const_cast<Scene&>(scene).root().children()) writeSubtree(json, *top);
  json.endArray();
}

// Returns ids and not pointers, so that a caller sending the tree over several calls can look each
// node up again and skip those destroyed meanwhile.
std::vector<NodeId> treeOrder(const Scene& scene) {
  std::vector<NodeId> order;
  for (const auto& top : const_cast<Scene&>(scene).root().children()) collectSubtree(*top, order);
  return order;
}

}  // namespace tt::web
