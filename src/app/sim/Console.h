#pragma once
// The line console of tuber-sim: reads commands one a line (from a script
// or a terminal), runs them on a SimGame and prints one line for each
// printing command. A bad line prints one "error: line N: …" line and the
// script goes on; a failed `expect` also stops it. The exit status is 1 when
// any line failed.

#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/sim/SimGame.h"

namespace tt::sim {

class Console {
 public:
  Console(SimGame& game, std::ostream& out);

  // Runs one line (the next line number). False once the session has ended
  // or an expectation failed.
  bool runLine(std::string_view line);
  // Runs every line of `in` until its end or `quit`, with a "> " prompt
  // before each line when asked; at the end of the input the game quits
  // (saves) as a closed app does. Returns the exit status.
  int run(std::istream& in, bool prompt = false);

  int lineNumber() const { return line_; }
  int errorCount() const { return errors_; }
  bool ended() const { return ended_; }
  bool expectationFailed() const { return expectationFailed_; }
  int exitStatus() const { return errors_ > 0 ? 1 : 0; }

 private:
  using Words = std::vector<std::string>;
  struct Command {
    std::string usage;   // "frames N"
    std::size_t minArgs = 0;
    std::size_t maxArgs = 0;  // kAnyCount for no limit
    bool needsFrames = false; // refuses to run while paused
    void (Console::*run)(const Words& args) = nullptr;
    bool reads = false;       // prints one value, so `expect` can check it
  };
  static constexpr std::size_t kAnyCount = static_cast<std::size_t>(-1);
  static const std::map<std::string, Command, std::less<>>& commands();

  void print(std::string_view text);
  void fail(std::string_view message);
  platform::Scene& scene();
  platform::Node& nodeAt(const std::string& path);
  std::int64_t frameCountOf(const std::string& word, std::string_view what);
  void runTimed(std::int64_t frames);

  void cmdFrames(const Words& args);
  void cmdSeconds(const Words& args);
  void cmdClock(const Words& args);
  void cmdTap(const Words& args);
  void cmdAds(const Words& args);
  void cmdCall(const Words& args);
  void cmdText(const Words& args);
  void cmdShown(const Words& args);
  void cmdVisible(const Words& args);
  void cmdScene(const Words& args);
  void cmdKey(const Words& args);
  void cmdSet(const Words& args);
  void cmdPause(const Words& args);
  void cmdResume(const Words& args);
  void cmdQuit(const Words& args);
  void cmdRestart(const Words& args);
  void cmdBot(const Words& args);
  void cmdStats(const Words& args);
  void cmdHelp(const Words& args);
  void cmdExpect(const Words& args);

  SimGame& game_;
  std::ostream& out_;
  int line_ = 0;
  int errors_ = 0;
  bool ended_ = false;
  bool expectationFailed_ = false;  // the script stops at the first one
  std::string* capture_ = nullptr;  // where print() writes while `expect` reads a value
  std::string current_;  // the command of the line being run, for messages

  // Speed since the last `stats`: frames run and the wall time they took.
  std::uint64_t statsFrames_ = 0;
  std::chrono::steady_clock::duration statsWall_{};
};

}  // namespace tt::sim
