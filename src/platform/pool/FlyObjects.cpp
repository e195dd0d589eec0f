#include "platform/pool/FlyObjects.h"

#include "platform/Node.h"
#include "platform/Scene.h"
#include "platform/pool/GameObjectPool.h"

namespace tt::platform {

namespace {
Label* firstLabel(Node& node) {
  if (node.label()) return node.label();
  for (const auto& child : node.children()) {
    if (Label* label = firstLabel(*child)) return label;
  }
  return nullptr;
}

template <class P, P* (Node::*Get)() const>
void remapPart(P*& part, const NodeMap& map) {
  if (!part) return;
  if (Node* copy = map(&part->node())) part = (copy->*Get)();
}
}  // namespace

void FlyObjects::Awake() {
  if (!_transform) _transform = &node();
  if (!textMesh) textMesh = firstLabel(node());
  if (!_audio) _audio = node().audio();
}

void FlyObjects::remapReferences(const NodeMap& map) {
  map.remap(_transform);
  remapPart<Label, &Node::label>(textMesh, map);
  remapPart<AudioSource, &Node::audio>(_audio, map);
}

void FlyObjects::OnEnable() {
  if (_audio) {
    const state::Store* store = services().store;
    _audio->setVolume(store ? store->getFloat("Sound") : 1.0f);
    _audio->play();
  }
  if (textMesh) {
    // A fade left over from the object's last use must not fight this one.
    scene().tweens().kill(textMesh->node());
    Colour colour = textMesh->colour();
    colour.a = timeDestroy;
    textMesh->setColour(colour);
    // The page fades it by itself: a pop-up costs no work per frame.
    scene().tweens().colour(*textMesh, tempColorSprite, timeDestroy).onPage();
  }
  StartCoroutine(handBack());
}

Sequence FlyObjects::handBack() {
  co_await wait(timeDestroy);
  node().setParent(nullptr);
  GameObjectPool* pool = GameObjectPool::Pool;
  if (pool && pool->holds(node())) {
    GameObjectPool::Unspawn(node());
  } else {
    node().destroy();  // a copy made without a cache has nowhere to go back to
  }
}

}  // namespace tt::platform
