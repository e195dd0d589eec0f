// Operations of the manager that every subsystem calls: the buy-quantity
// selector, the reward burst,
// the click sound, and the registry of the manager's commands.

#include <array>

#include "lifecycle/GamesManager.h"
#include "platform/Scene.h"
#include "platform/pool/GameObjectPool.h"
#include "presentation/Motion.h"
#include "state/Keys.h"

namespace tt {

namespace keys = state::keys;

namespace {

// Small services that share the manager's scene objects, its store and its random source. The
// speed selector keeps its state in the label text and copies it to the store. The reward burst is
// a coroutine that takes its objects from the pool through SpawnEffect, first the icons and then
// the amount. The command registry ties fixed strings to methods and to getters, several of which
// turn a component pointer into its node, or null when the component is absent.
Node* NodeOf(Label* label) { return label ? &label->node() : nullptr; }

}  // namespace

// The label's own text is the current mode: it is looked up in kModes and replaced by the entry
// after it. From "MAX", index 3, (3 + 1) % 4 gives 0, so it wraps to "x1". A text that is not in
// the list changes neither the label nor the store.
void GamesManager::SetUpSpeed(Node* speed) {
  Label* label = speed ? speed->label() : nullptr;
  if (!label) return;
  static constexpr std::array<std::string_view, 4> kModes = {"x1", "10%", "50%", "MAX"};
  for (std::size_t i = 0; i < kModes.size(); ++i) {
    if (label->text() != kModes[i]) continue;
    const std::string_view next = kModes[(i + 1) % kModes.size()];
    label->setText(std::string(next));
    services().store->setString(keys::kSpeedObject, next);
    // Leaving here is needed: if the loop went on, the label, now "10%", would match the next
    // entry and be stepped again, up to "MAX" and back to "x1".
    return;
  }
}

Node* GamesManager::SpawnEffect(Node& prefab, Vec3 position) {
  Node* object = GameObjectPool::Spawn(prefab, position, {});
  // The result can be null, so callers test it; without a canvas the object keeps the parent it
  // came with.
  if (object && canvas) object->setParent(canvas);
  return object;
}

// count is taken by value so that it lives in the coroutine across the waits. The three nodes are
// held as bare pointers and are used again after each wait, so they must stay alive for the whole
// burst.
Sequence GamesManager::CreateFlyObject(Node* obj, Node* whereStart, Node* whereEnd, std::string count) {
  if (!obj || !whereStart || !whereEnd) co_return;
  Random* random = services().random;
  constexpr int kIcons = 5;
  for (int i = 0; i < kIcons; ++i) {
    // With reduced motion the icons appear at the counter and fade there (the
    // page fades them) instead of flying; the draws are made all the same.
    const bool still = presentation::ReducedMotion(services());
    Node* icon = SpawnEffect(*obj, scene().positionOf(still ? *whereEnd : *whereStart));
    if (icon) {
      tempFlyObj = icon;
      const float angle = random ? random->range(0.0f, 360.0f) : 0;
      icon->setScale({0.3f, 0.3f, 1});
      // Without a random source the burst still runs, with angle 0 and spin 360 for each icon.
      const float spin = random ? random->range(360.0f, 1440.0f) : 360;
      icon->setRotation({0, 0, still ? 0 : angle});
      // The icon's own effect component hands it back to the pool after its lifetime.
      if (!still) {
        scene().tweens().move(*icon, *whereEnd, 1);
        scene().tweens().punchRotation(*icon, {0, 0, spin}, 1, 1, 1);
      }
    }
    // The wait comes after each pass, the last one and those without an icon included, so the
    // amount appears about 0.5 s after the first icon: five waits of 0.1 s.
    co_await wait(0.1f);
  }
  if (!numberMesh) co_return;
  Node* amount = SpawnEffect(*numberMesh, scene().positionOf(*whereEnd));
  if (!amount) co_return;
  tempFlyObj = amount;
  amount->setRotation(node().rotation());
  if (Label* text = amount->label() ? amount->label() : nullptr) {
    text->setText("+" + count);
    text->setColour(Colour::green());
  }
  amount->setScale({1, 1, 1});
}

void GamesManager::PlayClick() {
  if (!cam || !cam->audio()) return;
  AudioSource& click = *cam->audio();
  // The volume is read at each click, so a changed sound setting counts from the next click on.
  click.setVolume(services().store->getFloat(keys::kSound));
  click.play();
}

// Biome 1 and numbers outside 2 to 5 both get the first list. The result is a reference, so
// changes made through it reach the manager's own list.
std::vector<TabButton>& GamesManager::ButtonTabs(int biome) {
  switch (biome) {
    case 2: return buttonTabs_2;
    case 3: return buttonTabs_3;
    case 4: return buttonTabs_4;
    case 5: return buttonTabs_5;
    default: return buttonTabs_1;
  }
}

void GamesManager::RegisterCommands(Commands& commands) {
  using M = GamesManager;
  using W = windows::Windows;
  // Entries with &M::windows run the method on that member object; the others run on the manager
  // itself. Whatever refers to a command by its string must be changed along with the string.
  commands.add("GamesManager.SelectTab", &M::windows, &W::SelectTab);
  commands.add("GamesManager.OpenMainMenu", &M::OpenMainMenu);
  commands.add("GamesManager.CloseMainMenu", &M::windows, &W::CloseMainMenu);
  commands.add("GamesManager.OpenSettings", &M::windows, &W::OpenSettings);
  commands.add("GamesManager.CloseSettings", &M::windows, &W::CloseSettings);
  commands.add("GamesManager.OpenWindow", &M::windows, &W::OpenWindow);
  commands.add("GamesManager.CloseWindow", &M::windows, &W::CloseWindow);
  commands.add("GamesManager.CloseAllTabs", &M::windows, &W::CloseAllTabs);
  commands.add("GamesManager.OpenComeBack", &M::OpenComeBack);
  commands.add("GamesManager.CloseComeBack", &M::CloseComeBack);
  commands.add("GamesManager.OpenComradesUpdate", &M::OpenComradesUpdate);
  commands.add("GamesManager.CloseComradesUpdate", &M::CloseComradesUpdate);
  commands.add("GamesManager.OpenShopFromComrades", &M::OpenShopFromComrades);
  commands.add("GamesManager.ShowAllComradesInTime", &M::ShowAllComradesInTime);
  commands.add("GamesManager.SetUpSpeed", &M::SetUpSpeed);
  commands.add("GamesManager.OpenWatchAd", &M::OpenWatchAd);
  commands.add("GamesManager.isMission", &M::isMission);
  // The getters read the member when they are called, not at registration, so pointers filled in
  // later by LookUpViews are seen.
  commands.addField<M>("GamesManager.all_oi", [](M& m) -> Node* { return m.all_oi ? &m.all_oi->node() : nullptr; });
  commands.addField<M>("GamesManager.all_gold",
                       [](M& m) -> Node* { return m.all_gold ? &m.all_gold->node() : nullptr; });
  commands.addField<M>("GamesManager.allComrades",
                       [](M& m) -> Node* { return m.allComrades ? &m.allComrades->node() : nullptr; });
  commands.addField<M>("GamesManager.realAllComradesSec", [](M& m) -> Node* {
    return m.comradesOwner.view.rate ? &m.comradesOwner.view.rate->node() : nullptr;
  });
  commands.addField<M>("GamesManager.piggyMoney",
                       [](M& m) -> Node* { return NodeOf(m.comeBackOwner.piggyMoney); });
  commands.addField<M>("GamesManager.piggyMoneyTime",
                       [](M& m) -> Node* { return NodeOf(m.comeBackOwner.piggyMoneyTime); });
  commands.addField<M>("GamesManager.workTime", [](M& m) { return m.comeBackOwner.workTime; });
  commands.addField<M>("GamesManager.call_mode", [](M& m) { return static_cast<int>(m.calls.state.call_mode); });
  commands.addField<M>("GamesManager.isCall", [](M& m) { return m.calls.state.isCall; });
  // The last two getters take objects of other types, not the manager.
  commands.addField<comrades::Calling>("Calling.isEnd", [](comrades::Calling& c) { return c.Ringing(); });
  commands.addField<chests::StackTime>("StackTime.tempTime", [](chests::StackTime& t) { return t.tempTime; });
}

}  // namespace tt
