#pragma once

#include "app/desktop/GameDriver.hpp"
#include "headless/scenario/ScenarioSession.hpp"

#include <filesystem>
#include <memory>

namespace app {

// Free play: the scene on the real clock, progress kept in the player's store, the tuning panels
// folded behind "Tune" unless `panelsOpen`. It plays as a scenario session that keeps the
// player's input as commands (and writes no trace), so a judged kick offers "Share" and the menu
// plays codes. The world steps at the session's fixed step, as many steps as the real clock has
// run (a few at most a drawn frame), so its code replays the same frames; the renderer draws
// between physics steps, so the fixed step does not show.
class LiveGame final : public GameDriver {
public:
    // Steps a drawn frame makes up at most: no slow-down down to 15 frames a second.
    static constexpr int kMostStepsPerFrame = 4;

    LiveGame(std::string scene, std::filesystem::path dataDir, bool panelsOpen = false);

    // A code's turn watched from the menu plays on its own world, drawn in place of the menu's.
    engine::World& world() override {
        headless::ScenarioSession* watched = session_->watching();
        return watched ? watched->world() : session_->world();
    }
    std::optional<std::string> start(glm::ivec2 screen) override;
    bool step(float realSeconds) override;
    bool pausesOnFocusLoss() const override { return true; }
    void listen(InputMapper& input) override;

    headless::ScenarioSession& session() { return *session_; }

private:
    std::string scene_;
    std::filesystem::path dataDir_;
    bool panelsOpen_;
    // Made again by start(), for the screen the window got.
    std::unique_ptr<headless::ScenarioSession> session_;
    double unplayed_ = 0.0; // real time not yet played as steps
};

} // namespace app
