#include "game/keeper/GoalKeeperBodyPart.hpp"

#include "game/keeper/GoalKeeper.hpp"

namespace game {

void GoalKeeperBodyPart::onCollision(const engine::Collision& collision) {
    if (GoalKeeper* owner = keeper.get(); owner && owner->isActiveAndEnabled()) owner->onCollision(collision);
}

} // namespace game
