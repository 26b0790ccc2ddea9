#include "app/RunCommand.hpp"

#include "app/OutputPath.hpp"
#include "app/ReplayCheck.hpp"
#include "engine/core/Log.hpp"
#include "headless/scenario/ScenarioSession.hpp"
#include "headless/scenario/ShareCode.hpp"
#include "headless/scenario/TraceReplay.hpp"
#include "scenes/data/MessageText.hpp"

#include <fstream>
#include <iostream>
#include <memory>

namespace app {

namespace {

int fail(const std::string& message, int code) {
    std::cerr << "setpiece run: " << scenes::MessageText::oneLine(message) << '\n';
    return code;
}

} // namespace

int runScenarioCommand(const RunOptions& options) {
    const bool replay = !options.replayFile.empty();
    const bool watch = !options.watchCode.empty();
    // A run on a store file starts from what the file holds and logs its opening: its trace
    // cannot say all of that, so it could not be played again from it.
    if ((replay || options.recordCommands) && !options.dataDir.empty())
        return fail(std::string(replay ? "--replay" : "--record-commands") +
                        " plays on a store in memory: give no --data-dir",
                    2);
    if (watch && !options.dataDir.empty()) return fail("--watch plays on a store in memory: give no --data-dir", 2);
    const std::string input = watch    ? std::string("the share code")
                              : replay ? options.replayFile
                                       : options.scenarioFile;
    std::variant<headless::Scenario, headless::ScenarioError> parsed;
    if (watch) {
        auto decoded = headless::ShareCode::decode(options.watchCode);
        if (auto* refused = std::get_if<std::string>(&decoded)) return fail(*refused, 2);
        parsed = std::move(std::get<headless::ShareCode::Turn>(decoded).scenario);
    } else {
        parsed = replay ? headless::TraceReplay::load(input) : headless::loadScenario(input);
    }
    if (auto* error = std::get_if<headless::ScenarioError>(&parsed))
        return fail(error->message, error->unreadable ? 1 : 2);

    std::ofstream file;
    const std::string& traceFile = options.traceFile;
    if (!traceFile.empty()) {
        // Opening the trace empties it: never over what the run reads or keeps.
        if (auto clash = OutputPath::refusal(
                "--trace", traceFile, {{input, replay ? "the trace to replay" : "the scenario"}}, options.dataDir))
            return fail(*clash, 2);
        file.open(traceFile);
        if (!file) return fail("cannot write " + traceFile, 1);
    }
    std::ostream& destination = traceFile.empty() ? std::cout : file;
    // A replay's trace goes on to its destination and is compared, line by line, with the one replayed.
    std::unique_ptr<ReplayCheck> check;
    std::unique_ptr<std::ostream> checked;
    if (replay) {
        check = std::make_unique<ReplayCheck>(*destination.rdbuf(), options.replayFile);
        checked = std::make_unique<std::ostream>(check.get());
    }
    std::ostream& out = checked ? *checked : destination;
    // Log lines belong to the trace; keep them off the terminal.
    engine::Log::setStandardErrorEnabled(false);
    headless::ScenarioSession session(std::get<headless::Scenario>(std::move(parsed)), &out);
    session.trace().setKeepLines(false); // streamed: a long run's memory stays flat
    session.recordCommands(replay || options.recordCommands);
    if (!options.dataDir.empty()) session.useDataFolder(options.dataDir);
    const auto error = session.prepare();
    // What was logged before the trace began (the store's lines, the first scene's data files)
    // is in the trace too, but said on the terminal as well, as the window says it.
    for (const auto& line : session.earlyLog())
        engine::Log::printToStandardError(line.level, line.text);
    if (error) {
        engine::Log::setStandardErrorEnabled(true);
        return fail(input + ": " + *error, 2);
    }
    session.run();
    engine::Log::setStandardErrorEnabled(true);
    // A trace that did not all reach its file (a full disk, a closed pipe) is a failed run.
    out.flush();
    destination.flush();
    if (file.is_open()) file.close();
    if (!out || !destination)
        return fail("cannot write the trace to " + (traceFile.empty() ? std::string("standard output") : traceFile), 1);
    if (check) {
        if (auto difference = check->difference()) return fail(*difference, 1);
    }
    if (options.share) {
        for (const auto& turn : session.judgedTurns()) {
            std::string why;
            const auto code = session.shareCode(turn, &why);
            std::cerr << "setpiece run: share code of the kick judged at frame " << turn.lastFrame << ": "
                      << (code ? *code : "none, " + why) << '\n';
        }
    }
    return 0;
}

} // namespace app
