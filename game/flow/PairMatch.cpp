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
    _finished = false;
    clearScores();
    RunAfter::removeTasks(sceneObject());
    nextTurn();
}

void PairMatch::nextTurn() {
    if (matchOver()) {
        // The result ends play: the ball is no one's to kick until a restart's first turn.
        _finished = true;
        if (Shoot* ball = Shoot::share.get()) ball->stopKicks();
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
    // A kick still in flight when the result came counts for no one.
    if (_finished) return;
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
