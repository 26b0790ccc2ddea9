#pragma once

#include "app/desktop/GameDriver.hpp"
#include "headless/scenario/ScenarioSession.hpp"

#include <filesystem>
#include <memory>
#include <variant>

namespace app {

// A scenario played in the window: its scene, seed, store and tunables, its script driving the
// input, its fixed frame step whatever the clock says, so that a run draws the same frames every
// time (screenshots, benchmarks). Its store lives in memory, as in a headless run, unless a data
// folder is named.
class ScriptedGame final : public GameDriver {
public:
    // Panels folded behind "Tune" start open unless `panelsOpen` says otherwise: a script may
    // reach their widgets by name. A data folder replaces the run's in-memory store.
    explicit ScriptedGame(headless::Scenario scenario, bool panelsOpen = true,
                          const std::filesystem::path& dataDir = {});
    // The scenario in the file, or why it could not be read or was refused (naming the file).
    static std::variant<std::unique_ptr<ScriptedGame>, headless::ScenarioError>
    fromFile(const std::filesystem::path& file, const std::filesystem::path& dataDir = {});

    // The screen the scenario was written for: the window takes its size.
    glm::ivec2 scenarioScreen() const { return session_.scenario().screen; }

    // A code's turn watched from the menu plays on its own world, drawn in place of the menu's.
    engine::World& world() override {
        headless::ScenarioSession* watched = session_.watching();
        return watched ? watched->world() : session_.world();
    }
    std::optional<std::string> start(glm::ivec2 screen) override;
    bool step(float realSeconds) override;
    bool pausesOnFocusLoss() const override { return false; }

private:
    headless::ScenarioSession session_;
};

} // namespace app
