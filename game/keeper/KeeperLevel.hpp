#pragma once

#include "game/keeper/KeeperDive.hpp"
#include "game/moments/LevelGK.hpp"

namespace game {

// One row of the keeper's level table: everything a level changes in the keeper.
struct KeeperLevel {
    float responsive = 1.0f;  // announced with the level, for whoever listens
    float walkSpeed = 1.0f;   // a factor on the sideways walk's base speed
    float flyDistance = 1.0f; // how far the body may slide in a dive
    // A factor on the dive clip's length giving the dive window: below 1 the keeper is late.
    float delayFactor = 1.0f;
    // How surely the gloves go to the ball on top of where the dive puts them: a factor on the
    // hands' reach, 0 for a keeper who only throws himself, 1 for one whose hands find the ball.
    float hands = 1.0f;
    KeeperDive dive;
    bool player = false; // the player-controlled keeper's row

    // What a level change announces.
    LevelGK announced() const { return LevelGK(responsive, flyDistance, walkSpeed); }
};

} // namespace game
