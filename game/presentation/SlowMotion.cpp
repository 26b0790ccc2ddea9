#include "game/presentation/SlowMotion.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "game/kick/Shoot.hpp"
#include "game/moments/ShootMoments.hpp"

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
}

void SlowMotion::onShoot() {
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

void SlowMotion::onPhysicsStep() {
    // Normal speed unless this step is slowed; worked out first and set once, so the clock does
    // not flicker through 1 at every slowed step.
    world().time().setTimeScale(stepTimeScale());
}

float SlowMotion::stepTimeScale() {
    if (!_slowMotion) return 1.0f;
    if (!_slowMotionActive) {
        // The ball the keeper watches is the kick's own ball.
        const glm::vec3 ball = Shoot::share->ballObject()->position();
        if (glm::distance(ball, sceneObject().position()) >= _slowMotionRange) return 1.0f;
        _slowMotionTimeCount = 0.0f;
        _slowMotionActive = true;
    }
    if (_slowMotionTimeCount >= _slowMotionTime) return 1.0f;
    // Under slow motion a step of game time takes this much real time.
    _slowMotionTimeCount += world().time().deltaTime() / _slowMotionTimeScale;
    return _slowMotionTimeScale;
}

void SlowMotion::reset() {
    _slowMotionActive = false;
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
