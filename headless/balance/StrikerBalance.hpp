#pragma once

#include "headless/balance/KeeperBalance.hpp"

#include <array>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace headless {

// The computer striker's balance report: seeded computer kicks from free-kick spots, played
// headless in the swipe scene against each keeper level, for every curve level and difficulty,
// with the wall down and up; counting goals, saves, misses and wall blocks by the zone each path
// was aimed at. The same seeds give the same paths at every keeper level. Over the whole run it
// also watches that no ball goes through a wall player or the keeper.
class StrikerBalance {
public:
    using Zone = KeeperBalance::Zone;

    struct Settings {
        std::vector<glm::vec2> spots; // ball spots (x, z)
        int shotsPerSpot = 5;         // seeds seed, seed + 1 ... for each spot
        std::vector<float> curveLevels;
        std::vector<float> difficulties;
        std::vector<bool> walls; // wall down, wall up
        unsigned seed = 1;
        int shotsPerSetting() const { return static_cast<int>(spots.size()) * shotsPerSpot; }
    };

    struct Tally {
        int goals = 0;
        int saves = 0;  // kept out after the keeper was touched first
        int misses = 0; // neither: wide, high or off the woodwork
        int blocks = 0; // kept out after a wall player was touched first
        int shots() const { return goals + saves + misses + blocks; }
        void add(const Tally& other);
        bool operator==(const Tally&) const = default;
    };

    struct Row {
        bool wall = false;
        int level = 0;
        float curveLevel = 0.0f;
        float difficulty = 0.0f;
        Tally all;
        std::array<Tally, KeeperBalance::ZoneCount> zones{};
        bool operator==(const Row&) const = default;
    };

    // Whether any ball went through a body: its centre inside a wall player's or a keeper bone's
    // collider anywhere along its path, checked at every physics step.
    struct BodyCheck {
        int shots = 0;
        int throughWall = 0;   // shots whose ball was inside a wall player
        int throughKeeper = 0; // shots whose ball was inside the keeper
        // The nearest the ball's centre came to a wall player's and to the keeper's surface (m).
        float closestWall = 1e9f;
        float closestKeeper = 1e9f;
        std::vector<std::string> faults; // the first few, for the report
        bool operator==(const BodyCheck&) const = default;
    };

    struct Report {
        std::vector<Row> rows; // by wall, then level, curve level, difficulty
        BodyCheck bodies;
        bool operator==(const Report&) const = default;
    };

    static Settings standardSettings();
    // Each level in a world of its own, up to `jobs` at once.
    static Report run(const Settings& settings, const std::vector<int>& levels, int jobs = 1);
};

} // namespace headless
