#pragma once

#include <filesystem>
#include <string>

namespace app {

struct RunOptions {
    std::string scenarioFile; // the scenario to play, or empty with replayFile
    std::string replayFile;   // a trace recorded with its commands, to play again
    std::string watchCode;    // a share code: its turn, played again
    bool share = false;       // after the run, the share code of each kick judged, on standard error
    std::string traceFile;    // empty: standard output
    std::filesystem::path dataDir;
    bool recordCommands = false; // a replay records them, so that its trace is the one it plays
};

// `setpiece run SCENARIO.json [--trace FILE] [--data-dir DIR] [--record-commands]` plays a
// scenario headless and writes its trace; with a data folder its store is that folder's store
// file, not one in memory; with --record-commands the trace holds what `setpiece run --replay
// TRACE` needs to play it again, which writes the same trace byte for byte and checks that it
// did. `setpiece run --watch CODE` plays the run a share code holds, up to the end of its turn;
// with --share a run ends by printing each judged kick's code. Returns the process exit code: 0 after a run, 2 for a
// scenario or trace that was refused, 1 when the files could not be read or written or a replay wrote another trace.
int runScenarioCommand(const RunOptions& options);

} // namespace app
