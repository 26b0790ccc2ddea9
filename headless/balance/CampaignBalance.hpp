#pragma once

#include "scenes/data/LevelTable.hpp"

#include <string>
#include <variant>
#include <vector>

namespace headless {

// The campaign's balance report: every level of "config/levels" played again and again in the
// real campaign scene by a scripted kicker of fixed skill, counting the levels won.
class CampaignBalance {
public:
    // The kicker picks a point of the goal mouth at random (its own seeded draws, the same
    // sequence for every level) and misses it by a normally distributed error on each axis.
    struct Settings {
        int attempts = 160; // plays of each level
        unsigned seed = 1;
        float aimError = 0.7f; // m, standard deviation across and in height
        float aimWidth = 2.9f; // aim points lie within ±aimWidth across...
        float aimLow = 0.3f;   // ...and between these heights
        float aimHigh = 2.1f;
    };

    struct Row {
        int level = 0; // the stored "level"
        scenes::Level setting;
        int attempts = 0;
        int wins = 0;
        int shots = 0;  // kicks taken over all attempts
        int scored = 0; // of them, goals
        // Plays in which the kick volume's count and the kicks launched differed after a kick
        // (should stay 0).
        int miscounted = 0;
        // Plays given up on a kick that had neither a next turn nor the level's end within a
        // minute of game time (should stay 0).
        int stalled = 0;
    };

    static Settings standardSettings();
    // One row per level of the table, from the first; or why the table cannot be read. Up to
    // `jobs` plays at once, each in a world of its own.
    static std::variant<std::vector<Row>, std::string> run(const Settings& settings, int jobs = 1);
    // The same for these levels in place of the table's, each played as the stored "level" of its
    // place in the list.
    static std::vector<Row> run(const Settings& settings, const std::vector<scenes::Level>& levels, int jobs = 1);
};

} // namespace headless
