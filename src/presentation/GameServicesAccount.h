#pragma once
// The game-services account behind the settings window's sign-in and
// sign-out buttons: signs in again at start when the player was signed in,
// keeps "GoogleOnStart" telling whether they are, and has the achievements
// reached while signed out reported at sign-in.

#include <string_view>

#include "platform/Commands.h"
#include "platform/Component.h"

namespace tt {

class GamesManager;

class GameServicesAccount : public Component {
 public:
  explicit GameServicesAccount(GamesManager& manager) : manager_(&manager) {}

  std::string_view typeName() const override { return "GameServicesAccount"; }
  void Start() override;

  void SignIn();
  void SignOut();

  static void RegisterCommands(Commands& commands);

 private:
  GamesManager* manager_;
};

}  // namespace tt
