#include "game/flow/PairMatch.hpp"

#include "engine/core/Conventions.hpp"
#include "engine/core/Pacing.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/TextLabel.hpp"
#include "game/flow/DemoShoot.hpp"
#include "game/kick/Shoot.hpp"
#include "game/moments/CameraManagerMoments.hpp"
#include "game/presentation/CameraManager.hpp"
#include "game/presentation/SwitchCamera.hpp"
#include "game/shared/RunAfter.hpp"
#include "game/shared/TurnReset.hpp"

#include <glm/vec2.hpp>
#include <optional>
#include <string>

namespace game {

namespace {

// The settled view: on the middle of the pitch, far enough out for the whole goal, posts and bar,
// to stand in a portrait screen's narrower field, and tilted down past it, so that the goal
// stands in the upper part of the screen, above the result panel.
constexpr glm::vec3 kSettledAt{0.0f, 2.0f, -24.0f};
constexpr glm::vec3 kSettledOn{0.0f, -2.3f, 0.0f};

} // namespace

void PairMatch::onStart() {
    // A reset of the views (a turned screen) while the result is up keeps them on the goal.
    moments::CameraManager::EventReset.add<&PairMatch::settleView>(this);
}

void PairMatch::onDestroyed() {
    moments::CameraManager::EventReset.remove<&PairMatch::settleView>(this);
}

void PairMatch::onFrame() {
    if (_resultDueAt >= 0.0 && world().time().realTime() >= _resultDueAt) revealResult();
}

void PairMatch::restartMatch() {
    _count = 0;
    _finished = false;
    _resultShown = false;
    _lastGoalAt = -1.0;
    _resultDueAt = -1.0;
    clearScores();
    if (panelResult) panelResult->setActive(false);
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
    _lastGoalAt = isGoal ? world().time().realTime() : -1.0;
    ++_count;
    RunAfter::runAfter(
        sceneObject(),
        [self = engine::Handle<PairMatch>(this)] {
            if (self) self->nextTurn();
        },
        kWait);
}

void PairMatch::showResult(int firstSideGoals, int secondSideGoals) {
    if (textResultScore)
        textResultScore->setText(std::to_string(firstSideGoals) + " : " + std::to_string(secondSideGoals));
    const bool classic = world().service<engine::Pacing>().classic;
    const double due = _lastGoalAt < 0.0 || classic ? 0.0 : _lastGoalAt + kGoalBannerHold;
    if (world().time().realTime() >= due) {
        revealResult();
        return;
    }
    _resultDueAt = due;
}

void PairMatch::revealResult() {
    _resultDueAt = -1.0;
    _resultShown = true;
    if (panelResult) panelResult->setActive(true);
    if (Shoot* ball = Shoot::share.get()) ball->settleBall();
    // The reset stops the camera's kick move and its turn toward the ball; the settled view
    // follows it.
    if (CameraManager* cameras = CameraManager::share.get())
        cameras->reset();
    else
        settleView();
}

void PairMatch::settleView() {
    if (!_resultShown) return;
    if (SwitchCamera* views = SwitchCamera::share.get()) views->IsFront(true);
    CameraManager* cameras = CameraManager::share.get();
    engine::SceneObject* main = cameras ? cameras->_cameraMain.get() : nullptr;
    if (!main) return;
    main->setPosition(kSettledAt);
    main->setRotation(engine::lookRotation(kSettledOn - kSettledAt));
}

} // namespace game
