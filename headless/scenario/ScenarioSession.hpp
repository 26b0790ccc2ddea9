#pragma once

#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "headless/scenario/Command.hpp"
#include "headless/scenario/GameTrace.hpp"
#include "headless/scenario/Scenario.hpp"
#include "headless/scenario/TraceWriter.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace headless {

// Runs a scenario headless: builds its scene, applies its seed, screen, store and tunables,
// plays its script frame by frame and traces what happens. Tests drive it frame by frame; the
// command line runs it to the end.
class ScenarioSession {
public:
    explicit ScenarioSession(Scenario scenario, std::ostream* traceOut = nullptr);
    ~ScenarioSession();

    // Keeps the run's store in this folder's store file instead of in memory, so that runs one
    // after another share it as launches of the game do. Only a folder named here is ever used.
    void useDataFolder(std::filesystem::path folder) { dataFolder_ = std::move(folder); }
    // Records in the trace what a replay needs: its first line ("scenario") holds the scenario's
    // settings, and a "command" line comes as each command is applied, just before what it does.
    // Set before prepare().
    void recordCommands(bool record) { recordCommands_ = record; }

    // Builds the scene and checks every name the scenario uses against it. On an error nothing
    // has run and nothing has been traced. What is logged before the trace begins (the store's
    // lines, the first scene's data files) is written first into the trace, as log lines of frame
    // 0, and kept in earlyLog(); the lines of a store that cannot be opened go into the error.
    std::optional<std::string> prepare();
    const std::vector<engine::LogCapture::Line>& earlyLog() const { return earlyLog_; }

    // One frame, with the script entries of that frame applied first. False once the run is over
    // (all frames played, or the "until" event seen).
    bool step();
    // Applies a command now, so that it takes effect in the next step as that frame's entries do
    // (its own frame is not looked at: it belongs to the next step's). For drivers that choose
    // their input as the run goes; a widget it names that is not shown is skipped with a warning.
    void act(const Command& command);
    // Plays the remaining frames, then writes the end line.
    void run();
    void writeEnd();

    // A kick's turn, judged: from the frame its turn began (the new turn before the kick, the
    // scene's start, or frame 0) to the frame of its verdict.
    struct JudgedTurn {
        int firstFrame = 0;
        int lastFrame = 0;
    };
    const std::vector<JudgedTurn>& judgedTurns() const { return judged_; }
    // The share code of a judged turn: this run's settings and the commands applied up to its
    // verdict. Empty, with `why`, for a run a code cannot carry (a store file holding a value no
    // scenario store takes).
    std::optional<std::string> shareCode(const JudgedTurn& turn, std::string* why = nullptr) const;

    // A share code's turn being played in place of this run (the menu's "Watch a code"), on a
    // world of its own, its trace written where this run's goes; this run stands still meanwhile,
    // and goes on once that turn has played to its end.
    ScenarioSession* watching() { return watching_.get(); }

    engine::World& world() { return world_; }
    TraceWriter& trace() { return writer_; }
    int frame() const { return frame_; }
    const Scenario& scenario() const { return scenario_; }

private:
    std::optional<std::string> checkAgainstScene();
    void apply(const Command& command);
    void followTurns(std::string_view event);
    std::optional<std::string> shareSettings();
    std::optional<std::string> startWatching(const std::string& code);

    Scenario scenario_;
    std::ostream* traceOut_;
    std::unique_ptr<ScenarioSession> watching_;
    std::filesystem::path dataFolder_;
    engine::World world_;
    TraceWriter writer_;
    std::unique_ptr<GameTrace> trace_;
    std::vector<engine::LogCapture::Line> earlyLog_;
    std::size_t nextEntry_ = 0;
    int frame_ = 0;
    int untilSeen_ = 0; // raises of the "until" event in the frames played so far
    bool over_ = false;
    bool recordCommands_ = false;
    // What a share code needs: the settings the run started from, every command as applied (at
    // the frame it was applied in), and the turns of its judged kicks.
    Scenario shared_;
    std::optional<std::string> unshareable_;
    std::vector<Command> applied_;
    static constexpr std::size_t kJudgedTurnsReserved = 4096;
    std::vector<JudgedTurn> judged_;
    int turnStart_ = 0;
    std::optional<int> kickTurnStart_; // a kick in flight: where its turn began
};

} // namespace headless
