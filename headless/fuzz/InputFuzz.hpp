#pragma once

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>

namespace engine {
class World;
}

namespace headless {

// A seeded storm of player input on a real headless play scene: pointer presses, drags and
// releases on and off the ball and the widgets, swipes from the ball that kick and bend, touch
// counts up to ten fingers, screen sizes from 1×1 to 16384×16384 either way up, pause and resume,
// and widget actions on buttons, toggles and sliders by their objects' names, all through the
// scenario runner's own actions. A scene the input leaves is played on; a screen that is not a play
// scene sends the run back to the one it started in.
//
// Checked as it goes, and the first break ends the run with one line naming the scene, the seed
// and the frame:
// - no placement of any scene object nor any rigid body's velocity is NaN or infinite (each frame);
// - every launched kick is judged exactly once, within kVerdictWithin seconds of game time,
//   unless a new turn, a new scene or another kick of the ball (the computer's shot replaces
//   one in flight) comes first (at each kick, verdict and new turn);
// - every kick launches with the ball's centre in front of the goal line, and every new turn puts
//   the ball on a spot in front of it (at each kick and new turn);
// - after every new turn the clock runs at 1, unless an ended level's panel (the campaign's) or
//   an ad holds it, which is counted under its name (at the end of the frame of the turn);
// - the ball's centre never goes below the ground nor inside a post, the bar or a wall player
//   anywhere along its path between physics steps, nor half the way to the middle of a keeper
//   bone (BodyPassWatch, each step). The keeper's bones are animated and placed once a frame, and
//   at a save its arms close on the ball; the physics carries the ball out of a bone placed over
//   it, but a ball's centre that comes a little inside a bone's surface before the contact pushes
//   it out is counted and its deepest reported, not failed.
// A crash prints the same line (the run's scene, seed and frame) before the process dies.
class InputFuzz {
public:
    // The judge watches a ball for as long as it rolls toward the goal, so the longest verdict is a
    // ball that rebounds off the stands behind the spot and rolls all the way back: 21 s seen.
    static constexpr double kVerdictWithin = 30.0;
    // A share of the way from a bone's surface to its middle: a ball whose centre got this far is
    // more through the bone than touching it. Without the physics carrying the ball out of a bone
    // placed over it, arms closing on a ball at a catch took it up to 0.87 of the way.
    static constexpr float kKeeperOverrun = 0.5f;

    struct Settings {
        std::string scene;
        unsigned seed = 1;
        int frames = 5000;
        // Runs on every scene the run builds, once it is set up: for tests that break the game
        // on purpose to see the break reported.
        std::function<void(engine::World&)> tamper;
        // Where to stream the run's trace, with its settings and a line for every input the
        // driver gives (recorded commands), and its end line: `setpiece run --replay` plays it
        // again. None by default, which keeps the run fast.
        std::ostream* trace = nullptr;
    };

    struct Report {
        int frames = 0; // played, the failing one included
        int kicks = 0;
        int replacedKicks = 0; // kicks in flight that a computer's shot replaced
        int verdicts = 0;
        int newTurns = 0;
        int sceneLoads = 0; // scenes built after the first
        int swipes = 0;
        int presses = 0; // every press of the pointer, swipes included
        int widgetActions = 0;
        int resizes = 0;
        int pauses = 0;
        int touchChanges = 0;
        // New turns after which the clock stayed stopped, by what held it.
        std::map<std::string, int> clockHolds;
        // Stays of the ball's centre inside a keeper bone, shallower than kKeeperOverrun; the
        // deepest (as a share of the way to the bone's middle) and where the first one happened.
        int keeperOverlaps = 0;
        float deepestKeeperOverlap = 0.0f;
        std::string keeperOverlapAt;
        // Error lines the game logged, by text (the first few texts).
        std::map<std::string, int> loggedErrors;
        std::optional<std::string> failure;
    };

    static Report run(const Settings& settings);

    // The one-line prefix of every failure: how to name this run for a replay.
    static std::string runName(const std::string& scene, unsigned seed, int frame);
};

} // namespace headless
