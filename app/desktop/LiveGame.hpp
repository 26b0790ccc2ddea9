#pragma once

#include "app/desktop/GameDriver.hpp"
#include "engine/core/World.hpp"

#include <filesystem>

namespace app {

// Free play: the scene on the real clock, progress kept in the player's store, the tuning panels
// folded behind "Tune" unless `panelsOpen`.
class LiveGame final : public GameDriver {
public:
    LiveGame(std::string scene, std::filesystem::path dataDir, bool panelsOpen = false);

    engine::World& world() override { return world_; }
    std::optional<std::string> start(glm::ivec2 screen) override;
    bool step(float realSeconds) override;
    bool pausesOnFocusLoss() const override { return true; }

private:
    std::string scene_;
    std::filesystem::path dataDir_;
    bool panelsOpen_;
    engine::World world_;
};

} // namespace app
