#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace headless {

// The keeper's balance report: a fixed grid of scripted swipes (points across the goal mouth,
// low to high, kicked from several ball spots) played headless in the swipe scene against each
// keeper level, counting goals, saves and misses.
class KeeperBalance {
public:
    // Where a shot was aimed, by the goal's scoring areas: the middle third below the top band,
    // the two side thirds below it, the top band and the two top corners.
    enum Zone { Centre, Side, Top, Corner, ZoneCount };

    struct Grid {
        std::vector<glm::vec2> spots; // ball spots (x, z)
        std::vector<float> across;    // x of the aim points
        std::vector<float> heights;   // heights of the aim points
        unsigned seed = 1;
    };

    struct Tally {
        int goals = 0;
        int saves = 0;  // kept out after touching the keeper
        int misses = 0; // neither a goal nor touched: wide, high or off the woodwork
        int shots() const { return goals + saves + misses; }
        bool operator==(const Tally&) const = default;
    };

    // The halves of the goal as the kicker and the scoring areas name them: left is -x. Shots
    // aimed at the middle (x = 0) count in neither.
    enum Half { Left, Right, HalfCount };

    struct Row {
        int level = 0;
        Tally all;
        std::array<Tally, ZoneCount> zones{};
        std::array<Tally, HalfCount> halves{};
        bool operator==(const Row&) const = default;
    };

    static Grid standardGrid();
    static Zone zoneOf(glm::vec2 aimPoint);
    static std::string_view zoneName(Zone zone);
    // The half a shot was aimed at; none for the middle.
    static std::optional<Half> halfOf(glm::vec2 aimPoint);
    static std::string_view halfName(Half half);

    // The levels the computer keeps goal at, 0 to the last of the keeper's level table as the
    // scenes read it (the player's own level is not among them).
    static std::vector<int> computerLevels();

    // One row per level, in the order given; each level in a world of its own, up to `jobs` at once.
    static std::vector<Row> run(const Grid& grid, const std::vector<int>& levels, int jobs = 1);
};

} // namespace headless
