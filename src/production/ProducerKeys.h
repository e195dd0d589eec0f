#pragma once
// The saved-state keys one producer reads and writes, built once from its
// name and group so the cycle never assembles key texts.

#include <string>
#include <string_view>

namespace tt::production {

struct ProducerKeys {
  ProducerKeys() = default;
  ProducerKeys(std::string_view producer, std::string_view group);

  std::string previosly;    // stored base yield
  std::string time;         // stored base cycle length
  std::string level;
  std::string allCount;
  std::string forLevelOI;   // OI threshold
  std::string oi;           // OI badge number
  std::string savingOI;     // badge number saved on pause
  std::string isAuto;
  std::string isNowOpen;
  std::string isOpen;
  std::string isOpenFirst;
  std::string cardCount;    // copies of the producer's card
  std::string cardPower;    // "<group><producer>"
  std::string groupPower;   // "<group>"
  std::string groupChanse;
  std::string groupBonus;
  std::string groupDiscount;
};

}  // namespace tt::production
