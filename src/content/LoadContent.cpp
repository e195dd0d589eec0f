/*
 * Gets the content texts from a data folder or a caller's read function and hands them to the
 * stepwise loader. Every path uses the same "data/..." names, which serve both to find a file and
 * to name it in errors. All sources are gathered before the first is parsed, so an unreadable file
 * is reported ahead of a fault inside another.
 */
#include "content/LoadContent.h"

#include <fstream>
#include <sstream>

#include "content/ContentError.h"
#include "content/ContentLoading.h"
#include "content/ContentReaders.h"

namespace tt::content {
namespace {

std::string ReadWholeFile(const std::filesystem::path& path, const std::string& name) {
  // Binary mode keeps the bytes as they are; text mode on Windows would turn the mission sheet's
  // CR LF line ends into LF.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(name, "", "", "cannot be read (looked for " + path.string() + ")");
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw ContentError(name, "", "", "cannot be read (looked for " + path.string() + ")");
  return text.str();
}

}  // namespace

std::string LocalisationFile(std::string_view languageCode) {
  return "data/i18n/" + std::string(languageCode) + ".json";
}

// Same order as the loader's steps: the seven tables, then the languages.
std::vector<std::string> ContentFileNames() {
  std::vector<std::string> names{std::string(kProducersFile), std::string(kBiomesFile), std::string(kComradesFile),
                                 std::string(kCardsFile),     std::string(kChestsFile), std::string(kShopFile),
                                 std::string(kMissionsFile)};
  for (std::string_view code : kLanguageCodes) names.push_back(LocalisationFile(code));
  return names;
}

ContentSources CollectContentSources(const std::function<std::string(const std::string& name)>& read) {
  ContentSources sources;
  sources.producers = read(std::string(kProducersFile));
  sources.biomes = read(std::string(kBiomesFile));
  sources.comrades = read(std::string(kComradesFile));
  sources.cards = read(std::string(kCardsFile));
  sources.chests = read(std::string(kChestsFile));
  sources.shop = read(std::string(kShopFile));
  sources.missions = read(std::string(kMissionsFile));
  for (std::string_view code : kLanguageCodes) sources.localisation.emplace(std::string(code), read(LocalisationFile(code)));
  return sources;
}

ContentSources ReadContentSources(const std::filesystem::path& dataDir) {
  // Message names start with the data folder's own name.
  constexpr std::string_view kFolder = "data/";
  // The prefix is cut because dataDir stands for that folder, whatever it is called:
  // "data/i18n/en.json" is opened as dataDir / "i18n/en.json", while errors keep the full name.
  return CollectContentSources(
      [&](const std::string& name) { return ReadWholeFile(dataDir / name.substr(kFolder.size()), name); });
}

std::set<std::string, std::less<>> LoadPictureNames(const std::filesystem::path& dataDir) {
  return ReadPictureNames(ReadWholeFile(dataDir / "resources.json", std::string(kResourcesFile)),
                          std::string(kResourcesFile));
}

Content LoadContent(const std::filesystem::path& dataDir) { return LoadContentFromStrings(ReadContentSources(dataDir)); }

// The loader works on its own copy, since it erases localisation texts as it goes and the caller's
// sources are const.
Content LoadContentFromStrings(const ContentSources& sources) { return ContentLoading(sources).take(); }

}  // namespace tt::content
