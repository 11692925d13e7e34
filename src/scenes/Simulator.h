#pragma once
// The balance simulator: plays many dungeon runs, each in a child process of its own (the game
// started again with --run-pilot on a copy of the fleet's save folder), a few at a time, and writes
// what they add up to (SimulateReport). A child that crashes, or runs past its time limit and is
// stopped, is reported as such and counts as no win.
#include <string>

struct Options;

namespace Simulator {
// Runs `options.simulate` runs; `self` is the game's own program file. Exit status 0 when every
// run ended in a win or a loss, 1 when some did not, 2 for a set-up failure (no fleet, no folder).
int Run(const Options& options, const std::string& self);
}  // namespace Simulator
