#pragma once

namespace engine {
class Collider;
class World;
} // namespace engine

namespace game {

// What the goal and kick counters share: which passages count, and how a level ends.
struct LevelEnd {
    // The ball entered, and the level has not already ended: once it has, the ball may still
    // be carried through a volume in the frame the player leaves the panel.
    static bool counts(const engine::Collider& entering, bool counterEndedLevel);
    // Logs the line, shows the win or fail panel through the screen controller when the scene
    // has one, and stops the game clock, in that order; the kick in play is then over. At the
    // player's pacing a win holds its panel back for the goal to be seen (SoccerGameplay::
    // winAfterHold), and once won a level ends no more.
    static void end(engine::World& world, bool won);
    // The goals the goal volume has still to count for the level's goal target: 0 once reached,
    // the largest int when the scene has no target to reach.
    static int goalsToWin(const engine::World& world);
};

} // namespace game
