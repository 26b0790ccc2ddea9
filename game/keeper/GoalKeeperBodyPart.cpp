/*
 * Relays bone contacts to the keeper, then has him correct the ball's velocity if the ball was
 * hit.
 */
#include "game/keeper/GoalKeeperBodyPart.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collision.hpp"
#include "game/keeper/GoalKeeper.hpp"

namespace game {

void GoalKeeperBodyPart::onCollision(const engine::Collision& collision) {
    GoalKeeper* owner = keeper.get();
    // A disabled keeper, as during a replay, neither hears of contacts nor alters the ball.
    if (!owner || !owner->isActiveAndEnabled()) return;
    owner->onCollision(collision);
    const engine::SceneObject* other = collision.object.get();
    if (!other || !other->compareTag("Ball")) return;
    if (blocks) {
        owner->keepOut();
    } else {
        owner->deflect();
    }
}

} // namespace game
