/*
 * Sets up the swipe scene for a measured run, and turns a planned swipe into three pointer
 * commands with a frame run after the press and after the move.
 */
#include "headless/balance/BalanceScene.hpp"

#include "engine/core/SceneManager.hpp"
#include "engine/core/World.hpp"
#include "game/keeper/GoalKeeperLevel.hpp"
#include "game/kick/SwipePlan.hpp"
#include "game/presentation/SlowMotion.hpp"
#include "headless/scenario/CommandPlayer.hpp"
#include "scenes/catalog/SceneCatalog.hpp"
#include "scenes/data/SceneOrder.hpp"

namespace headless {

void openBalanceScene(engine::World& world, int keeperLevel) {
    world.screen().setSize(640, 960);
    scenes::SceneCatalog::openNow(world, scenes::SceneOrder::kSwipe);
    world.frame(kBalanceFrame);
    // The panels write their own level at the end of the frame above, so a level set any earlier
    // would be overwritten.
    game::GoalKeeperLevel::share->setLevel(keeperLevel);
    game::SlowMotion::share->_mode = "Never";
}

void playSwipe(engine::World& world, const game::SwipePlan& swipe) {
    using Phase = command::Pointer::Phase;
    const CommandPlayer player(world);
    player.apply(command::Pointer{0, Phase::Down, swipe.press});
    world.frame(kBalanceFrame);
    player.apply(command::Pointer{1, Phase::Move, swipe.release});
    world.frame(kBalanceFrame);
    player.apply(command::Pointer{2, Phase::Up, std::nullopt});
}

} // namespace headless
