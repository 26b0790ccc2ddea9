#include "game/presentation/SlowMotion.hpp"

#include "engine/core/Pacing.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/RigidBody.hpp"
#include "game/kick/Shoot.hpp"
#include "game/moments/GoalKeeperMoments.hpp"
#include "game/moments/PoleMoments.hpp"
#include "game/moments/ShootMoments.hpp"

#include <cmath>
#include <glm/geometric.hpp>

namespace game {

void SlowMotion::onSetUp() {
    share = this;
    _mode = "Sometimes";
    sceneObject().setPosition(glm::vec3(0.0f));
}

void SlowMotion::onStart() {
    // Never removed: the callback skips the handler once this component is gone.
    moments::Shoot::EventShoot.add<&SlowMotion::onShoot>(this);
    moments::GoalKeeper::EventBallHitGK.add<&SlowMotion::onOutcome>(this);
    moments::Pole::EventBallHitPole.add<&SlowMotion::onOutcome>(this);
}

bool SlowMotion::classic() const {
    return world().service<engine::Pacing>().classic;
}

void SlowMotion::onShoot() {
    _outcomeKnown = false;
    ++_count;
    if (_slowMotionAfterCount == 0) {
        _count = 0;
        _slowMotion = true;
        return;
    }
    if (_mode == "Sometimes") {
        _slowMotion = _count / _slowMotionAfterCount == 1;
    } else {
        _slowMotion = _mode == "Always";
    }
    _count = _count % _slowMotionAfterCount;
}

void SlowMotion::onOutcome() {
    if (classic()) return;
    _outcomeKnown = true;
    // At once: the next step is a tenth of a second of real time away under slow motion.
    if (_slowMotionActive && enabled()) world().time().setTimeScale(1.0f);
}

void SlowMotion::onPhysicsStep() {
    // Normal speed unless this step is slowed; worked out first and set once, so the clock does
    // not flicker through 1 at every slowed step.
    world().time().setTimeScale(stepTimeScale());
}

void SlowMotion::onFrame() {
    // A ball that crossed the line in this frame's steps ends slow motion now, not a step later.
    if (_slowMotionActive && !_outcomeKnown && !classic() && ballOverTheLine()) onOutcome();
}

float SlowMotion::stepTimeScale() {
    if (!_slowMotion) return 1.0f;
    if (!classic()) {
        // Over the line the kick is settled as surely as by a touch.
        if (ballOverTheLine()) _outcomeKnown = true;
        if (_outcomeKnown) return 1.0f;
    }
    // The ball the keeper watches is the kick's own ball.
    const glm::vec3 ball = Shoot::share->ballObject()->position();
    if (!_slowMotionActive) {
        if (glm::distance(ball, sceneObject().position()) >= _slowMotionRange) return 1.0f;
        // Checked again at every step in range: the finger may still bend the ball in.
        if (!classic() && !headingIntoGoal()) return 1.0f;
        _slowMotionTimeCount = 0.0f;
        _slowMotionActive = true;
    }
    if (_slowMotionTimeCount >= _slowMotionTime) return 1.0f;
    // Under slow motion a step of game time takes this much real time.
    _slowMotionTimeCount += world().time().deltaTime() / _slowMotionTimeScale;
    return _slowMotionTimeScale;
}

bool SlowMotion::ballOverTheLine() const {
    return Shoot::share->ballObject()->position().z >= sceneObject().position().z;
}

bool SlowMotion::headingIntoGoal() const {
    const glm::vec3 p = Shoot::share->ballObject()->position() - sceneObject().position();
    const glm::vec3 v = Shoot::share->ballBody()->velocity();
    if (!(v.z > 0.0f)) return false;
    const float t = -p.z / v.z;
    const float g = -world().service<engine::PhysicsWorld>().gravity().y;
    const float x = p.x + v.x * t;
    // A ball that would meet the ground first bounces on toward the goal: only the bar bounds it.
    const float y = p.y + v.y * t - 0.5f * g * t * t;
    return std::abs(x) < _goalHalfWidth && y < _goalHeight;
}

void SlowMotion::reset() {
    _slowMotionActive = false;
    _outcomeKnown = false;
    // A turn that puts the ball in range has no kick in play: slow motion on the resting ball
    // would fire at once. The next kick chooses afresh.
    if (const Shoot* kick = Shoot::share.get();
        kick && glm::distance(kick->ballObject()->position(), sceneObject().position()) < _slowMotionRange)
        _slowMotion = false;
    setEnabled(true);
    world().time().setTimeScale(1.0f);
}

void SlowMotion::pause() {
    _currentTimeScale = world().time().timeScale();
    setEnabled(false);
    world().time().setTimeScale(0.0f);
}

void SlowMotion::unPause() {
    setEnabled(true);
    world().time().setTimeScale(_currentTimeScale);
}

} // namespace game
