#include "app/RunCommand.hpp"

#include "app/OutputPath.hpp"
#include "engine/core/Log.hpp"
#include "headless/scenario/ScenarioSession.hpp"
#include "scenes/data/MessageText.hpp"

#include <fstream>
#include <iostream>

namespace app {

namespace {

int fail(const std::string& message, int code) {
    std::cerr << "setpiece run: " << scenes::MessageText::oneLine(message) << '\n';
    return code;
}

} // namespace

int runScenarioCommand(const std::string& scenarioFile, const std::string& traceFile,
                       const std::filesystem::path& dataDir) {
    auto parsed = scenes::loadScenario(scenarioFile);
    if (auto* error = std::get_if<scenes::ScenarioError>(&parsed))
        return fail(error->message, error->unreadable ? 1 : 2);

    std::ofstream file;
    if (!traceFile.empty()) {
        // Opening the trace empties it: never over what the run reads or keeps.
        if (auto clash = OutputPath::refusal("--trace", traceFile, {{scenarioFile, "the scenario"}}, dataDir))
            return fail(*clash, 2);
        file.open(traceFile);
        if (!file) return fail("cannot write " + traceFile, 1);
    }
    std::ostream& out = traceFile.empty() ? std::cout : file;
    // Log lines belong to the trace; keep them off the terminal.
    engine::Log::setStandardErrorEnabled(false);
    scenes::ScenarioSession session(std::get<scenes::Scenario>(std::move(parsed)), &out);
    session.trace().setKeepLines(false); // streamed: a long run's memory stays flat
    if (!dataDir.empty()) session.useDataFolder(dataDir);
    const auto error = session.prepare();
    // What was logged before the trace began (the store's lines, the first scene's data files)
    // is in the trace too, but said on the terminal as well, as the window says it.
    for (const auto& line : session.earlyLog())
        engine::Log::printToStandardError(line.level, line.text);
    if (error) {
        engine::Log::setStandardErrorEnabled(true);
        return fail(scenarioFile + ": " + *error, 2);
    }
    session.run();
    engine::Log::setStandardErrorEnabled(true);
    // A trace that did not all reach its file (a full disk, a closed pipe) is a failed run.
    out.flush();
    if (file.is_open()) file.close();
    if (!out)
        return fail("cannot write the trace to " + (traceFile.empty() ? std::string("standard output") : traceFile), 1);
    return 0;
}

} // namespace app
