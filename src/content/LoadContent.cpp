/*
 * Gathers the raw texts of a data folder's content files, then turns them into one Content.
 * LoadContent chains the two steps, while LoadContentFromStrings also works alone on texts from
 * elsewhere. The first fault throws, so a caller gets a whole Content or none. Picture names are
 * loaded by a separate call and are not part of Content.
 */
#include "content/LoadContent.h"

#include <fstream>
#include <sstream>

#include "content/ContentError.h"
#include "content/ContentReaders.h"

namespace tt::content {
namespace {

std::string ReadWholeFile(const std::filesystem::path& path, const std::string& name) {
  // Binary mode keeps the CR LF line ends on Windows; text mode would turn them into LF, and
  // ReadMissions refuses such lines.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(name, "", "", "cannot be read (looked for " + path.string() + ")");
  std::ostringstream text;
  // An empty file inserts nothing, which sets the fail bit of text and not of in, so it comes back
  // as "" and is left to its reader to judge.
  text << in.rdbuf();
  if (in.bad()) throw ContentError(name, "", "", "cannot be read (looked for " + path.string() + ")");
  return text.str();
}

}  // namespace

std::string LocalisationFile(std::string_view languageCode) {
  return "data/i18n/" + std::string(languageCode) + ".json";
}

ContentSources ReadContentSources(const std::filesystem::path& dataDir) {
  ContentSources sources;
  sources.producers = ReadWholeFile(dataDir / "producers.json", std::string(kProducersFile));
  sources.biomes = ReadWholeFile(dataDir / "biomes.json", std::string(kBiomesFile));
  sources.comrades = ReadWholeFile(dataDir / "comrades.json", std::string(kComradesFile));
  sources.cards = ReadWholeFile(dataDir / "cards.json", std::string(kCardsFile));
  sources.chests = ReadWholeFile(dataDir / "chests.json", std::string(kChestsFile));
  sources.shop = ReadWholeFile(dataDir / "shop.json", std::string(kShopFile));
  sources.missions = ReadWholeFile(dataDir / "Missions.txt", std::string(kMissionsFile));
  for (std::string_view code : kLanguageCodes)
    sources.localisation.emplace(std::string(code),
                                 ReadWholeFile(dataDir / "i18n" / (std::string(code) + ".json"), LocalisationFile(code)));
  return sources;
}

std::set<std::string, std::less<>> LoadPictureNames(const std::filesystem::path& dataDir) {
  return ReadPictureNames(ReadWholeFile(dataDir / "resources.json", std::string(kResourcesFile)),
                          std::string(kResourcesFile));
}

Content LoadContent(const std::filesystem::path& dataDir) { return LoadContentFromStrings(ReadContentSources(dataDir)); }

Content LoadContentFromStrings(const ContentSources& sources) {
  Content content;
  content.producers = ReadProducers(sources.producers, std::string(kProducersFile));
  content.biomes = ReadBiomes(sources.biomes, std::string(kBiomesFile));
  content.comrades = ReadComrades(sources.comrades, std::string(kComradesFile));
  content.cards = ReadCards(sources.cards, std::string(kCardsFile));
  content.chests = ReadChests(sources.chests, std::string(kChestsFile));
  content.shop = ReadShop(sources.shop, std::string(kShopFile));
  content.missions = ReadMissions(sources.missions, std::string(kMissionsFile));
  for (std::string_view code : kLanguageCodes) {
    // ReadContentSources fills in each code, but sources built by another caller may lack one.
    // Codes outside kLanguageCodes are ignored.
    const auto text = sources.localisation.find(code);
    if (text == sources.localisation.end()) throw ContentError(LocalisationFile(code), "", "", "missing");
    content.texts.emplace(std::string(code), ReadLocalisationTable(text->second, LocalisationFile(code)));
  }
  // Comes last because it compares the missions with the finished tables of all languages.
  CheckMissionTexts(content.missions, content.texts, std::string(kMissionsFile));
  return content;
}

}  // namespace tt::content
