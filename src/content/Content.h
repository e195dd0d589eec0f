#pragma once
// The game's read-only content as loaded and checked from data/: the 50
// producers, the biome prices, the comrade ticker, the cards, the chests, the
// mission sheet and the localisation tables.
// Saved state refers to it by name ("Card_7"), never by position.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/CardsConfig.h"
#include "content/ChestsConfig.h"
#include "content/LocalisedName.h"
#include "content/MissionsConfig.h"
#include "content/ShopConfig.h"

namespace tt::content {

inline constexpr int kBiomeCount = 5;
inline constexpr int kProducersPerBiome = 10;
inline constexpr int kProducerCount = kBiomeCount * kProducersPerBiome;
// Biome 1 is open from the start; biomes kFirstBoughtBiome … kBiomeCount are bought.
inline constexpr int kFirstBoughtBiome = 2;

// The name of biome `biome`'s group of producers ("Cards_3"), the parent
// node of its cards and a part of the saved keys of its bonuses.
inline std::string GroupName(int biome) { return "Cards_" + std::to_string(biome); }

// The table position (0-based) of biome `biome`'s first producer.
inline constexpr int FirstProducerIndex(int biome) { return (biome - 1) * kProducersPerBiome; }
// The place (0-based) of biome `biome`'s buy button among the buy buttons.
inline constexpr int BiomeButtonIndex(int biome) { return biome - kFirstBoughtBiome; }

// Languages of the localisation tables, by file name (data/i18n/<code>.json).
inline constexpr std::string_view kLanguageCodes[] = {"en", "ru"};

// One producer of the table, "Card_<number>", as the scene configures it.
struct ProducerConfig {
  std::string name;                  // "Card_<number>"
  int number = 0;                    // 1 … 50
  int biome = 0;                     // ⌈number / 10⌉
  float timeForNewObject = 0;        // cycle length, seconds
  std::string countPrevioslyForOne;  // per-unit yield, suffix number
  std::string cell_potato;           // price of one unit in the biome's potato
  std::string cell_comrads;          // price of one unit in comrades
  std::string cell_previosly;        // price in units of the producer below; "0" for a biome's first
  // The next producer of the biome and the own count that opens it. The last
  // producer of a biome has neither: the next biome opens only by buying it.
  std::string nextObject;            // "" for the tenth producer of a biome
  int forOpenNext = 0;               // 0 exactly when nextObject is ""
  LocalisedName title;               // also the text of "Localization.<name>"
  // The name as the object of a verb ("Buy …", "Unlock …"): the accusative
  // in Russian, the title in English; also the text of "Localization.<name>_object".
  LocalisedName titleAsObject;

  bool IsFirstOfBiome() const { return number % kProducersPerBiome == 1; }
  std::string Group() const { return GroupName(biome); }  // the parent node's name
  std::string LocalisationKey() const { return "Localization." + name; }
  std::string ObjectLocalisationKey() const { return "Localization." + name + "_object"; }
};

// A biome bought with the potato of the biome before it.
struct BiomeConfig {
  int biome = 0;      // 2 … 5
  std::string price;  // suffix number, in the potato of biome - 1
};

// The comrade ticker. The upgrade costs are fixed rules of the game, not
// content: the first upgrade of a biome costs 5K and each next a thousand
// times more; they are here so that every user reads them from one place.
struct ComradesConfig {
  float tickerPeriod = 1.0f;  // seconds per tick
  static constexpr std::string_view kFirstUpgradeCost = "5K";
  static constexpr std::string_view kUpgradeCostFactor = "1K";
};

// language code → key → text, as read from data/i18n/<code>.json.
using LocalisationTables = std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>>;

struct Content {
  std::vector<ProducerConfig> producers;  // Card_1 … Card_50, in table order
  std::vector<BiomeConfig> biomes;        // biomes 2 … 5, in order
  ComradesConfig comrades;
  CardsConfig cards;
  ChestsConfig chests;
  MissionsConfig missions;
  ShopConfig shop;
  LocalisationTables texts;

  // number 1 … 50; throws std::out_of_range otherwise.
  const ProducerConfig& Producer(int number) const;
  // nullptr when no producer has that name.
  const ProducerConfig* FindProducer(std::string_view name) const;
  // biome 2 … 5; throws std::out_of_range otherwise (biome 1 is never bought).
  const BiomeConfig& Biome(int biome) const;
};

}  // namespace tt::content
