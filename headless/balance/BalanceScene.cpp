#include "headless/balance/BalanceScene.hpp"

#include "engine/core/SceneManager.hpp"
#include "engine/core/World.hpp"
#include "game/keeper/GoalKeeperLevel.hpp"
#include "game/presentation/SlowMotion.hpp"
#include "scenes/catalog/SceneCatalog.hpp"
#include "scenes/data/SceneOrder.hpp"

namespace scenes {

void openBalanceScene(engine::World& world, int keeperLevel) {
    world.screen().setSize(640, 960);
    SceneCatalog::openNow(world, SceneOrder::kSwipe);
    world.frame(kBalanceFrame);
    game::GoalKeeperLevel::share->setLevel(keeperLevel);
    game::SlowMotion::share->_mode = "Never";
}

} // namespace scenes
