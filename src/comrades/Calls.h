#pragma once
// The phone call's owner: the ringing call and its state, and what answering
// it does: a video offer of OI or comrades (the advertising side opens its
// window) or a free gift of a biome's resource or of comrades, each time
// stamped in the store ("LastCallAds", "LastCallNoAds").

#include <optional>
#include <string>
#include <vector>

#include "comrades/Calling.h"
#include "platform/Node.h"

namespace tt::platform {
class Clock;
class Random;
}  // namespace tt::platform
namespace tt::state {
class Store;
}

namespace tt::comrades {

class Comrades;

// What a call asks of the rest of the game.
class CallsHost {
 public:
  // Opens the video offer of `amount` OI (`oi`) or comrades.
  virtual void OfferCallVideo(bool oi, const std::string& amount) = 0;
  // What the first producer of biome index + 1 yields per cycle, as shown;
  // none when it is not on the screen.
  virtual std::optional<std::string> FirstProducerOutput(int biomeIndex) const = 0;
  // Credits `amount` of biome index + 1's resource, counted into its mission
  // and achievement; the icons fly from `from` (nullptr: none fly).
  virtual void GiveResource(int biomeIndex, const std::string& amount, Node* from) = 0;
  // The comrade icons fly from `from` to the comrade total, "+count" shows there.
  virtual void FlyComradesToTotal(Node& from, std::string count) = 0;
  virtual void ComradesAchievementReached() = 0;

 protected:
  ~CallsHost() = default;
};

class Calls {
 public:
  // Binds the owner to what it works with, all outliving it.
  void Bind(CallsHost& host, Comrades& comrades, state::Store& store, const platform::Clock& clock,
            platform::Random& random);

  Calling* call = nullptr;  // the ringing call on the screen, set by its builder
  CallState state;          // call_mode and isCall of the ringing call
  // OI a call's video offers, per player level (entry level - 1); a level
  // past the end is offered the last entry.
  std::vector<std::string> dropOI;

  // Answering the ringing call: once per ring; the call is out of sight
  // while its gift or offer is handled, and its cycle starts again.
  void Answer();
  // What answering a call of `mode` gives.
  void Give(CallingMode mode);

 private:
  void OfferVideo(bool oi);
  void GiveResourceGift();
  void GiveComradesGift();
  Node* from() const;

  CallsHost* host_ = nullptr;
  Comrades* comrades_ = nullptr;
  state::Store* store_ = nullptr;
  const platform::Clock* clock_ = nullptr;
  platform::Random* random_ = nullptr;
};

}  // namespace tt::comrades
