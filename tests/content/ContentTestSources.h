#pragma once
// The shipped content texts, and small editors that break one thing in them
// for the tests of the checks.

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "content/LoadContent.h"

namespace tt::content::testing {

inline std::filesystem::path ShippedDataDir() { return std::filesystem::path(TUBER_SOURCE_DIR) / "data"; }

inline const ContentSources& ShippedSources() {
  static const ContentSources sources = ReadContentSources(ShippedDataDir());
  return sources;
}

// Parses one source text, lets edit change it and writes it back.
inline void EditJson(std::string& text, const std::function<void(nlohmann::json&)>& edit) {
  nlohmann::json document = nlohmann::json::parse(text);
  edit(document);
  text = document.dump(2);
}

// The producer entry named "Card_<number>" of a producers.json document.
inline nlohmann::json& ProducerEntry(nlohmann::json& document, int number) {
  for (auto& entry : document["producers"])
    if (entry["name"] == "Card_" + std::to_string(number)) return entry;
  throw std::logic_error("no such producer in the test document");
}

}  // namespace tt::content::testing
