/*
 * Follows the ball from launch to one verdict and raises EventFinishShoot with it. eventShoot()
 * arms the judging; each frame judge() then either finds the ball in the goal box or lets one of
 * three timers run towards a miss. Both outcomes disarm before raising the event. A goal also
 * starts the icon and flash tweens, whose callbacks return to this component, so they are stopped
 * when it is destroyed or a newer goal takes over.
 */
#include "game/judging/GoalDetermine.hpp"

#include "engine/core/World.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/tween/TweenService.hpp"
#include "game/kick/Shoot.hpp"
#include "game/moments/ShootMoments.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <utility>

namespace game {

namespace {
constexpr float kFlashAlpha = 50.0f / 255.0f;
constexpr const char* kTint = "_TintColor";
} // namespace

void GoalDetermine::onSetUp() {
    share = this;
    _prefabGoalSuccess->setActive(false);
}

void GoalDetermine::onStart() {
    _ball = Shoot::share->ballObject();
    moments::Shoot::EventShoot.add<&GoalDetermine::eventShoot>(this);
}

void GoalDetermine::onDestroyed() {
    moments::Shoot::EventShoot.remove<&GoalDetermine::eventShoot>(this);
    // The icon and flash tweens call back into this component.
    auto& tweens = world().service<engine::TweenService>();
    tweens.kill(_iconTween);
    tweens.killAll(sceneObject());
}

void GoalDetermine::eventShoot() {
    _count1 = _count2 = _count3 = 0.0f;
    _goalCheck = true;
    // Both positions start at the ball, so the first frame is not compared with where the last
    // kick ended.
    _posPrev = _posCur = _ball->position();
    _poleArea = Area::None;
}

void GoalDetermine::reset() {
    _goalCheck = false;
    auto& tweens = world().service<engine::TweenService>();
    tweens.kill(_flashTween);
    completeFlashing();
    // A kept icon goes with the turn; one still growing hides itself at its end.
    if (std::exchange(_iconKept, false) && !tweens.isActive(_iconTween)) animationFinished();
}

void GoalDetermine::hitPole(Area poleArea, glm::vec3 contactPoint) {
    // Contacts before launch or after the verdict are ignored; among those during a kick the
    // latest one counts.
    if (!_goalCheck) return;
    _contactPointWithPole = contactPoint;
    _poleArea = poleArea;
}

void GoalDetermine::onFrame() {
    if (_goalCheck) judge();
}

Area GoalDetermine::areaAt(glm::vec3 p) const {
    // Order matters: a point inside several bounds gets the first area listed, so Top wins over
    // the sides and corners.
    const std::pair<const engine::Handle<engine::MeshRenderer>*, Area> areas[] = {
        {&_areaTop, Area::Top},
        {&_areaLeft, Area::Left},
        {&_areaRight, Area::Right},
        {&_areaCornerLeft, Area::CornerLeft},
        {&_areaCornerRight, Area::CornerRight}};
    for (const auto& [renderer, area] : areas)
        if ((*renderer)->bounds().contains(p)) return area;
    return Area::Normal;
}

void GoalDetermine::judge() {
    const float dt = world().time().deltaTime();
    _posPrev = _posCur;
    const glm::vec3 p = _posCur = _ball->position();
    const glm::vec3 velocity = Shoot::share->ballBody()->velocity();
    const float sq = glm::dot(velocity, velocity);

    if (p.z >= _pointDown->position().z) {
        // The test uses the ball's centre, and z grows towards the back of the goal.
        const bool inside = p.z <= _pointBack->position().z && _pointLeft->position().x < p.x &&
                            p.x < _pointRight->position().x && 0.0f < p.y && p.y < _pointUp->position().y;
        if (inside) {
            _count1 = 0.0f;
            _goalCheck = false;
            const bool offPost = _poleArea != Area::None;
            // After a post contact the area is CornerLeft whichever post was touched, and the icon
            // goes to the contact point.
            const Area area = offPost ? Area::CornerLeft : areaAt(p);
            setGoalSuccesIcon(area, offPost ? _contactPointWithPole : p);
            if (!EventFinishShoot.empty()) EventFinishShoot.raise(true, area);
            return;
        }
        // Past the line but outside the box the ball may still bounce in, so the miss waits until
        // this timer passes one second.
        _count1 += dt;
        if (_count1 > 1.0f) miss();
        return;
    }
    // No progress towards the goal since the last frame: the ball rests or is coming back.
    if (p.z <= _posPrev.z) {
        _count2 += dt;
        if (_count2 > 1.0f) miss();
        return;
    }
    _count2 = 0.0f;
    // Half-width of the corridor around x = 0 in which the ball is still live, by squared speed.
    // At speed 3 (9 squared) it is 10, at speed 1 it is 4, and below about 0.55 it is 0.
    _distance = sq < 0.3f ? 0.0f : sq < 2.0f ? 4.0f : 10.0f;
    if (std::abs(p.x) <= _distance) {
        _count3 = 0.0f;
        return;
    }
    // Outside the corridor, drifting farther out or nearly stopping counts towards a miss; moving
    // back inwards clears the timer.
    if (std::abs(p.x) > std::abs(_posPrev.x) || sq < 0.3f) {
        _count3 += dt;
        if (_count3 > 1.0f) miss();
        return;
    }
    _count3 = 0.0f;
}

void GoalDetermine::miss() {
    _goalCheck = false;
    if (!EventFinishShoot.empty()) EventFinishShoot.raise(false, Area::None);
}

void GoalDetermine::setGoalSuccesIcon(Area area, glm::vec3 position) {
    engine::SceneObject& icon = *_prefabGoalSuccess;
    icon.setActive(true);
    _iconShownAt = world().time().realTime();
    icon.setPosition(position);
    _matCenter->setMainTexture(area == Area::None || area == Area::Normal ? _centerNormal : _centerCritical);
    icon.setLocalScale({0.6f, 0.6f, 1.0f});

    // A new goal's presentation replaces what is left of the last one, whose end would
    // otherwise hide this icon early.
    auto& tweens = world().service<engine::TweenService>();
    tweens.kill(_iconTween);
    // This takes the fade and flash tweens, which are started on this component's object; the
    // icon's growth runs on the icon and is killed by its handle.
    tweens.killAll(sceneObject());
    // The growth lasts one second, as long as the two half-second fades together, and its end
    // hides the icon unless it is kept.
    _iconTween = tweens.scale(icon, {0.9f, 0.9f, 1.0f}, 1.0f, {.onComplete = [this] { animationFinished(); }});
    if (auto* renderer = icon.getComponent<engine::MeshRenderer>()) setTintAlpha(*renderer, 0.5f);
    _fadingOut = false;
    _fadeTween = tweens.value(&sceneObject(), 0.5f, 1.0f, 0.5f, [this](float v) { onUpdateColor(v); },
                              {.ease = engine::EaseType::CubicIn, .onComplete = [this] { complete1(); }});
    flashingHighScoreAreas();
}

void GoalDetermine::complete1() {
    if (_iconKept) return; // faded in, it stays at full strength
    _fadingOut = true;
    _fadeTween = world().service<engine::TweenService>().value(
        &sceneObject(), 1.0f, 0.0f, 0.5f, [this](float v) { onUpdateColor(v); }, {.ease = engine::EaseType::CubicOut});
}

void GoalDetermine::keepGoalIcon() {
    _iconKept = true;
    // Only a fade-out has to be undone; a fade-in still running reaches full strength by itself,
    // and complete1() then stops there.
    if (!std::exchange(_fadingOut, false)) return;
    world().service<engine::TweenService>().kill(_fadeTween);
    onUpdateColor(1.0f);
}

bool GoalDetermine::ballOutOfReach() const {
    if (!_goalCheck || !_ball) return false;
    const glm::vec3 p = _ball->position();
    if (p.z < _pointDown->position().z) return false;
    const auto* sphere = _ball->getComponent<engine::SphereCollider>();
    const float ballRadius = sphere ? sphere->radius() : 0.0f;
    // The posts stand just outside the mouth's bounds; the bar is as thick as they are.
    const float post = _poleRight ? std::max(0.0f, _poleRight->position().x - _pointRight->position().x) : 0.0f;
    // With a post at x 3.70, the mouth's edge at 3.65 and a ball radius of 0.11, reach is 0.21, so
    // the ball is out beyond 3.86.
    const float reach = 2.0f * post + ballRadius;
    return p.x < _pointLeft->position().x - reach || p.x > _pointRight->position().x + reach ||
           p.y > _pointUp->position().y + reach || p.z > _pointBack->position().z + ballRadius;
}

void GoalDetermine::onUpdateColor(float value) {
    if (auto* renderer = _prefabGoalSuccess->getComponent<engine::MeshRenderer>()) setTintAlpha(*renderer, value);
}

void GoalDetermine::animationFinished() {
    if (_iconKept) return;
    _prefabGoalSuccess->setActive(false);
}

void GoalDetermine::flashingHighScoreAreas() {
    setEffectsEnabled(true);
    // The tween begins after half a second, so the starting alpha is set here; the effects go off
    // two seconds after the goal.
    setTintAlpha(*_effectTop, kFlashAlpha);
    setTintAlpha(*_effectCornerLeft, kFlashAlpha);
    _flashTween = world().service<engine::TweenService>().value(
        &sceneObject(), kFlashAlpha, 0.0f, 1.5f, [this](float v) { onUpdateFlashing(v); },
        {.delay = 0.5f, .onComplete = [this] { completeFlashing(); }});
}

void GoalDetermine::onUpdateFlashing(float value) {
    setTintAlpha(*_effectTop, value);
    setTintAlpha(*_effectCornerLeft, kFlashAlpha);
}

void GoalDetermine::completeFlashing() {
    setEffectsEnabled(false);
}

void GoalDetermine::setEffectsEnabled(bool enabled) {
    for (auto* effect : {&_effectTop, &_effectLeft, &_effectRight, &_effectCornerLeft, &_effectCornerRight})
        if (*effect) (*effect)->setEnabled(enabled);
}

void GoalDetermine::setTintAlpha(engine::MeshRenderer& renderer, float alpha) {
    const auto material = renderer.material();
    if (!material) return;
    // The tint is read back first so that only its alpha changes.
    glm::vec4 tint = material->color(kTint);
    tint.a = alpha;
    material->setColor(kTint, tint);
}

} // namespace game
