#include "game/flow/ComputerKick.hpp"

#include "game/shared/RunAfter.hpp"
#include "game/striker/ShootAI.hpp"

namespace game {

void scheduleComputerKick(engine::SceneObject& owner, float after) {
    RunAfter::runAfter(
        owner,
        [] {
            if (ShootAI* striker = ShootAI::shareAI.get()) striker->shoot();
        },
        after);
}

} // namespace game
