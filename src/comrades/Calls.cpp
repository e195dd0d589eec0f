/*
 * Turns a press on the ringing call into its result. Answer checks that the call can still be
 * answered, Give picks one of four outcomes from the mode the ring stored, and each outcome first
 * stamps the store and then hands the amount to the host. Bind must run before any outcome, since
 * the bound pointers are used unchecked.
 */
#include "comrades/Calls.h"

#include <algorithm>
#include <string>

#include "comrades/Comrades.h"
#include "content/Content.h"
#include "numbers/ForConvertNumbers.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "state/Flags.h"
#include "state/Keys.h"
#include "state/Store.h"
#include "state/TimeStamp.h"

namespace tt::comrades {

namespace keys = state::keys;
using F = ForConvertNumbers;

namespace {

// What one call's amount is worth per player level.
constexpr int kResourceGiftPerLevel = 30;

}  // namespace

void Calls::Bind(CallsHost& host, Comrades& comrades, state::Store& store, const platform::Clock& clock,
                 platform::Random& random) {
  host_ = &host;
  comrades_ = &comrades;
  store_ = &store;
  clock_ = &clock;
  random_ = &random;
}

void Calls::Answer() {
  // Answered already, or not ringing (nothing to answer): only the ring stops.
  if (!call || state.isCall || !call->Ringing()) {
    if (call) call->StopRing();
    return;
  }
  // Set before anything is given, so a second press during the same ring ends at the check above.
  state.isCall = true;
  call->StopCycle();
  call->Hide();
  Give(state.call_mode);
  call->StartCycle();
  call->StopRing();
}

void Calls::Give(CallingMode mode) {
  switch (mode) {
    case CallingMode::time_oi: OfferVideo(true); break;
    case CallingMode::time_comrades: OfferVideo(false); break;
    case CallingMode::time_potato: GiveResourceGift(); break;
    case CallingMode::time_comrades_2: GiveComradesGift(); break;
  }
}

Node* Calls::from() const { return call ? &call->node() : nullptr; }

void Calls::OfferVideo(bool oi) {
  // Stamped when the offer opens, whether or not the video is watched; Calling::Ring measures the
  // gift period from this time.
  store_->setString(keys::kLastCallAds, state::formatTimeStamp(clock_->now()));
  const int level = std::max(1, store_->getInt(keys::kLevelPlayer, 1));
  std::string amount;
  if (oi) {
    // Level 1 reads entry 0; with 10 entries, level 15 asks for 14 and gets 9. An empty table
    // leaves the amount empty.
    if (!dropOI.empty()) amount = dropOI[std::min<std::size_t>(static_cast<std::size_t>(level - 1), dropOI.size() - 1)];
  } else {
    amount = comrades_->CallOffer();
  }
  host_->OfferCallVideo(oi, amount);
}

void Calls::GiveResourceGift() {
  // Free gifts write only this stamp, so they do not prolong the gift period.
  store_->setString(keys::kLastCallNoAds, state::formatTimeStamp(clock_->now()));
  // The count serves as the highest biome index, which relies on biomes being bought in order
  // without gaps.
  int open = 0;
  for (int n = content::kFirstBoughtBiome; n <= content::kBiomeCount; ++n) {
    if (state::isSet(store_->viewString(keys::openBiom(n)))) ++open;
  }
  // 0 … open, both ends: biome 1 and every bought biome.
  const int a = random_->range(0, open + 1);
  const std::optional<std::string> output = host_->FirstProducerOutput(a);
  if (!output) return;
  const int level = std::max(1, store_->getInt(keys::kLevelPlayer, 1));
  // At level 3 the gift is 90 times the producer's output.
  host_->GiveResource(a, F::ConvertNumbersFactor(*output, std::to_string(level * kResourceGiftPerLevel)), from());
}

void Calls::GiveComradesGift() {
  store_->setString(keys::kLastCallNoAds, state::formatTimeStamp(clock_->now()));
  const std::string money = comrades_->CallGift();
  const bool reached = comrades_->Earn(money);
  if (Node* source = from()) host_->FlyComradesToTotal(*source, money);
  if (reached) host_->ComradesAchievementReached();
}

}  // namespace tt::comrades
