#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace game {

// How a swipe names the point of the goal plane the player's keeper dives at: its vector on the
// screen (pixels, y up) read as a step from the keeper's hips, sideways as the view shows it and
// up or down, scaled with the screen's height so a quarter of it is the keeper's full stretch.
// Where the swipe begins does not matter, only its direction and length.
class KeeperSwipe {
public:
    // Metres of the goal plane per pixel of a 960-pixel-high screen.
    static constexpr float kMetresPerPixel = 0.01f;
    static constexpr float kReferenceHeight = 960.0f;
    // A flat swipe dives at hip height.
    static constexpr float kHipHeight = 0.8f;
    // The highest point a dive is aimed at: just over the bar.
    static constexpr float kTopHeight = 2.6f;
    // A swipe is a press released within this many real seconds, having moved this far (pixels of
    // a 960-pixel-high screen); anything slower or shorter is a walk.
    static constexpr float kMaxSeconds = 0.35f;
    static constexpr float kMinLength = 60.0f;
    // The share of the screen's height, from the bottom, in which a swipe may begin.
    static constexpr float kLowerPart = 0.5f;

    // The aimed point for a swipe vector, with the keeper at `keeper`; `plusXIsRight` says which
    // way the shown view turns +x.
    static glm::vec3 aimOf(glm::vec2 swipe, float screenHeight, glm::vec3 keeper, bool plusXIsRight);
    // The swipe vector that aims at `aim`: the inverse of aimOf within its bounds.
    static glm::vec2 swipeToward(glm::vec3 aim, float screenHeight, glm::vec3 keeper, bool plusXIsRight);
    // Whether a press released after `seconds` with vector `swipe` is a swipe.
    static bool isSwipe(glm::vec2 swipe, float seconds, float screenHeight);
};

} // namespace game
