#include "game/flow/PairMatch.hpp"

#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "game/flow/DemoShoot.hpp"
#include "game/kick/Shoot.hpp"
#include "game/shared/RunAfter.hpp"
#include "game/shared/TurnReset.hpp"

#include <glm/vec2.hpp>
#include <optional>

namespace game {

void PairMatch::restartMatch() {
    _count = 0;
    clearScores();
    RunAfter::removeTasks(sceneObject());
    nextTurn();
}

void PairMatch::nextTurn() {
    if (matchOver()) {
        finishMatch();
        return;
    }
    showPair(pair() + 1);
    resetTurn();
    beginKick(secondKicks());
}

void PairMatch::resetTurn() {
    const Shoot& ball = *Shoot::share;
    // The reset's wall step follows the turn controller's free-kick switch.
    DemoShoot::share->_isWallKick = wallPair();
    world().service<TurnReset>().run(
        secondKicks() ? std::optional(glm::vec2(ball.BallPositionX(), ball.BallPositionZ())) : std::nullopt);
}

void PairMatch::kickFinished(bool isGoal) {
    if (isGoal) scoreGoal(secondKicks());
    ++_count;
    RunAfter::runAfter(
        sceneObject(),
        [self = engine::Handle<PairMatch>(this)] {
            if (self) self->nextTurn();
        },
        kWait);
}

} // namespace game
