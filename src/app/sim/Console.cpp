/*
 * Runs a text script against a simulated game: a line is split into words, its first word is
 * looked up in a command table, and the argument count is checked before the handler runs.
 * Handlers report trouble by throwing, and runLine turns that into one error line, so a mistake
 * leaves the session running unless it happens in an expectation, which ends it. Printed values go
 * through print, which expect diverts into a string by the shared capture_ pointer. Commands that
 * run frames add to a tally of frames and wall time that stats prints and clears.
 */
#include "app/sim/Console.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>
#include <stdexcept>

#include "app/sim/Bot.h"
#include "app/sim/ConsoleValues.h"
#include "app/sim/ScriptLine.h"
#include "state/IntegerText.h"

namespace tt::sim {

namespace {

// A line that cannot run: its message becomes the line's one error line.
struct LineError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Frames are whole; a count of seconds rounds to the nearest frame.
constexpr double kFramesPerSecond = 60.0;

}  // namespace

Console::Console(SimGame& game, std::ostream& out) : game_(game), out_(out) {}

// An entry holds the usage text, the least and most arguments, whether it needs a running game,
// the handler and, for commands that expect may run, a final true. Handlers index their arguments
// without checking, so the least count must cover every index a handler reads unconditionally.
const std::map<std::string, Console::Command, std::less<>>& Console::commands() {
  static const std::map<std::string, Command, std::less<>> table = {
      {"frames", {"frames N", 1, 1, true, &Console::cmdFrames}},
      {"seconds", {"seconds S", 1, 1, true, &Console::cmdSeconds}},
      {"clock", {"clock +S", 1, 1, false, &Console::cmdClock}},
      {"tap", {"tap PATH", 1, 1, false, &Console::cmdTap}},
      {"ads", {"ads load|fail|reward|skip|leave|auto|manual", 1, 1, false, &Console::cmdAds}},
      {"call", {"call PATH OPERATION [ARG...]", 2, kAnyCount, false, &Console::cmdCall}},
      {"text", {"text PATH [FIELD]", 1, 2, false, &Console::cmdText, true}},
      {"shown", {"shown PATH", 1, 1, false, &Console::cmdShown, true}},
      {"visible", {"visible PATH", 1, 1, false, &Console::cmdVisible, true}},
      {"scene", {"scene", 0, 0, false, &Console::cmdScene, true}},
      {"key", {"key int|float|string KEY", 2, 2, false, &Console::cmdKey, true}},
      {"set", {"set int|float|string KEY VALUE", 3, 3, false, &Console::cmdSet}},
      {"pause", {"pause", 0, 0, false, &Console::cmdPause}},
      {"resume", {"resume", 0, 0, false, &Console::cmdResume}},
      {"quit", {"quit", 0, 0, false, &Console::cmdQuit}},
      {"restart", {"restart", 0, 0, false, &Console::cmdRestart}},
      {"bot", {"bot SECONDS", 1, 1, true, &Console::cmdBot}},
      {"stats", {"stats", 0, 0, false, &Console::cmdStats}},
      {"time", {"time", 0, 0, false, &Console::cmdStats}},
      {"help", {"help", 0, 0, false, &Console::cmdHelp}},
      {"expect", {"expect text|shown|visible|scene|key [ARG...] VALUE", 1, kAnyCount, false, &Console::cmdExpect}},
  };
  return table;
}

// The result says whether more lines will be taken, not whether this one worked: an unknown
// command prints an error and still returns true.
bool Console::runLine(std::string_view line) {
  // Counted before anything else, blank lines included, so the number in an error matches the
  // line's place in the script.
  ++line_;
  if (ended_ || expectationFailed_) return false;
  SplitLine split = splitLine(line);
  if (!split.error.empty()) {
    fail(split.error);
    return true;
  }
  if (split.words.empty()) return true;

  // Kept in a member because helpers such as nodeAt and frameCountOf begin their messages with it.
  current_ = split.words.front();
  auto it = commands().find(current_);
  if (it == commands().end()) {
    fail(fmt::format("unknown command '{}' (help lists them)", current_));
    return true;
  }
  const Command& command = it->second;
  const Words args(split.words.begin() + 1, split.words.end());
  // fail raises errors_, so comparing with this value after the handler shows whether this line
  // failed.
  const int errorsBefore = errors_;
  try {
    if (args.size() < command.minArgs) {
      throw LineError(fmt::format("{}: missing argument (usage: {})", current_, command.usage));
    }
    // kAnyCount marks a command without an upper limit, so it must not be compared as a number.
    if (command.maxArgs != kAnyCount && args.size() > command.maxArgs) {
      throw LineError(fmt::format("{}: too many arguments (usage: {})", current_, command.usage));
    }
    if (command.needsFrames && game_.paused()) {
      throw LineError(fmt::format("{}: the game is paused (resume first)", current_));
    }
    (this->*command.run)(args);
  } catch (const LineError& error) {
    // An exception ends here, so a bad line cannot break the loop in run.
    fail(error.what());
  } catch (const std::exception& error) {
    // The game itself failed (a content or store problem on restart, say).
    fail(fmt::format("{}: {}", current_, error.what()));
  }
  // When a reading throws inside cmdExpect, capture_ still points at a string local to that call.
  // Clearing it here keeps the next print from writing to a dead object.
  capture_ = nullptr;
  // What follows a failed expectation would run on a state the script did
  // not mean, so the script stops there.
  if (command.run == &Console::cmdExpect && errors_ > errorsBefore) expectationFailed_ = true;
  return !ended_ && !expectationFailed_;
}

int Console::run(std::istream& in, bool prompt) {
  std::string line;
  while (!ended_ && !expectationFailed_) {
    if (prompt) out_ << "> " << std::flush;
    if (!std::getline(in, line)) break;
    runLine(line);
  }
  // A failed expectation also leaves the loop with ended_ false, so the game is quit on that path
  // too; after the quit command it is not quit a second time.
  if (!ended_) {
    // The end of the input closes the app the way quitting does.
    game_.quit();
    ended_ = true;
  }
  out_.flush();
  return exitStatus();
}

void Console::print(std::string_view text) {
  // Captured text is stored raw, while printed text passes through escapeLine, so expect compares
  // the unescaped value.
  if (capture_) {
    *capture_ = text;
    return;
  }
  out_ << escapeLine(text) << '\n';
}

// Writes to the stream directly rather than through print, so an error is seen even while a value
// is being captured.
void Console::fail(std::string_view message) {
  ++errors_;
  out_ << "error: line " << line_ << ": " << escapeLine(message) << '\n';
}

platform::Scene& Console::scene() {
  platform::Scene* scene = game_.scene();
  if (!scene) throw LineError(current_ + ": no scene is running");
  return *scene;
}

platform::Node& Console::nodeAt(const std::string& path) {
  platform::Node* node = scene().findPath(path);
  if (!node) throw LineError(fmt::format("{}: no such node '{}'", current_, path));
  return *node;
}

std::int64_t Console::frameCountOf(const std::string& word, std::string_view what) {
  if (what == "frames") {
    // Whole, non-negative, at most 15 digits; big counts are fine (a long soak).
    const auto value = state::ReadInteger<std::int64_t>(word);
    if (!value || word.front() == '-' || word.size() > 15)
      throw LineError(fmt::format("{}: '{}' is not a whole number of frames", current_, word));
    return *value;
  }
  // The limit keeps the product well inside 64 bits: 1e12 s is 6e13 frames. A count of 0.5 gives
  // 30 frames, and 0.01 gives 0.6, which rounds to 1.
  auto seconds = readSeconds(word);
  if (!seconds || *seconds > 1e12) throw LineError(fmt::format("{}: '{}' is not a number of seconds", current_, word));
  return static_cast<std::int64_t>(std::llround(*seconds * kFramesPerSecond));
}

// The tally changes only after the frames have run; if runFrames throws, neither the time nor the
// count is added.
void Console::runTimed(std::int64_t frames) {
  const auto started = std::chrono::steady_clock::now();
  game_.runFrames(frames);
  statsWall_ += std::chrono::steady_clock::now() - started;
  statsFrames_ += static_cast<std::uint64_t>(frames);
}

void Console::cmdFrames(const Words& args) { runTimed(frameCountOf(args[0], "frames")); }

void Console::cmdSeconds(const Words& args) { runTimed(frameCountOf(args[0], "seconds")); }

// Moves the clock without running frames, so it works while the game is paused and adds nothing to
// the stats.
void Console::cmdClock(const Words& args) {
  const std::string& word = args[0];
  if (!word.empty() && word.front() == '-') {
    throw LineError(fmt::format("clock: '{}': the clock only moves forward (clock +S)", word));
  }
  auto seconds = readSeconds(word, true);
  if (!seconds) throw LineError(fmt::format("clock: '{}' is not a number of seconds (clock +S)", word));
  game_.advanceClock(*seconds);
}

void Console::cmdAds(const Words& args) {
  platform::HeadlessAds& ads = game_.services().ads;
  const std::string& what = args[0];
  if (what == "load") ads.completeLoad();
  else if (what == "fail") ads.failLoad("No fill");
  else if (what == "reward") ads.finishShow(true);
  else if (what == "skip") ads.finishShow(false);
  else if (what == "leave") ads.fireLeftApplication();
  else if (what == "auto") ads.setAutomatic(true);
  else if (what == "manual") ads.setAutomatic(false);
  else throw LineError(fmt::format("ads: '{}' is none of load, fail, reward, skip, leave, auto, manual", what));
}

void Console::cmdTap(const Words& args) {
  platform::Node& node = nodeAt(args[0]);
  // A tap the game refuses is an error here, whereas the bot passes over it and carries on.
  platform::CommandResult result = scene().tap(node);
  if (!result) throw LineError("tap: " + result.error);
}

void Console::cmdCall(const Words& args) {
  platform::Node& node = nodeAt(args[0]);
  const std::string& operation = args[1];
  const platform::Commands& registry = game_.commands();
  std::string command;
  // A dot means the full command name was given, so it goes to invoke as it is, without a search
  // of the node's components.
  if (operation.find('.') != std::string::npos) {
    command = operation;
  } else {
    // A bare operation is looked for on every component of the node.
    std::vector<std::string> found;
    for (const auto& component : node.components()) {
      std::string candidate = std::string(component->typeName()) + "." + operation;
      // Two components of the same type yield the same name. Keeping it once prevents a false
      // report of ambiguity, which is meant for different types sharing an operation.
      if (registry.has(candidate) && std::find(found.begin(), found.end(), candidate) == found.end()) {
        found.push_back(std::move(candidate));
      }
    }
    if (found.empty()) {
      throw LineError(fmt::format("call: no component of '{}' has the command '{}'{}", args[0], operation,
                                  node.components().empty() ? " (it has no components)" : ""));
    }
    if (found.size() > 1) {
      throw LineError(fmt::format("call: '{}' is ambiguous on '{}': {}", operation, args[0], fmt::join(found, ", ")));
    }
    command = found.front();
  }
  // The words after the path and the operation, possibly none; the minimum of two arguments keeps
  // this start within the list.
  std::vector<platform::CommandArg> commandArgs(args.begin() + 2, args.end());
  platform::CommandResult result = scene().invoke(node, command, commandArgs);
  if (!result) throw LineError("call: " + result.error);
}

void Console::cmdText(const Words& args) {
  platform::Node& node = nodeAt(args[0]);
  if (args.size() == 1) {
    if (!node.label()) throw LineError(fmt::format("text: '{}' has no label", args[0]));
    print(node.label()->text());
    return;
  }
  platform::CommandResult result = game_.commands().fieldText(node, args[1]);
  if (!result) throw LineError("text: " + result.error);
  // A string field prints as its bare text; other value types are turned into text by describeArg.
  if (auto* text = std::get_if<std::string>(&result.value)) {
    print(*text);
  } else {
    print(platform::describeArg(result.value));
  }
}

void Console::cmdShown(const Words& args) { print(nodeAt(args[0]).shown() ? "1" : "0"); }

// Shown and not scaled to nothing: a window closed by scale 0 is shown but not visible.
void Console::cmdVisible(const Words& args) {
  platform::Node& node = nodeAt(args[0]);
  print(node.shown() && node.hasSize() ? "1" : "0");
}

// The call to scene() is made for its check alone: with no scene running it throws, so no name is
// printed.
void Console::cmdScene(const Words&) {
  (void)scene();
  print(game_.app().scenes().currentName());
}

void Console::cmdKey(const Words& args) {
  auto kind = readKeyKind(args[0]);
  if (!kind) throw LineError(fmt::format("key: '{}' is not a key kind (int, float or string)", args[0]));
  print(storeValueText(game_.store(), *kind, args[1]));
}

void Console::cmdSet(const Words& args) {
  auto kind = readKeyKind(args[0]);
  if (!kind) throw LineError(fmt::format("set: '{}' is not a key kind (int, float or string)", args[0]));
  if (!setStoreValue(game_.store(), *kind, args[1], args[2])) {
    throw LineError(fmt::format("set: '{}' is not {}", args[2], *kind == KeyKind::Int ? "an int" : "a float"));
  }
}

void Console::cmdPause(const Words&) {
  if (game_.paused()) throw LineError("pause: the game is paused already");
  game_.pause();
}

void Console::cmdResume(const Words&) {
  if (!game_.paused()) throw LineError("resume: the game is not paused");
  game_.resume();
}

void Console::cmdQuit(const Words&) {
  // Set before quitting, so the session counts as ended even if quit throws, and run does not quit
  // again.
  ended_ = true;
  game_.quit();
}

void Console::cmdRestart(const Words&) { game_.restart(); }

// Times itself instead of using runTimed, because the bot drives the frames, but feeds the same
// tally.
void Console::cmdBot(const Words& args) {
  const std::int64_t frames = frameCountOf(args[0], "seconds");
  const auto started = std::chrono::steady_clock::now();
  BotReport report = runBot(game_, frames);
  statsWall_ += std::chrono::steady_clock::now() - started;
  statsFrames_ += static_cast<std::uint64_t>(frames);
  print(describe(report));
}

// Covers the time since the last stats or time command, as both share this handler and reset the
// tally. For example, 36000 frames in 2 s of wall time read as 600 s simulated at 300 sim-s/s.
void Console::cmdStats(const Words&) {
  const double simulated = static_cast<double>(statsFrames_) / kFramesPerSecond;
  const double wall = std::chrono::duration<double>(statsWall_).count();
  // With nothing run yet the wall time is zero, and the speed is given as 0 instead of dividing by
  // it.
  const double speed = wall > 0 ? simulated / wall : 0;
  print(fmt::format("simulated {:.6g} s in {:.3f} s wall: {:.0f} sim-s/s", simulated, wall, speed));
  statsFrames_ = 0;
  statsWall_ = {};
}

void Console::cmdHelp(const Words&) {
  std::vector<std::string> usages;
  for (const auto& [name, command] : commands()) usages.push_back(command.usage);
  print("commands: " + fmt::format("{}", fmt::join(usages, "; ")));
}

// expect COMMAND [ARG...] VALUE: runs a printing command without printing and
// compares what it would print with VALUE (read like any word, so quotes
// keep blanks and escapes); shown and visible also take yes and no.
void Console::cmdExpect(const Words& args) {
  const std::string& name = args[0];
  auto it = commands().find(name);
  // expect is not itself marked as reading, so expectations cannot be nested.
  if (it == commands().end() || !it->second.reads) {
    throw LineError(fmt::format("expect: '{}' prints no value to expect (text, shown, visible, scene or key)", name));
  }
  const Command& command = it->second;
  if (args.size() < 2) {
    throw LineError(fmt::format("expect: missing the expected value (usage: expect {} VALUE)", command.usage));
  }
  // The first word names the command and the last is the expected value: "text PATH FIELD 12"
  // leaves PATH and FIELD as arguments. The size check above keeps this range from running
  // backwards.
  const Words readArgs(args.begin() + 1, args.end() - 1);
  // runLine checked the count for expect, not for the inner command. "expect shown A" takes A as
  // the value, leaves no path and is refused here, before cmdShown would read a missing argument.
  if (readArgs.size() < command.minArgs || readArgs.size() > command.maxArgs) {
    throw LineError(fmt::format("expect: {} takes other arguments (usage: expect {} VALUE)", name, command.usage));
  }
  std::string expected = args.back();
  if (name == "shown" || name == "visible") {
    // The handlers print 1 or 0, so the words are mapped to those. For text or key, yes stays a
    // literal word.
    if (expected == "yes") expected = "1";
    if (expected == "no") expected = "0";
  }

  // Errors of the reading name it: "expect text: no such node 'X'".
  current_ = "expect " + name;
  std::string got;
  capture_ = &got;
  try {
    (this->*command.run)(readArgs);
  } catch (const LineError& error) {
    const std::string_view message = error.what();
    // Messages built from current_ already start with "expect text" or the like and pass
    // unchanged. Those a handler words itself, such as "text: 'X' has no label", get the prefix
    // added.
    if (message.starts_with(current_)) throw;
    throw LineError(fmt::format("expect {}", message));
  }
  capture_ = nullptr;
  // The comparison is of exact text, so a number must be written the way the command prints it:
  // 1.0 does not match 1.
  if (got != expected) {
    throw LineError(fmt::format("expected {} to be \"{}\", got \"{}\"", fmt::join(args.begin(), args.end() - 1, " "),
                                expected, got));
  }
}

}  // namespace tt::sim
