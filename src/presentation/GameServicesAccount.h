#pragma once
// The game-services account behind the settings window's sign-in and
// sign-out buttons: signs in again at start when the player was signed in,
// keeps "GoogleOnStart" telling whether they are, and has the achievements
// reached while signed out reported at sign-in.

#include <functional>
#include <string_view>
#include <utility>

#include "platform/Commands.h"
#include "platform/Component.h"

namespace tt {

class GameServicesAccount : public Component {
 public:
  // `onSignedIn` runs after each sign-in that succeeds: the achievements
  // reached while signed out are reported then.
  explicit GameServicesAccount(std::function<void()> onSignedIn) : onSignedIn_(std::move(onSignedIn)) {}

  std::string_view typeName() const override { return "GameServicesAccount"; }
  void Start() override;

  void SignIn();
  void SignOut();

  static void RegisterCommands(Commands& commands);

 private:
  std::function<void()> onSignedIn_;
};

}  // namespace tt
