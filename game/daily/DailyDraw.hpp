#pragma once

#include "game/campaign/LevelSetting.hpp"
#include "game/daily/DailyDate.hpp"

#include <array>
#include <cstdint>
#include <vector>

namespace game {

// One kick of a daily challenge: where the ball stands, whether the wall stands and the keeper's
// level, with the campaign level it was drawn from, whose spot range sets the kick's speed.
struct DailyKick {
    float x = 0.0f;         // m across
    float distance = 16.5f; // m from the goal line
    bool wall = false;
    int keeper = 0;
    LevelSetting level;

    bool operator==(const DailyKick&) const = default;
};

// The five kicks of a date. The campaign's levels, in order, are cut into five slices, easiest
// first; kick k takes a level of slice k, then a spot within that level's distance and across
// ranges (to 0.1 m), its wall and its keeper. Every draw comes from a SplitMix64 generator seeded
// with the date's seed, never from the game's own random stream, so the five are the same for
// everyone on that date and a scene's other draws are not disturbed.
class DailyDraw {
public:
    static constexpr int kKicks = 5;
    using Kicks = std::array<DailyKick, kKicks>;

    // No levels: five penalties from the default level.
    static Kicks draw(const DailyDate& date, const std::vector<LevelSetting>& levels);

private:
    explicit DailyDraw(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // Uniform in [0, 1).
    double unit();
    // Uniform in [0, count); 0 when count < 1.
    int below(int count);

    std::uint64_t state_;
};

} // namespace game
