// Every script in tests/scenarios/ runs through the console on a fresh
// game (in memory, default options) and must print exactly its .out file.
// To write or refresh one: tuber-sim --script tests/scenarios/X.tts > tests/scenarios/X.out

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

    SimGame game{SimOptions{}};
    std::ostringstream out;
    Console console(game, out);
    std::istringstream in(readFile(script));
    const int status = console.run(in);

    EXPECT_EQ(out.str(), readFile(expectedFile));
    // A scenario that expects error lines says so by having them in its .out.
    EXPECT_EQ(status, out.str().find("error: line ") == std::string::npos ? 0 : 1);
  }
}

}  // namespace
}  // namespace tt::sim
