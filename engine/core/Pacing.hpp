#pragma once

#include "engine/core/WorldService.hpp"

namespace engine {

class World;

// Which pacing a world plays at. The game's own is paced for players: ads kept back, moments held
// long enough to be seen, the consent screen waiting for the player. Classic pacing keeps the
// original timings of every moment exactly (slow motion, framing, ad moments, the consent wait,
// the kick limit), for the tests that pin them and for anyone who wants the original feel.
class Pacing : public WorldService {
public:
    explicit Pacing(World&) {}

    bool classic = false;
};

} // namespace engine
