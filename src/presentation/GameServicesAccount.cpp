/*
 * Signs the player in and out and stores the outcome, which decides whether the next start signs
 * in by itself.
 */
#include "presentation/GameServicesAccount.h"

#include "platform/Services.h"
#include "state/Flags.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt {

namespace keys = state::keys;

void GameServicesAccount::Start() {
  if (state::isSet(services().store->viewString(keys::kGoogleOnStart))) SignIn();
}

void GameServicesAccount::SignIn() {
  GameServices* games = services().gameServices;
  const bool signedIn = games && games->signIn();
  // Written on failure too, and when there is no service: an automatic sign-in that fails at start
  // stores kNo, so later starts stop trying until SignIn succeeds again.
  services().store->setString(keys::kGoogleOnStart, signedIn ? state::kYes : state::kNo);
  if (signedIn && onSignedIn_) onSignedIn_();
}

void GameServicesAccount::SignOut() {
  if (GameServices* games = services().gameServices) games->signOut();
  services().store->setString(keys::kGoogleOnStart, state::kNo);
}

void GameServicesAccount::RegisterCommands(Commands& commands) {
  commands.add("GameServicesAccount.SignIn", &GameServicesAccount::SignIn);
  commands.add("GameServicesAccount.SignOut", &GameServicesAccount::SignOut);
}

}  // namespace tt
