#pragma once
// One reader per content file: each parses and checks its file's text and
// returns the records, or throws a ContentError naming file, entry and field.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/Content.h"

namespace tt::content {

std::vector<ProducerConfig> ReadProducers(std::string_view json, const std::string& file);
std::vector<BiomeConfig> ReadBiomes(std::string_view json, const std::string& file);
ComradesConfig ReadComrades(std::string_view json, const std::string& file);
// A flat object from key to text.
std::map<std::string, std::string, std::less<>> ReadLocalisationTable(std::string_view json, const std::string& file);

}  // namespace tt::content
