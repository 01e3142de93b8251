// The level checker: every level built with the game's own pipeline at the easiest, neutral and hardest
// difficulty step for each seed, its goods counted on the board, and a win searched for without boosters or
// videos. Work is shared over worker processes; each level is built in a fresh world, as a player meets it.
#pragma once

#include <string>
#include <vector>

namespace larder::levels {

struct CheckOptions {
  std::string tables;
  int seeds = 1;
  int jobs = 0;  // 0: every core
  bool verbose = false;
  std::vector<std::string> only;  // level ids, else every level
  bool show = false;              // print each board as it starts
  bool everyStep = false;         // every difficulty step of the table, else the easiest, neutral and hardest
};

// Prints progress and every bad board to stderr, the totals and each step's and board size's tally to stdout;
// returns the exit code.
int RunCheck(const CheckOptions& options);

}  // namespace larder::levels
