#pragma once

namespace game {

// One keeper difficulty level: how far the body may slide in a dive, how fast the keeper walks
// sideways, and a responsiveness figure handed to whoever listens to level changes.
struct LevelGK {
    LevelGK(float responsive, float flyDistance, float moveSpeed)
        : _responsive(responsive), _moveSpeed(moveSpeed), _flyDistance(flyDistance) {}

    float _responsive;
    float _moveSpeed;
    float _flyDistance;
};

} // namespace game
