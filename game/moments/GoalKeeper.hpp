#pragma once

#include "engine/core/Event.hpp"
#include "game/moments/LevelGK.hpp"

namespace game::moments {

// The ball met the keeper while the shot was still open.
struct GoalKeeper {
    inline static engine::Event<> EventBallHitGK{engine::Event<>::HoldingEmptyHandler{}};
};

// A keeper level was applied: its record and its index.
struct GoalKeeperLevel {
    inline static engine::Event<LevelGK, int> EventChangeLevel{engine::Event<LevelGK, int>::HoldingEmptyHandler{}};
};

// Settings of the keeper's sideways movement, for the panels that show them.
struct GoalKeeperHorizontalFly {
    inline static engine::Event<float> EventChangeFlyDistance{engine::Event<float>::HoldingEmptyHandler{}};
    inline static engine::Event<bool> EventChangeIsAIControl{engine::Event<bool>::HoldingEmptyHandler{}};
};

} // namespace game::moments
