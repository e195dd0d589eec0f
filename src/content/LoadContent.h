#pragma once
// Loads and checks all content files of a data folder. A broken entry throws
// a ContentError whose message names file, entry and field; start-up stops
// with it. Cross-file references are checked afterwards by CheckReferences.

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/Content.h"

namespace tt::content {

// The names files have in messages, whatever folder they were read from.
inline constexpr std::string_view kProducersFile = "data/producers.json";
inline constexpr std::string_view kBiomesFile = "data/biomes.json";
inline constexpr std::string_view kComradesFile = "data/comrades.json";
inline constexpr std::string_view kCardsFile = "data/cards.json";
inline constexpr std::string_view kChestsFile = "data/chests.json";
inline constexpr std::string_view kShopFile = "data/shop.json";
inline constexpr std::string_view kMissionsFile = "data/Missions.txt";
inline constexpr std::string_view kResourcesFile = "data/resources.json";
std::string LocalisationFile(std::string_view languageCode);  // "data/i18n/<code>.json"

// The texts of the content files, for loading without a file system.
struct ContentSources {
  std::string producers;
  std::string biomes;
  std::string comrades;
  std::string cards;
  std::string chests;
  std::string shop;
  std::string missions;  // the sheet, CR LF line ends
  std::map<std::string, std::string, std::less<>> localisation;  // language code → JSON text
};

// The names of every file ContentSources holds, as messages name them; the
// web build fetches each beside the page under that name.
std::vector<std::string> ContentFileNames();
// Gathers the sources from `read`, which returns a file's text by its name
// or throws the ContentError that names it.
ContentSources CollectContentSources(const std::function<std::string(const std::string& name)>& read);

// Reads <dataDir>/producers.json, biomes.json, comrades.json and
// i18n/<code>.json for every language. A file that cannot be read is a
// ContentError too.
Content LoadContent(const std::filesystem::path& dataDir);
ContentSources ReadContentSources(const std::filesystem::path& dataDir);
Content LoadContentFromStrings(const ContentSources& sources);
// The picture names of <dataDir>/resources.json, for CheckPictureReferences.
// The page owns that file; the web build of the game does not carry it.
std::set<std::string, std::less<>> LoadPictureNames(const std::filesystem::path& dataDir);

}  // namespace tt::content
