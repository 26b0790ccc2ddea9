/*
 * Converts between swipe vectors and dive points, and tells swipes from slower or shorter presses.
 * Lengths are first brought to the reference screen height, so the same share of any screen means
 * the same distance.
 */
#include "game/flow/KeeperSwipe.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace game {

namespace {

float pixelScale(float screenHeight) {
    // A screen of no height (a window being made) reads as the reference one.
    return screenHeight > 0.0f ? screenHeight / KeeperSwipe::kReferenceHeight : 1.0f;
}

} // namespace

glm::vec3 KeeperSwipe::aimOf(glm::vec2 swipe, float screenHeight, glm::vec3 keeper, bool plusXIsRight) {
    // On a 1920-pixel-high screen a swipe of (200, 100) becomes 1 m across and 0.5 m up, so the
    // aim is 1.3 m high.
    const glm::vec2 metres = swipe / pixelScale(screenHeight) * kMetresPerPixel;
    const float across = plusXIsRight ? metres.x : -metres.x;
    return {keeper.x + across, std::clamp(kHipHeight + metres.y, 0.0f, kTopHeight), keeper.z};
}

glm::vec2 KeeperSwipe::swipeToward(glm::vec3 aim, float screenHeight, glm::vec3 keeper, bool plusXIsRight) {
    const float across = aim.x - keeper.x;
    // Clamped as in aimOf, so an aim above the top comes back as the top height.
    const float up = std::clamp(aim.y, 0.0f, kTopHeight) - kHipHeight;
    const glm::vec2 metres{plusXIsRight ? across : -across, up};
    return metres / kMetresPerPixel * pixelScale(screenHeight);
}

bool KeeperSwipe::isSwipe(glm::vec2 swipe, float seconds, float screenHeight) {
    return seconds <= kMaxSeconds && glm::length(swipe) >= kMinLength * pixelScale(screenHeight);
}

} // namespace game
