#pragma once
// The loading scene's component: starts the background load of the game
// scene and shows a progress bar while it runs.

#include <memory>
#include <string_view>

#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/SceneLoader.h"

namespace tt {

class NullScene : public Component {
 public:
  static constexpr int kGameScene = 1;

  Node* progressBar = nullptr;  // the progress fill (an image)
  std::shared_ptr<const SceneLoad> asyncLoad;
  bool loading = false;
  float timer = 10;

  std::string_view typeName() const override { return "NullScene"; }
  void Start() override;
  void Update(float dt) override;

 private:
  Sequence LoadGameScene();
};

}  // namespace tt
