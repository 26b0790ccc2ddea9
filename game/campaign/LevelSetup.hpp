#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "game/campaign/LevelSetting.hpp"

#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

// Makes the play scene the stored level's: when it is set up, after the ball's kick, it gives
// the kick the level's spot range, the turn controller its wall switch and the keeper's starting
// level, and stands the kick volume just ahead of the nearest spot, so that every kick crosses
// it at once, before any wall or keeper.
class LevelSetup : public engine::Component {
public:
    static constexpr float kKickVolumeAhead = 1.0f; // m

    std::vector<LevelSetting> levels;
    engine::Handle<engine::SceneObject> kickVolume;

    void onSetUp() override { apply(); }
    // Gives the scene the current level's setting; again after `levels` changed, before the
    // scene starts.
    void apply();

    // The level the stored "level" plays (see SoccerGameplay::tableIndex); a default one
    // without levels.
    LevelSetting current() const;
};

} // namespace game
