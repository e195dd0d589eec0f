#pragma once
// Loads and checks all content files of a data folder. A broken entry throws
// a ContentError whose message names file, entry and field; start-up stops
// with it. Cross-file references are checked afterwards by CheckReferences.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "content/Content.h"

namespace tt::content {

// The names files have in messages, whatever folder they were read from.
inline constexpr std::string_view kProducersFile = "data/producers.json";
inline constexpr std::string_view kBiomesFile = "data/biomes.json";
inline constexpr std::string_view kComradesFile = "data/comrades.json";
std::string LocalisationFile(std::string_view languageCode);  // "data/i18n/<code>.json"

// The texts of the content files, for loading without a file system.
struct ContentSources {
  std::string producers;
  std::string biomes;
  std::string comrades;
  std::map<std::string, std::string, std::less<>> localisation;  // language code → JSON text
};

// Reads <dataDir>/producers.json, biomes.json, comrades.json and
// i18n/<code>.json for every language. A file that cannot be read is a
// ContentError too.
Content LoadContent(const std::filesystem::path& dataDir);
ContentSources ReadContentSources(const std::filesystem::path& dataDir);
Content LoadContentFromStrings(const ContentSources& sources);

}  // namespace tt::content
