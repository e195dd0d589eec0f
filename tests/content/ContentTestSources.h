#pragma once
// The shipped content texts, and small editors that break one thing in them
// for the tests of the checks.

#include <functional>
#include <span>
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/LoadContent.h"
#include "content/ReferenceCheck.h"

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

// One broken cross-file reference and the issue text it must produce.
struct ReferenceCase {
  const char* what;
  std::function<void(ContentSources&)> breakIt;
  const char* expected;  // one issue's full text
};

// Breaks the shipped content as each case says and expects its issue among
// those the reference check reports.
inline void ExpectEachReferenceReported(std::span<const ReferenceCase> cases) {
  for (const ReferenceCase& test : cases) {
    SCOPED_TRACE(test.what);
    ContentSources sources = ShippedSources();
    test.breakIt(sources);
    const Content content = LoadContentFromStrings(sources);
    std::string all;
    bool found = false;
    for (const ContentIssue& issue : CheckReferences(content)) {
      found = found || issue.Text() == test.expected;
      all += issue.Text() + "\n";
    }
    EXPECT_TRUE(found) << "issues:\n" << all;
  }
}

}  // namespace tt::content::testing
