#pragma once

#include <filesystem>
#include <string>

namespace app {

// `setpiece run SCENARIO.json [--trace FILE] [--data-dir DIR]`: plays a scenario headless and
// writes its trace; with a data folder its store is that folder's store file, not one in memory.
// Returns the process exit code: 0 after a run, 2 for a scenario that was refused, 1 when the
// files could not be read or written.
int runScenarioCommand(const std::string& scenarioFile, const std::string& traceFile,
                       const std::filesystem::path& dataDir = {});

} // namespace app
