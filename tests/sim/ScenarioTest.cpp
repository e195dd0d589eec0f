// Every script in tests/scenarios/ runs through the console on a fresh
// game (in memory, default options) and must print exactly its .out file.
// Its facts are `expect` lines, so a refreshed .out cannot take a wrong value
// for a right one: tuber-sim --script tests/scenarios/X.tts > tests/scenarios/X.out

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/ScriptLine.h"
#include "sim/SimFixture.h"

namespace tt::sim {
namespace {

std::filesystem::path scenarioDir() { return std::filesystem::path(TUBER_SOURCE_DIR) / "tests" / "scenarios"; }

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The words as one console line, each quoted.
std::string quotedLine(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) {
    line += line.empty() ? "\"" : " \"";
    for (char c : word) {
      if (c == '"' || c == '\\') line += '\\';
      line += c == '\n' ? std::string("\\n") : c == '\t' ? std::string("\\t") : std::string(1, c);
    }
    line += '"';
  }
  return line;
}

struct ScriptRun {
  std::string out;
  int status = 0;
};

ScriptRun runScript(const std::string& script) {
  SimGame game{SimOptions{}};
  std::ostringstream out;
  Console console(game, out);
  std::istringstream in(script);
  const int status = console.run(in);
  return {out.str(), status};
}

std::vector<std::filesystem::path> scenarios() {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(scenarioDir())) {
    if (entry.path().extension() == ".tts") found.push_back(entry.path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

// All scripts in one test, so a scenario added later runs without a rebuild.
TEST(SimScenarios, EveryScriptPrintsItsExpectedOutput) {
  const auto scripts = scenarios();
  ASSERT_FALSE(scripts.empty()) << "no scenarios in " << scenarioDir();
  for (const auto& script : scripts) {
    SCOPED_TRACE(script.filename().string());
    auto expectedFile = script;
    expectedFile.replace_extension(".out");
    ASSERT_TRUE(std::filesystem::exists(expectedFile)) << "missing " << expectedFile;

    const ScriptRun run = runScript(readFile(script));
    EXPECT_EQ(run.out, readFile(expectedFile));
    // A scenario that expects error lines says so by having them in its .out.
    EXPECT_EQ(run.status, run.out.find("error: line ") == std::string::npos ? 0 : 1);
  }
}

// Each scenario asserts, and its assertions can fail: with the value of its
// last `expect` line made wrong, the run stops there with that line's error.
TEST(SimScenarios, AWrongValueInAScenarioFailsItsRun) {
  for (const auto& script : scenarios()) {
    SCOPED_TRACE(script.filename().string());
    std::vector<std::string> lines = testing::splitOutput(readFile(script));
    std::size_t last = lines.size();
    std::vector<std::string> words;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      SplitLine split = splitLine(lines[i]);
      if (!split.words.empty() && split.words.front() == "expect") {
        last = i;
        words = std::move(split.words);
      }
    }
    ASSERT_LT(last, lines.size()) << "the scenario has no expect line";
    words.back() = "not " + words.back();
    lines[last] = quotedLine(words);
    std::string mutated;
    for (const std::string& line : lines) mutated += line + "\n";

    const ScriptRun run = runScript(mutated);
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> printed = testing::splitOutput(run.out);
    ASSERT_FALSE(printed.empty());
    const std::string prefix = "error: line " + std::to_string(last + 1) + ": expected ";
    EXPECT_TRUE(printed.back().starts_with(prefix)) << printed.back();
    EXPECT_NE(printed.back().find(" to be \"not "), std::string::npos) << printed.back();
  }
}

}  // namespace
}  // namespace tt::sim
