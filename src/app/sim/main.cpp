// tuber-sim: the whole game headless, driven by a console script or a terminal.

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <exception>
#include <fstream>
#include <iostream>
#include <string>

#include "app/sim/Balance.h"
#include "app/sim/Console.h"
#include "app/sim/SimGame.h"

// Turns the command line into SimOptions, then takes one of two paths over a single SimGame. A
// balance level above zero has the bot play and prints a table, without reading a script;
// otherwise a Console runs lines from the script file or from stdin. The script is opened before
// the game is built, so an unreadable one ends the run before a store is opened. Status 0 means
// success, 1 a missed target or a failed console line, and 2 a run stopped by an unreadable script
// or an exception.
int main(int argc, char** argv) {
  tt::sim::SimOptions options;
  std::string saveFile;
  std::string script = "-";
  // Starts from the options' own default, so the help text shows that folder and leaving out
  // --data keeps it.
  std::string dataDir = options.dataDir.string();

  CLI::App app{"Runs Tuber Tycoon headless: console commands one a line, from a script or stdin."};
  app.add_option("--save", saveFile, "SQLite save file (created when missing); in memory without it");
  app.add_option("--seed", options.seed, "seed of the game's random draws")->capture_default_str();
  app.add_option("--lang", options.language, "system language of the device")
      ->check(CLI::IsMember({"en", "ru"}))
      ->capture_default_str();
  app.add_option("--script", script, "script file, or - for the console on stdin")->capture_default_str();
  app.add_option("--data", dataDir, "content folder")->capture_default_str();
  app.add_flag("--fast", options.fast, "start in the game scene, skipping the loading scene");
  app.add_flag("--verbose", options.verbose, "echo the game's log to stderr");
  int balanceLevel = 0;
  app.add_option("--balance", balanceLevel,
                 "play a new game with the bot and the player model until this level, print the balance table "
                 "(exit 1 when a target is missed)");
  bool noOffers = false;
  app.add_flag("--no-offers", noOffers, "with --balance: the bot leaves the shop, the calls and the videos alone");
  bool newcomer = false;
  app.add_flag("--newcomer", newcomer,
               "with --balance: the newcomer's model and targets (taps a producer picture three times a second, "
               "reads each guide note for 3 s, buys x1 until the guide shows the buying modes, no shop or videos; "
               "first mission, first chest and first rank-up within 2, 3 and 15 minutes of play)");
  // The macro returns from main itself on a parse error or a help request, so the code below sees
  // only accepted values.
  CLI11_PARSE(app, argc, argv);

  // An empty name leaves the optional unset, which is how SimGame knows to keep the store in
  // memory.
  if (!saveFile.empty()) options.saveFile = saveFile;
  options.dataDir = dataDir;

  if (balanceLevel > 0) {
    try {
      // Has to be set before the game is built, because the SimGame constructor already boots and
      // picks the starting scene.
      options.fast = true;
      tt::sim::SimGame game(options);
      tt::sim::PlayerModel model = newcomer ? tt::sim::PlayerModel::Newcomer() : tt::sim::PlayerModel{};
      // Applied after the model is chosen, so --no-offers works with either model.
      if (noOffers) model.habits.offers = false;
      const tt::sim::BalanceTargets targets =
          newcomer ? tt::sim::BalanceTargets::Newcomer() : tt::sim::BalanceTargets{};
      const tt::sim::BalanceResult result = tt::sim::runBalance(game, balanceLevel, model, targets);
      return tt::sim::printBalance(std::cout, result, model, targets, balanceLevel) ? 0 : 1;
    } catch (const std::exception& error) {
      std::cerr << "tuber-sim: " << error.what() << '\n';
      return 2;
    }
  }

  std::ifstream file;
  // The pointer may refer to the file stream, which is therefore declared outside the branch and
  // lives until the console is done.
  std::istream* in = &std::cin;
  if (script != "-") {
    file.open(script);
    if (!file) {
      std::cerr << "tuber-sim: cannot read the script " << script << '\n';
      return 2;
    }
    in = &file;
  }

  try {
    tt::sim::SimGame game(options);
    // The console keeps a reference to the game, so the game is declared first and destroyed last.
    tt::sim::Console console(game, std::cout);
    // The prompt appears only for a person at a terminal; piped input and script files leave the
    // output free of it.
    const bool prompt = in == &std::cin && isatty(STDIN_FILENO);
    return console.run(*in, prompt);
  } catch (const std::exception& error) {
    std::cerr << "tuber-sim: " << error.what() << '\n';
    return 2;
  }
}
