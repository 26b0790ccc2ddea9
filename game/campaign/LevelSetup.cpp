#include "game/campaign/LevelSetup.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/store/StoreService.hpp"
#include "game/campaign/SoccerGameplay.hpp"
#include "game/flow/DemoShoot.hpp"
#include "game/kick/Shoot.hpp"

namespace game {

void LevelSetup::apply() {
    const LevelSetting level = current();
    Shoot& shoot = *Shoot::share;
    // The kick runs from its slowest speed at the first distance to its fastest at the second,
    // and places the ball at minus a value drawn between each pair.
    shoot._distanceMinZ = level.farthest;
    shoot._distanceMaxZ = level.nearest;
    shoot._distanceMinX = -level.right;
    shoot._distanceMaxX = -level.left;
    DemoShoot& turn = *DemoShoot::share;
    turn._isWallKick = level.wall;
    turn.initialGKLevel = level.keeper;
    if (kickVolume) {
        glm::vec3 at = kickVolume->position();
        at.z = -level.nearest + kKickVolumeAhead;
        kickVolume->setPosition(at);
    }
}

LevelSetting LevelSetup::current() const {
    const std::int64_t stored = world().service<engine::StoreService>().store().getInt(SoccerGameplay::kLevelKey);
    const int index = SoccerGameplay::tableIndex(stored, static_cast<int>(levels.size()));
    return index < 0 ? LevelSetting{} : levels[static_cast<std::size_t>(index)];
}

} // namespace game
