/*
 * Turns the collected source texts into one content object, a file per step. A counter picks the
 * file: the seven tables come first, then one localisation table for each language code, and the
 * step that reads the last table also checks the mission texts against all of them. Taking the
 * result runs whatever steps are left and moves the content out, so an object serves for one load.
 */
#include "content/ContentLoading.h"

#include <iterator>
#include <string>
#include <utility>

#include "content/ContentError.h"
#include "content/ContentReaders.h"

namespace tt::content {

namespace {

// The files before the localisation tables, one step each.
constexpr std::size_t kTableFiles = 7;

}  // namespace

ContentLoading::ContentLoading(ContentSources sources) : sources_(std::move(sources)) {}

std::size_t ContentLoading::remaining() const { return kTableFiles + std::size(kLanguageCodes) - next_; }

std::size_t ContentLoading::step() {
  if (remaining() == 0) return 0;
  // The counter moves on before the read, so remaining() below already leaves this file out.
  const std::size_t at = next_++;
  switch (at) {
    case 0: content_.producers = ReadProducers(sources_.producers, std::string(kProducersFile)); break;
    case 1: content_.biomes = ReadBiomes(sources_.biomes, std::string(kBiomesFile)); break;
    case 2: content_.comrades = ReadComrades(sources_.comrades, std::string(kComradesFile)); break;
    case 3: content_.cards = ReadCards(sources_.cards, std::string(kCardsFile)); break;
    case 4: content_.chests = ReadChests(sources_.chests, std::string(kChestsFile)); break;
    case 5: content_.shop = ReadShop(sources_.shop, std::string(kShopFile)); break;
    case 6: content_.missions = ReadMissions(sources_.missions, std::string(kMissionsFile)); break;
    default: {
      // Steps from 7 on index the language codes: step 7 reads code 0, step 8 code 1.
      const std::string_view code = kLanguageCodes[at - kTableFiles];
      const auto text = sources_.localisation.find(code);
      if (text == sources_.localisation.end()) throw ContentError(LocalisationFile(code), "", "", "missing");
      content_.texts.emplace(std::string(code), ReadLocalisationTable(text->second, LocalisationFile(code)));
      // The source is read: its text is not needed any more.
      sources_.localisation.erase(text);
      break;
    }
  }
  // The check needs the missions and every language's table, so it waits until no step remains;
  // the early return above keeps a further call from repeating it.
  if (remaining() == 0) CheckMissionTexts(content_.missions, content_.texts, std::string(kMissionsFile));
  return remaining();
}

Content ContentLoading::take() {
  while (step() > 0) {
  }
  return std::move(content_);
}

}  // namespace tt::content
