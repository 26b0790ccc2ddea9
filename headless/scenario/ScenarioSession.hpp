#pragma once

#include "engine/core/World.hpp"
#include "headless/scenario/GameTrace.hpp"
#include "headless/scenario/Scenario.hpp"
#include "headless/scenario/TraceWriter.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace scenes {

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

    // Builds the scene and checks every name the scenario uses against it. On an error nothing
    // has run and nothing has been traced.
    std::optional<std::string> prepare();

    // One frame, with the script entries of that frame applied first. False once the run is over
    // (all frames played, or the "until" event seen).
    bool step();
    // Plays the remaining frames, then writes the end line.
    void run();
    void writeEnd();

    engine::World& world() { return world_; }
    TraceWriter& trace() { return writer_; }
    int frame() const { return frame_; }
    const Scenario& scenario() const { return scenario_; }

private:
    std::optional<std::string> checkAgainstScene();
    void apply(const nlohmann::json& action);

    Scenario scenario_;
    std::filesystem::path dataFolder_;
    engine::World world_;
    TraceWriter writer_;
    std::unique_ptr<GameTrace> trace_;
    std::size_t nextEntry_ = 0;
    int frame_ = 0;
    int untilSeen_ = 0; // raises of the "until" event in the frames played so far
    bool over_ = false;
};

} // namespace scenes
