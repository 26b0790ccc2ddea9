/*
 * Turns its object once a frame toward the target, or toward the point `aim` makes of the target's
 * position; without a target the rotation stays.
 */
#include "game/presentation/SmoothLookAt.hpp"

#include "engine/core/Conventions.hpp"
#include "engine/core/World.hpp"

#include <algorithm>

namespace game {

void SmoothLookAt::onSetUp() {
    _myTransform = &sceneObject();
}

void SmoothLookAt::onAfterFrame() {
    engine::SceneObject* followed = target.get();
    if (!followed) return;
    engine::SceneObject& self = *_myTransform;
    const glm::vec3 at = aim ? aim(followed->position()) : followed->position();
    const glm::quat look = engine::lookRotation(at - self.position());
    if (smooth) {
        // At damping 6 a 0.2 s frame gives 1.2, clamped to 1 so the turn cannot overshoot.
        const float t = std::clamp(world().time().deltaTime() * damping, 0.0f, 1.0f);
        self.setRotation(glm::slerp(self.rotation(), look, t));
    } else {
        self.setRotation(look);
    }
}

} // namespace game
