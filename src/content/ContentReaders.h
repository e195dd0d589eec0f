#pragma once
// One reader per content file: each parses and checks its file's text and
// returns the records, or throws a ContentError naming file, entry and field.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/Content.h"

namespace tt::content {

std::vector<ProducerConfig> ReadProducers(std::string_view json, const std::string& file);
std::vector<BiomeConfig> ReadBiomes(std::string_view json, const std::string& file);
ComradesConfig ReadComrades(std::string_view json, const std::string& file);
CardsConfig ReadCards(std::string_view json, const std::string& file);
ChestsConfig ReadChests(std::string_view json, const std::string& file);
ShopConfig ReadShop(std::string_view json, const std::string& file);
// The mission sheet in its own text format (not JSON).
MissionsConfig ReadMissions(std::string_view sheet, const std::string& file);
// Every mission's description keys exist in every language.
void CheckMissionTexts(const MissionsConfig& missions, const LocalisationTables& texts, const std::string& file);
// The picture names of data/resources.json.
std::set<std::string, std::less<>> ReadPictureNames(std::string_view json, const std::string& file);
// A flat object from key to text.
std::map<std::string, std::string, std::less<>> ReadLocalisationTable(std::string_view json, const std::string& file);

}  // namespace tt::content
