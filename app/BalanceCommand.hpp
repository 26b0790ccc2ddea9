#pragma once

#include <string>

namespace app {

// `setpiece balance [--out FILE]`: plays the keeper's balance grid headless against every keeper
// level from 0 to 12 and prints goals, saves and misses per level, with the saves by zone of the
// goal. With an output file the table is also written there: JSON for a ".json" name, CSV
// otherwise. Returns 0 after a run and 1 when the table cannot be written completely, to the file
// or to standard output.
int runBalanceCommand(const std::string& outFile);

} // namespace app
