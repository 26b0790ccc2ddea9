/*
 * Loops a ghost finger that presses at the ball, swipes toward the goal and curls sideways, while
 * the kick takes swipes, no finger is down and the player still needs teaching. After every frame
 * those conditions are worked out afresh and passed to show(), which advances the loop and places
 * the finger. Kick, rejection and verdict events update the state behind them, and the first goal
 * from a swipe is written to the store that onStart reads.
 */
#include "game/presentation/SwipeHint.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/store/StoreService.hpp"
#include "game/kick/Shoot.hpp"
#include "game/moments/GoalDetermineMoments.hpp"
#include "game/moments/ShootMoments.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Where the ghost's swipe ends: the goal mouth left of the middle and a little up, as the kicker
// sees it, so that the curl to the right bends the ball back inside the post.
constexpr glm::vec3 kSwipeToward{-1.6f, 1.3f, 0.0f};

// Fast first, then slowing: halfway through the time, 0.75 of the way is covered.
float easeOut(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}
float easeInOut(float t) {
    return t * t * (3.0f - 2.0f * t);
}

} // namespace

bool SwipeHint::hasScored(const engine::KeyValueStore& store) {
    return store.getInt(kScoredKey, 0, {0, 1}) != 0;
}

void SwipeHint::onStart() {
    moments::Shoot::EventShoot.add<&SwipeHint::OnShoot>(this);
    moments::Shoot::EventSwipeRejected.add<&SwipeHint::OnSwipeRejected>(this);
    moments::GoalDetermine::EventFinishShoot.add<&SwipeHint::OnVerdict>(this);
    _scored = hasScored(world().service<engine::StoreService>().store());
    // Settles at once whether the hint shows, instead of leaving it as the scene had it until the
    // first frame ends.
    onAfterFrame();
}

void SwipeHint::onDestroyed() {
    moments::Shoot::EventShoot.remove<&SwipeHint::OnShoot>(this);
    moments::Shoot::EventSwipeRejected.remove<&SwipeHint::OnSwipeRejected>(this);
    moments::GoalDetermine::EventFinishShoot.remove<&SwipeHint::OnVerdict>(this);
}

void SwipeHint::OnShoot() {
    // A kick ends the run of rejections, so only failures in a row bring the hint back for a
    // player who has scored.
    _rejectedInARow = 0;
    show(false);
}

void SwipeHint::OnSwipeRejected() {
    ++_rejectedInARow;
}

// Goals from kicks not launched by a swipe teach nothing here and leave the hint on.
void SwipeHint::OnVerdict(bool isGoal, Area) {
    const Shoot* shoot = Shoot::share.get();
    if (!isGoal || _scored || !shoot || !shoot->launchedBySwipe()) return;
    _scored = true;
    world().service<engine::StoreService>().store().setInt(kScoredKey, 1);
}

void SwipeHint::onAfterFrame() {
    const Shoot* shoot = Shoot::share.get();
    const bool taught = _scored && _rejectedInARow < _rejectionsToShow;
    const bool fingerDown = world().input().player().pointer().held || world().input().player().pointer().down;
    show(!taught && shoot && shoot->takesSwipes() && !fingerDown);
}

// Each phase subtracts its length from `t`, so the next one counts from zero; past the curl the
// finger rests at its end.
glm::vec2 SwipeHint::fingerAt(float t, glm::vec2 ball, glm::vec2 top, float screenWidth) const {
    const glm::vec2 curlEnd = top + glm::vec2(_curlAcross * screenWidth, 0.0f);
    if (t < kPressTime) return ball;
    t -= kPressTime;
    if (t < kSwipeTime) return ball + (top - ball) * easeOut(t / kSwipeTime);
    t -= kSwipeTime;
    if (t < kCurlTime) return top + (curlEnd - top) * easeInOut(t / kCurlTime);
    return curlEnd;
}

void SwipeHint::placeFinger(bool shown) {
    engine::SceneObject* finger = _finger.get();
    if (!finger) return;
    const Shoot* shoot = Shoot::share.get();
    const engine::Camera* camera = shoot ? shoot->mainCamera() : nullptr;
    const float lifted = kPressTime + kSwipeTime + kCurlTime + kLiftTime;
    // From the lift until the loop wraps the finger is hidden while the hint itself stays active,
    // so isShown() and fingerShown() can differ.
    if (!shown || !camera || !shoot->ballObject() || _loop >= lifted) {
        finger->setActive(false);
        return;
    }
    const glm::vec3 ballPixel = camera->worldToScreenPoint(shoot->ballObject()->position());
    const glm::vec3 topPixel = camera->worldToScreenPoint(kSwipeToward);
    const engine::Screen& screen = world().screen();
    const glm::vec2 at = fingerAt(_loop, glm::vec2(ballPixel), glm::vec2(topPixel), static_cast<float>(screen.width()));
    finger->setPosition(camera->screenToWorldPoint({at, _fingerDepth}));
    // As many pixels across on any screen, in proportion to its height; smaller as it presses.
    const float height = std::max(static_cast<float>(screen.height()), 1.0f);
    const float pixels = _fingerRadius * height / 960.0f;
    // The view is 2 * depth * tan(fov / 2) metres high at the finger's depth; divided by the
    // screen's height in pixels, that gives one pixel's size.
    const float metresPerPixel =
        2.0f * _fingerDepth * std::tan(0.5f * camera->fieldOfView * 3.14159265f / 180.0f) / height;
    // Shrinks from 1.4 times the size to 1 over the press: 1.2 halfway.
    const float press = _loop < kPressTime ? 1.4f - 0.4f * (_loop / kPressTime) : 1.0f;
    finger->setLocalScale(glm::vec3(2.0f * pixels * metresPerPixel * press));
    finger->setActive(true);
}

bool SwipeHint::isShown() const {
    return _shown;
}

bool SwipeHint::fingerShown() const {
    const engine::SceneObject* finger = _finger.get();
    return finger && finger->activeSelf();
}

// Each call with true while already shown advances the loop by a frame's time, so call it so only
// once a frame.
void SwipeHint::show(bool shown) {
    if (shown && !_shown) {
        _loop = 0.0f;
        if (engine::TrailRenderer* trail = _trail.get()) trail->clear();
    } else if (shown) {
        const float before = _loop;
        // Unscaled time keeps the demonstration at its own pace when the game clock is slowed or
        // stopped.
        _loop = std::fmod(_loop + world().time().unscaledDeltaTime(), kLoopTime);
        // A new loop starts at the ball: no streak back from where the last one ended.
        if (_loop < before)
            if (engine::TrailRenderer* trail = _trail.get()) trail->clear();
    }
    _shown = shown;
    if (engine::SceneObject* hint = _hint.get()) hint->setActive(shown);
    placeFinger(shown);
}

} // namespace game
