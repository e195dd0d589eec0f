// The console language: error lines, comments, printing formats, clock,
// pause/resume, restart and expectations, on the headless game.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Scene.h"
#include "state/TimeStamp.h"
#include "sim/SimFixture.h"

namespace tt::sim {
namespace {

using testing::ConsoleRun;
using testing::SimSession;

// Components the console drives in these tests, registered like game ones.
class Tally : public Component {
 public:
  int total = 0;
  std::string note;
  // Null until SetUp links it. The Tally on Both stays without one, which gives the tests a field
  // that is not set.
  Node* display = nullptr;
  std::string_view typeName() const override { return "Tally"; }
  void Add(int amount) {
    total += amount;
    // The label mirrors the total, so a script can read the effect of a tap or call with "text
    // Display"; without a display only the total changes.
    if (display) display->label()->setText(std::to_string(total));
  }
  void Note(std::string text) { note = std::move(text); }
};

// Shares the operation name Add with Tally, so a bare "Add" on a node with both components is
// ambiguous and has to be qualified. Its methods do nothing, as only the lookup of the name
// matters.
class Other : public Component {
 public:
  std::string_view typeName() const override { return "Other"; }
  void Add(int) {}
  void Ping() {}
};

// A few nodes on the running (loading) scene: Board has a Tally, a label
// child and two buttons (Press taps Tally.Add 5, Stuck is not interactable),
// Both carries two components with Add, and Closed is inactive with a child.
class SimConsoleTest : public ::testing::Test {
 protected:
  // Registers the commands with the running game and builds the nodes on the scene that is current
  // before any frame has run, which is the loading scene.
  void SetUp() override {
    Commands& commands = session.game.commands();
    commands.add<Tally>("Tally.Add", &Tally::Add);
    commands.add<Tally>("Tally.Note", &Tally::Note);
    commands.add<Other>("Other.Add", &Other::Add);
    commands.add<Other>("Other.Ping", &Other::Ping);
    // Two kinds of field: this one yields a node, and "text" prints that node's label, while note
    // yields the string itself.
    commands.addField<Tally>("Tally.display", [](Tally& t) { return t.display; });
    commands.addField<Tally>("Tally.note", [](Tally& t) { return t.note; });

    Scene& scene = *session.game.scene();
    Node& board = scene.createNode("Board");
    // The node owns the component; the fixture keeps a plain pointer for checking the total, valid
    // as long as the scene's node is.
    tally = &board.addComponent<Tally>();
    Node& display = scene.createNode("Display", &board);
    display.addLabel().setText("0");
    tally->display = &display;

    Node& press = scene.createNode("Press", &board);
    // The argument is bound to the button, so each tap adds 5 without the script naming an amount.
    press.addButton().bind(board, "Tally.Add", {CommandArg(5)});
    Node& stuck = scene.createNode("Stuck", &board);
    stuck.addButton().setInteractable(false);

    Node& both = scene.createNode("Both");
    both.addComponent<Tally>();
    both.addComponent<Other>();

    // Still active but scaled to nothing, which separates the two questions a script can ask:
    // "shown" answers 1 and "visible" answers 0.
    scene.createNode("Shut").setScale({0, 0, 0});  // a window closed the game's way

    Node& closed = scene.createNode("Closed");
    closed.setActive(false);
    // The newline, tab and backslash are there to prove that printed text is escaped and stays on
    // one output line.
    scene.createNode("Inner", &closed).addLabel().setText("first line\nsecond\tline \\ end");
  }

  // Made before SetUp runs, and new for each test, so line numbers, the error count and the frame
  // count start afresh.
  SimSession session;
  Tally* tally = nullptr;
};

// Shared by two tests that put different text before the message, so the message holds just the
// part after the line number.
struct BadLine {
  const char* line;
  const char* message;  // what the error line must say after "error: line 2: "
};

// Feeds every bad line between a good write and a good read. The read proves that an ordinary
// error, unlike a failed expectation, does not stop the script.
TEST_F(SimConsoleTest, EachBadLinePrintsOneErrorNamingItsLineAndTheScriptGoesOn) {
  // The messages are compared whole, so a change of wording in the console has to be made here
  // too. Each covers one way to fail: the command's name, the number of arguments, their form, or
  // the node, component or field they name.
  const BadLine cases[] = {
      {"jump 3", "unknown command 'jump' (help lists them)"},
      {"frames", "frames: missing argument (usage: frames N)"},
      {"frames 1 2", "frames: too many arguments (usage: frames N)"},
      {"frames ten", "frames: 'ten' is not a whole number of frames"},
      {"frames -3", "frames: '-3' is not a whole number of frames"},
      {"frames 1.5", "frames: '1.5' is not a whole number of frames"},
      {"seconds soon", "seconds: 'soon' is not a number of seconds"},
      {"seconds -1", "seconds: '-1' is not a number of seconds"},
      {"clock -5", "clock: '-5': the clock only moves forward (clock +S)"},
      {"clock +later", "clock: '+later' is not a number of seconds (clock +S)"},
      {"tap Nowhere", "tap: no such node 'Nowhere'"},
      {"tap Board/Nowhere", "tap: no such node 'Board/Nowhere'"},
      {"tap Display", "tap: Display has no button"},
      {"tap Stuck", "tap: tap ignored: Stuck is not interactable"},
      {"call Board", "call: missing argument (usage: call PATH OPERATION [ARG...])"},
      {"call Board Jump", "call: no component of 'Board' has the command 'Jump'"},
      {"call Display Add 1", "call: no component of 'Display' has the command 'Add' (it has no components)"},
      {"call Both Add 1", "call: 'Add' is ambiguous on 'Both': Tally.Add, Other.Add"},
      {"call Board Tally.Jump", "call: unknown operation \"Jump\" of Tally"},
      {"call Board Nobody.Jump", "call: unknown command \"Nobody.Jump\""},
      {"call Display Tally.Add 1", "call: Display has no Tally (for Tally.Add)"},
      {"call Board Tally.Add many", "call: Tally.Add argument 1: cannot read \"many\" as int"},
      {"call Board Tally.Add", "call: Tally.Add takes 1 argument(s) (int), got 0"},
      {"text Board", "text: 'Board' has no label"},
      {"text Board colour", "text: unknown field \"colour\""},
      {"text Both Tally.display", "text: field \"Tally.display\" of Both is not set"},
      {"text", "text: missing argument (usage: text PATH [FIELD])"},
      {"shown Ghost", "shown: no such node 'Ghost'"},
      {"visible", "visible: missing argument (usage: visible PATH)"},
      {"key bool Flag", "key: 'bool' is not a key kind (int, float or string)"},
      {"key int", "key: missing argument (usage: key int|float|string KEY)"},
      {"set int Count 1.5", "set: '1.5' is not an int"},
      {"set int Count 99999999999", "set: '99999999999' is not an int"},
      {"set float Rate fast", "set: 'fast' is not a float"},
      {"set string Name", "set: missing argument (usage: set int|float|string KEY VALUE)"},
      {"resume", "resume: the game is not paused"},
      {"pause now", "pause: too many arguments (usage: pause)"},
      {"bot", "bot: missing argument (usage: bot SECONDS)"},
      {"text \"Board", "unterminated quote"},
  };
  for (const BadLine& c : cases) {
    SCOPED_TRACE(c.line);
    auto lines = session.lines(std::string("set int Mark 7\n") + c.line + "\nkey int Mark\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string("error: line ") + std::to_string(session.console.lineNumber() - 1) + ": " +
                            c.message);
    EXPECT_EQ(lines[1], "7");  // the line after the bad one still ran
  }
  // The good lines around each case add nothing to the count, so it equals the number of cases.
  EXPECT_EQ(session.console.errorCount(), static_cast<int>(std::size(cases)));
  EXPECT_EQ(session.console.exitStatus(), 1);
}

// Covers each kind of value that can be expected. For shown, "yes" and "1" mean the same, as do
// "no" and "0", and quoted values use the same escapes as the printed text.
TEST_F(SimConsoleTest, ExpectationsThatHoldPrintNothing) {
  ConsoleRun run = session.run(
      "set int Mark 7\n"
      "set float Rate 0.25\n"
      "tap Press\n"
      "expect text Display 5\n"
      "expect text Board Tally.note \"\"\n"  // a field, here the empty text
      "expect text Closed/Inner \"first line\\nsecond\\tline \\\\ end\"\n"
      "expect shown Board yes\n"
      "expect shown Closed no\n"
      "expect shown Shut 1\n"
      "expect visible Shut 0\n"
      "expect scene Loading\n"
      "expect key int Mark 7\n"
      "expect key float Rate 0.25\n"
      "expect key string Missing \"\"\n");
  // The message may call front() because gtest evaluates it only when the assertion fails, and
  // then there is at least one line.
  EXPECT_TRUE(run.lines.empty()) << run.lines.front();
  EXPECT_EQ(run.status, 0);
}

// A failed or unreadable expectation is one error line, and the script stops:
// the line after it does not run, and the exit status is 1.
TEST_F(SimConsoleTest, AFailedExpectationNamesItsLineAndStopsTheScript) {
  // Three groups: values that differ, where both are printed quoted and escaped; queries that fail
  // by themselves, reported under "expect" and the query's name; and expectations that are badly
  // formed.
  const BadLine cases[] = {
      {"expect text Display 1", "expected text Display to be \"1\", got \"0\""},
      {"expect text Display \"0 \"", "expected text Display to be \"0 \", got \"0\""},
      {"expect text Closed/Inner \"first line\"",
       "expected text Closed/Inner to be \"first line\", got \"first line\\nsecond\\tline \\\\ end\""},
      {"expect text Board note x", "expected text Board note to be \"x\", got \"\""},
      {"expect shown Closed yes", "expected shown Closed to be \"1\", got \"0\""},
      {"expect visible Shut yes", "expected visible Shut to be \"1\", got \"0\""},
      {"expect scene Game", "expected scene to be \"Game\", got \"Loading\""},
      {"expect key int Mark 8", "expected key int Mark to be \"8\", got \"7\""},
      {"expect key string Mark 7", "expected key string Mark to be \"7\", got \"\""},
      {"expect text Ghost 1", "expect text: no such node 'Ghost'"},
      {"expect text Board 1", "expect text: 'Board' has no label"},
      {"expect key bool Mark 1", "expect key: 'bool' is not a key kind (int, float or string)"},
      {"expect frames 3 1", "expect: 'frames' prints no value to expect (text, shown, visible, scene or key)"},
      {"expect jump 1", "expect: 'jump' prints no value to expect (text, shown, visible, scene or key)"},
      {"expect text", "expect: missing the expected value (usage: expect text PATH [FIELD] VALUE)"},
      {"expect text Display", "expect: text takes other arguments (usage: expect text PATH [FIELD] VALUE)"},
      {"expect key int 7", "expect: key takes other arguments (usage: expect key int|float|string KEY VALUE)"},
      {"expect scene Loading Game", "expect: scene takes other arguments (usage: expect scene VALUE)"},
      {"expect", "expect: missing argument (usage: expect text|shown|visible|scene|key [ARG...] VALUE)"},
  };
  for (const BadLine& c : cases) {
    SCOPED_TRACE(c.line);
    Console console(session.game, session.out);
    // The stream still holds the output of the case before, which would otherwise be compared as
    // well.
    session.out.str("");
    // Mark is set to 7 before the tested line and to 9 after it, so a value of 7 at the end shows
    // that the script stopped; the last line would also have printed something.
    std::istringstream in(std::string("set int Mark 7\n") + c.line + "\nset int Mark 9\nkey int Mark\n");
    const int status = console.run(in);
    EXPECT_EQ(testing::splitOutput(session.out.str()),
              (std::vector<std::string>{std::string("error: line 2: ") + c.message}));
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(console.expectationFailed());
    EXPECT_EQ(session.game.store().getInt("Mark"), 7);  // the line after it did not run
    // Lines handed over one at a time are refused too: runLine returns false and the store keeps
    // 7.
    EXPECT_FALSE(console.runLine("set int Mark 9"));
    EXPECT_EQ(session.game.store().getInt("Mark"), 7);
  }
}

// The second script goes on after its bad line and prints the key, yet the status stays 1: later
// good lines do not clear an error.
TEST(SimConsoleExit, ExitStatusIsOneAfterAnyBadLineAndZeroOtherwise) {
  SimSession clean;
  EXPECT_EQ(clean.run("set int A 1\nkey int A\n").status, 0);
  SimSession dirty;
  ConsoleRun run = dirty.run("nonsense\nset int A 1\nkey int A\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.lines, (std::vector<std::string>{"error: line 1: unknown command 'nonsense' (help lists them)", "1"}));
}

TEST_F(SimConsoleTest, CommentsAndBlankLinesAreSkippedButCounted) {
  auto lines = session.lines(
      "# a whole-line comment\n"
      "\n"
      "   \t  \n"
      "set string Motto \"a # inside quotes\"   # a trailing comment\n"
      "set string Spaced \"two  words\"\n"
      "set string Empty \"\"\n"
      "key string Motto#no blank needed before a comment\n"
      "key string Spaced\n"
      "key string Empty\n"
      "oops  # the line count includes the lines above\n");
  EXPECT_EQ(lines, (std::vector<std::string>{"a # inside quotes", "two  words", "",
                                             "error: line 10: unknown command 'oops' (help lists them)"}));
}

// Floats print in the shortest form with a two-digit exponent where one is needed: 15000000 as
// 1.5E+07 and 1e-5 as 1E-05. Missing numbers read as 0 and a missing string as an empty line.
TEST_F(SimConsoleTest, KeyPrintsEachKindInItsOwnFormat) {
  auto lines = session.lines(
      "set int Level -12\n"
      "set float Rate 0.1\n"
      "set float Big 15000000\n"
      "set float Tiny 1e-5\n"
      "set string Name \"line\\nbreak\"\n"
      "set int Shared 3\n"
      "set string Shared text\n"
      "key int Level\n"
      "key float Rate\n"
      "key float Big\n"
      "key float Tiny\n"
      "key string Name\n"
      "key int Missing\n"
      "key float Missing\n"
      "key string Missing\n"
      "key int Shared\n"
      "key string Shared\n"
      "key float Shared\n");
  // The last three values come from one name: the int 3 and the string "text" are kept side by
  // side, and the float that was not set reads 0, so the kinds do not overwrite each other.
  EXPECT_EQ(lines, (std::vector<std::string>{"-12", "0.1", "1.5E+07", "1E-05", "line\\nbreak", "0", "0", "", "3",
                                             "text", "0"}));
  // The console turns the typed \n into a real newline when it stores the value and escapes it
  // again when it prints, so the store and the output differ.
  EXPECT_EQ(session.game.store().getString("Name"), "line\nbreak");
}

// Nodes can be named by path or by name alone, and operations and fields bare or with their
// component, as long as just one matches.
TEST_F(SimConsoleTest, TextShownTapAndCallReadAndDriveTheScene) {
  auto lines = session.lines(
      "text Board/Display\n"
      "tap Board/Press\n"
      "tap Press\n"
      "text Display\n"
      "call Board Add 3\n"           // bare operation: the one component that has it
      "call Board Tally.Add 1\n"     // or Component.Operation
      "text Board display\n"         // a label field, bare or qualified
      "call Board Note \"two words\"\n"
      "text Board Tally.note\n"
      "text Closed/Inner\n"
      "shown Board\n"
      "shown Closed\n"
      "shown Inner\n"
      "shown Shut\n"
      "visible Shut\n"
      "visible Board\n"
      "visible Inner\n");
  // Two taps of 5 give 10, and the calls add 3 and 1 for 14. The last seven values are the answers
  // to shown and visible: Inner is neither, since its parent is inactive, and Shut is shown but
  // not visible.
  EXPECT_EQ(lines, (std::vector<std::string>{"0", "10", "14", "two words", "first line\\nsecond\\tline \\\\ end", "1",
                                             "0", "0", "1", "0", "1", "0"}));
  EXPECT_EQ(tally->total, 14);
  EXPECT_EQ(session.console.errorCount(), 0);
}

// A step may be written with or without the plus sign: 90 and 30.5 add up to 120.5 s. The frame
// count stays put, so no game logic runs while the clock moves.
TEST_F(SimConsoleTest, ClockMovesTheLocalTimeWithoutRunningFrames) {
  const auto before = session.game.services().clock.now();
  const auto frames = session.game.framesRun();
  EXPECT_TRUE(session.lines("clock +90\nclock 30.5\n").empty());
  EXPECT_DOUBLE_EQ(state::elapsedSeconds(before, session.game.services().clock.now()), 120.5);
  EXPECT_EQ(session.game.framesRun(), frames);
}

TEST_F(SimConsoleTest, FramesAndSecondsCountFramesOfOneSixtieth) {
  EXPECT_TRUE(session.lines("frames 3\nseconds 0.5\nseconds 0\n").empty());
  // 3 frames, then 0.5 × 60 = 30, then none for zero seconds, which is allowed: 33 in all.
  EXPECT_EQ(session.game.framesRun(), 33u);
}

// While paused, a second pause and anything that would run frames are errors, but the script goes
// on to the resume.
TEST_F(SimConsoleTest, PausedGameRunsNoFramesUntilResumed) {
  auto lines = session.lines("pause\npause\nframes 5\nbot 1\nresume\nframes 5\n");
  EXPECT_EQ(lines, (std::vector<std::string>{"error: line 2: pause: the game is paused already",
                                             "error: line 3: frames: the game is paused (resume first)",
                                             "error: line 4: bot: the game is paused (resume first)"}));
  // Just the frames after the resume were run; the refused 5 were not saved up for later.
  EXPECT_EQ(session.game.framesRun(), 5u);
}

// The bad line after quit would print an error and turn the status to 1, so the empty output and
// the 0 show that it was not read.
TEST_F(SimConsoleTest, QuitEndsTheSessionAndLaterLinesDoNotRun) {
  ConsoleRun run = session.run("set int A 1\nquit\nnonsense\nkey int A\n");
  EXPECT_TRUE(run.lines.empty());
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(session.console.ended());
}

// The script's "time" answers in the same form as "stats" and also starts the count anew, so the
// last line has nothing left to report.
TEST(SimConsoleStats, StatsReportsTheSimulatedTimeSinceTheLastStats) {
  SimSession session;
  auto lines = session.lines("frames 120\nstats\nseconds 2\ntime\nstats\n");
  ASSERT_EQ(lines.size(), 3u);
  // 120 frames at 60 a second are 2 s; the wall time varies from run to run, so the text is
  // checked only in part.
  EXPECT_TRUE(lines[0].starts_with("simulated 2 s in ")) << lines[0];
  EXPECT_TRUE(lines[1].starts_with("simulated 2 s in ")) << lines[1];
  EXPECT_NE(lines[1].find(" s wall: "), std::string::npos);
  EXPECT_TRUE(lines[1].ends_with(" sim-s/s"));
  // With no frames since the last report both times are zero and the rate prints as 0, so this
  // line can be compared whole.
  EXPECT_EQ(lines[2], "simulated 0 s in 0.000 s wall: 0 sim-s/s");
}

TEST(SimConsoleRestart, RestartKeepsTheClockAndStartsAgainFromTheLoadingScene) {
  SimSession session;
  (void)session.lines("frames 10\nclock +3600\n");
  // Taken after the hour was added: the clock must come through the restart unchanged, neither set
  // back nor moved on.
  const auto now = session.game.services().clock.now();
  auto lines = session.lines("restart\n");
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(session.game.services().clock.now(), now);
  // Index 0 is the loading scene, so the reopened game begins where a new one does.
  EXPECT_EQ(session.game.app().scenes().currentIndex(), 0);
}

// The loading scene has no manager, so nothing saves the write before the
// app closes: the reopened app must not see it (restart reads the medium).
TEST(SimConsoleRestart, WritesTheGameNeverSavedAreGoneAfterARestart) {
  SimSession session;
  EXPECT_EQ(session.lines("set int Unsaved 1\nrestart\nkey int Unsaved\n"), (std::vector<std::string>{"0"}));
}

// Two sessions in turn on one save file stand in for two runs of the program.
TEST(SimConsoleSave, SaveFileOutlivesTheProcess) {
  // The process id in the name keeps test runs going at the same time from using the same file.
  const auto file = std::filesystem::temp_directory_path() / ("tuber-sim-test-" + std::to_string(::getpid()) + ".db");
  // A file left by an earlier run that broke off, with the same id, would bring in old keys;
  // removing a file that does not exist is no error.
  std::filesystem::remove(file);
  SimOptions options;
  options.saveFile = file;
  options.fast = true;
  {
    // The inner scope ends the first session, and so closes its game, before the second opens the
    // same file.
    SimSession first(options);
    EXPECT_EQ(first.run("frames 2\nset string Note kept\nset int Count 41\n").status, 0);
  }
  {
    SimSession second(options);
    // Reads both a string and an int, since each kind is stored separately under its key.
    EXPECT_EQ(second.lines("key string Note\nkey int Count\n"), (std::vector<std::string>{"kept", "41"}));
  }
  std::filesystem::remove(file);
  // SQLite may keep these two side files next to a database in write-ahead mode, so they are
  // cleared away along with it.
  std::filesystem::remove(file.string() + "-wal");
  std::filesystem::remove(file.string() + "-shm");
}

}  // namespace
}  // namespace tt::sim
