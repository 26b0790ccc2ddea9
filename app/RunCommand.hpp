#pragma once

#include <string>

namespace app {

// `setpiece run SCENARIO.json [--trace FILE]`: plays a scenario headless and writes its trace.
// Returns the process exit code: 0 after a run, 2 for a scenario that was refused, 1 when the
// files could not be read or written.
int runScenarioCommand(const std::string& scenarioFile, const std::string& traceFile);

} // namespace app
