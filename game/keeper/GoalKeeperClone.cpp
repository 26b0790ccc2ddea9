/*
 * Registers the clone for other components and keeps its sideways reach current for the slide
 * computation.
 */
#include "game/keeper/GoalKeeperClone.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/SceneObject.hpp"

#include <cmath>

namespace game {

void GoalKeeperClone::onSetUp() {
    share = this;
    _cachedTrans = &sceneObject();
}

// Both points must be assigned beforehand; a point at x -0.6 and a clone at 0.2 give 0.8.
void GoalKeeperClone::onPhysicsStep() {
    const float x = _cachedTrans->position().x;
    _nearDistanceLeft = std::abs(_pointLeft->position().x - x);
    _nearDistanceRight = std::abs(_pointRight->position().x - x);
}

engine::Animator* GoalKeeperClone::animator() const {
    return sceneObject().getComponent<engine::Animator>();
}

} // namespace game
