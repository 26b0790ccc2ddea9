#pragma once

#include "engine/core/WorldService.hpp"

namespace engine {
class World;
}

namespace game {

// What the swipe hint keeps for as long as the program runs, across scenes: whether the player
// has kicked once. Nothing stores it: every launch teaches the swipe again until its first kick.
class SwipeHintMemory : public engine::WorldService {
public:
    explicit SwipeHintMemory(engine::World&) {}

    bool kicked = false;
};

} // namespace game
