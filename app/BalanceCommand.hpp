#pragma once

#include <optional>
#include <string>

namespace app {

// `setpiece balance [--striker | --campaign] [--out FILE]` or `setpiece balance --plot FILE.svg`: plays the keeper's
// balance grid headless against every keeper level from 0 to 12 and prints goals, saves and misses per level, with the
// saves by zone of the goal; with `striker`, the computer striker's balance instead: seeded computer kicks by keeper
// level, curve level and difficulty, with the wall down and up, their goals, saves, misses and wall blocks by zone, and
// whether any ball went through a body. With an output file the table is also written there: JSON for a ".json" name,
// CSV otherwise. Returns 0 after a run and 1 when the table cannot be written completely, to the file or to standard
// output. With `campaign` (`--campaign`), the campaign's balance instead: every level of its table played many times by
// a seeded scripted kicker of fixed skill, with the win rate per level and whether it falls from each level to the
// next; then 2 when the level table is refused. With a plot file (`--plot`), the keeper's and the campaign's reports
// both: their tables printed and their charts written to the file as one SVG document. `--jobs N` plays on N threads
// (each play or keeper level in a world of its own), by default on as many as the process has cores; the output is the
// same byte for byte whatever N. With `humanKeeper` (`--human-keeper`), the computer's kicks against the player in
// goal instead: per computer difficulty, the saves of a scripted human who swipes a dive 0.3 s after each kick toward
// where the ball is heading, and of a keeper who does nothing.
struct BalanceOptions {
    std::string outFile;
    std::string plotFile;
    bool striker = false;
    bool campaign = false;
    bool humanKeeper = false;
    int humanKeeperShotsPerSpot = 25; // the human-keeper report's seeds per spot (tests play fewer)
    std::optional<int> jobs;          // none: the cores available
};
int runBalanceCommand(const BalanceOptions& options);

} // namespace app
