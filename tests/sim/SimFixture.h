#pragma once
// Runs console lines on a fresh headless game and keeps what they printed.

#include <sstream>
#include <string>
#include <vector>

#include "app/sim/Console.h"
#include "app/sim/SimGame.h"

namespace tt::sim::testing {

struct ConsoleRun {
  std::vector<std::string> lines;  // printed lines, without line ends
  int status = 0;
};

inline std::vector<std::string> splitOutput(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// One console over one game; run() feeds it a script as the sim would.
class SimSession {
 public:
  explicit SimSession(SimOptions options = {}) : game(std::move(options)), console(game, out) {}

  // The lines printed by `script` alone (earlier output is dropped).
  std::vector<std::string> lines(const std::string& script) {
    out.str("");
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) console.runLine(line);
    return splitOutput(out.str());
  }
  // The script to its end, like a script file: the exit status and every line.
  ConsoleRun run(const std::string& script) {
    out.str("");
    std::istringstream in(script);
    ConsoleRun result;
    result.status = console.run(in);
    result.lines = splitOutput(out.str());
    return result;
  }

  SimGame game;
  std::ostringstream out;
  Console console;
};

}  // namespace tt::sim::testing
