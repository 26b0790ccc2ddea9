#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {
class World;
}

namespace headless {

// The computer's shots against the player in goal: seeded computer kicks from free-kick spots,
// played headless in the "player-keeps" scene at the player's pacing, once against a scripted
// human who swipes a dive a reaction time after each kick toward where the flight seen so far
// will cross (FlightReading: the ball's positions carried on under the pull they show, gravity
// and curl; never the kick's aim), and once against a keeper who does nothing; saves counted per
// computer difficulty.
class HumanKeeperBalance {
public:
    struct Settings {
        std::vector<glm::vec2> spots; // ball spots (x, z)
        int shotsPerSpot = 25;        // seeds seed, seed + 1 ... for each spot
        std::vector<float> difficulties;
        float reaction = 0.3f; // seconds from the kick to the swipe's press
        unsigned seed = 1;
        int shotsPerSetting() const { return static_cast<int>(spots.size()) * shotsPerSpot; }
    };

    struct Tally {
        int goals = 0;
        int saves = 0;  // kept out, the keeper touched
        int misses = 0; // wide, high or off the woodwork, the keeper untouched
        int shots() const { return goals + saves + misses; }
        bool operator==(const Tally&) const = default;
    };

    struct Row {
        float difficulty = 0.0f;
        Tally reacting; // the scripted human's dives
        Tally still;    // the keeper who does nothing
        bool operator==(const Row&) const = default;
    };

    struct Report {
        std::vector<Row> rows; // by difficulty, as given
        bool operator==(const Report&) const = default;
    };

    static Settings standardSettings();
    // Each difficulty and keeper in a world of its own, up to `jobs` at once.
    static Report run(const Settings& settings, int jobs = 1);

    // Opens "player-keeps" in `world` with the player in goal and no kick of its own: the caller
    // kicks. Slow motion off, the wall down.
    static void openScene(engine::World& world);
    // The scripted human's swipe, played as pointer commands over three frames: it reads where
    // the ball is heading now and swipes the dive there. The frames are played here.
    static void swipeToward(engine::World& world, glm::vec3 aim);
};

} // namespace headless
