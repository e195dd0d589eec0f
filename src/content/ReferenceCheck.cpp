#include "content/ReferenceCheck.h"

#include "content/ContentError.h"
#include "content/LoadContent.h"

namespace tt::content {
namespace {

using Issues = std::vector<ContentIssue>;

// One form of a producer's name, shown through its localisation key: every
// language table must have it, with the text producers.json gives.
void CheckProducerName(const Content& content, const std::string& key, const LocalisedName& name,
                       std::string_view field, const std::string& producer, Issues& issues) {
  for (const auto& [code, table] : content.texts) {
    const auto found = table.find(key);
    if (found == table.end()) {
      issues.push_back({LocalisationFile(code), key, "", "missing"});
    } else if (found->second != name.In(code)) {
      issues.push_back({LocalisationFile(code), key, "",
                        "differs from " + std::string(field) + "." + code + " of " + producer + " in " +
                            std::string(kProducersFile) + " (re-run tools/gen_producers.py)"});
    }
  }
}

void CheckProducerNames(const Content& content, Issues& issues) {
  for (const ProducerConfig& producer : content.producers) {
    CheckProducerName(content, producer.LocalisationKey(), producer.title, "title", producer.name, issues);
    CheckProducerName(content, producer.ObjectLocalisationKey(), producer.titleAsObject, "titleAsObject",
                      producer.name, issues);
  }
}

void CheckRequiredTexts(const Content& content, Issues& issues) {
  for (const auto& [code, table] : content.texts) {
    for (const char* key : kRequiredTexts)
      if (!table.contains(std::string_view(key))) issues.push_back({LocalisationFile(code), key, "", "missing"});
    const auto seconds = table.find(std::string_view(kSecondsUnitKey));
    if (seconds != table.end() && CodePointCount(seconds->second) != kSecondsUnitLength)
      issues.push_back({LocalisationFile(code), kSecondsUnitKey, "",
                        "must be exactly " + std::to_string(kSecondsUnitLength) + " characters: \"" +
                            seconds->second + "\""});
  }
}

// A key that one language has and another lacks shows the bare key to the
// players of the other language.
void CheckLanguagesAgree(const Content& content, Issues& issues) {
  for (const auto& [code, table] : content.texts)
    for (const auto& [otherCode, other] : content.texts) {
      if (otherCode == code) continue;
      for (const auto& entry : other)
        if (!table.contains(entry.first))
          issues.push_back({LocalisationFile(code), entry.first, "", "missing (" + LocalisationFile(otherCode) + " has it)"});
    }
}

}  // namespace

std::string ContentIssue::Text() const { return DescribeContentFault(file, entry, field, problem); }

std::size_t CodePointCount(std::string_view utf8) {
  std::size_t count = 0;
  for (unsigned char byte : utf8)
    if ((byte & 0xC0) != 0x80) ++count;  // every byte but a continuation byte starts a character
  return count;
}

std::vector<ContentIssue> CheckReferences(const Content& content) {
  Issues issues;
  CheckProducerNames(content, issues);
  CheckRequiredTexts(content, issues);
  CheckLanguagesAgree(content, issues);
  return issues;
}

}  // namespace tt::content
