#pragma once

namespace game {

// One level of the campaign: the goal target and kick limit, where the ball is placed (a range
// of distances from the goal line and of sideways positions), whether the wall stands and the
// keeper's level.
struct LevelSetting {
    int goals = 1;
    int kicks = 2;
    float nearest = 16.5f; // m from the goal line
    float farthest = 16.5f;
    float left = 0.0f; // x of the ball spots
    float right = 0.0f;
    bool wall = false;
    int keeper = 0;

    bool operator==(const LevelSetting&) const = default;
};

} // namespace game
