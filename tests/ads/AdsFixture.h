#pragma once
// A game with a rewarded video loaded and the ad buttons refreshed, and the
// steps of the boost video.

#include "support/GameHarness.h"

namespace tt::testing {

inline void LoadVideo(GameHarness& game) {
  game.services().ads.completeLoad();
  game.seconds(0.6);  // the ad-button check has seen it
}

// Opens the boost window, presses its watch button and waits for the video.
inline void StartBoostVideo(GameHarness& game) {
  LoadVideo(game);
  ASSERT_TRUE(game.tap("Button_ads"));
  game.seconds(0.5);
  ASSERT_TRUE(game.tap("Commercial_watch"));
  game.seconds(3.1);
}

}  // namespace tt::testing
