#pragma once

#include "engine/core/WorldEvent.hpp"
#include "game/moments/LevelGK.hpp"

namespace game::moments {

// The ball met the keeper while the shot was still open.
struct GoalKeeper {
    inline static engine::WorldEvent<> EventBallHitGK{engine::WorldEvent<>::HoldingEmptyHandler{}};
};

// A keeper level was applied: its record and its index.
struct GoalKeeperLevel {
    inline static engine::WorldEvent<LevelGK, int> EventChangeLevel{
        engine::WorldEvent<LevelGK, int>::HoldingEmptyHandler{}};
};

// Settings of the keeper's sideways movement, for the panels that show them.
struct GoalKeeperHorizontalFly {
    inline static engine::WorldEvent<float> EventChangeFlyDistance{engine::WorldEvent<float>::HoldingEmptyHandler{}};
    inline static engine::WorldEvent<bool> EventChangeIsAIControl{engine::WorldEvent<bool>::HoldingEmptyHandler{}};
};

} // namespace game::moments
