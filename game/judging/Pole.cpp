/*
 * Tells the goal judge which post the ball touched and where, then raises the post-hit event.
 */
#include "game/judging/Pole.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collision.hpp"
#include "game/judging/GoalDetermine.hpp"

namespace game {

void Pole::onCollision(const engine::Collision& collision) {
    const engine::SceneObject* other = collision.object.get();
    if (!other || !other->compareTag("Ball")) return;
    // Without contact points, the ball's own position is used.
    GoalDetermine::share->hitPole(_myPole,
                                  collision.contactCount > 0 ? collision.contacts[0].point : other->position());
    EventBallHitPole.raise();
}

} // namespace game
