#include "app/RunCommand.hpp"

#include "engine/core/Log.hpp"
#include "headless/scenario/ScenarioSession.hpp"

#include <fstream>
#include <iostream>

namespace app {

int runScenarioCommand(const std::string& scenarioFile, const std::string& traceFile) {
    auto parsed = scenes::loadScenario(scenarioFile);
    if (auto* error = std::get_if<scenes::ScenarioError>(&parsed)) {
        std::cerr << "setpiece run: " << error->message << '\n';
        return error->unreadable ? 1 : 2;
    }

    std::ofstream file;
    if (!traceFile.empty()) {
        file.open(traceFile);
        if (!file) {
            std::cerr << "setpiece run: cannot write " << traceFile << '\n';
            return 1;
        }
    }
    // Log lines belong to the trace; keep them off the terminal.
    engine::Log::setStandardErrorEnabled(false);
    scenes::ScenarioSession session(std::get<scenes::Scenario>(std::move(parsed)),
                                    traceFile.empty() ? &std::cout : &file);
    if (auto error = session.prepare()) {
        engine::Log::setStandardErrorEnabled(true);
        std::cerr << "setpiece run: " << scenarioFile << ": " << *error << '\n';
        return 2;
    }
    session.run();
    return 0;
}

} // namespace app
