#include "game/kick/EventTouch.hpp"

#include "engine/core/Input.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"

#include <cmath>
#include <glm/geometric.hpp>

namespace game {

EventTouch& EventTouch::share(engine::World& world) {
    EventTouch* shared = _instance.get(world.context());
    // An object marked for destruction still resolves until the frame ends: it is gone already.
    if (!shared || shared->sceneObject().isDestroyed()) {
        shared = &world.createObject("EventTouchSingleTon").addComponent<EventTouch>();
        _instance.set(world.context(), shared);
    }
    return *shared;
}

void EventTouch::onFrame() {
    engine::Input& input = world().input();
    if (input.touchCount() >= 2) {
        _isMultiTouchBegan = true;
        eventTouchMultiTouchBegan(*this);
        return;
    }
    const glm::vec3 at = input.pointerPosition();
    const float now = static_cast<float>(world().time().time());
    if (_isMultiTouchBegan) {
        eventTouchMultiTouchEnded(*this);
        _currentPos = at;
        _currentTime = now;
        _isMultiTouchBegan = false;
        _deltaTime = 0.0f;
        _phase = Phase::Began;
        _deltaPos = glm::vec3(0.0f);
        _isMoved = false;
        return;
    }
    // Each press and release of the frame gets its phase, in order: a tap within one frame is
    // announced as Began and then Ended, never folded into one of them.
    const auto edges = input.pointerEdges();
    for (const engine::PointerEdge& edge : edges) {
        if (edge.kind == engine::PointerEdge::Kind::Press) {
            press(edge.position, now);
        } else {
            release(edge.position);
        }
    }
    if (!edges.empty()) return;
    if (input.pointerHeld()) {
        hold(at, now);
    } else {
        _phase = Phase::Canceled;
        eventTouch(*this);
    }
}

void EventTouch::press(glm::vec3 at, float now) {
    _previousPos = at;
    _currentPos = at;
    _currentTime = now;
    _phase = Phase::Began;
    _deltaTime = 0.0f;
    _isMoved = false;
    _deltaPos = glm::vec3(0.0f);
    eventTouchBegan(*this);
    eventTouch(*this);
}

// Compared with the position before the latest step, so the first still frame after a movement
// is still a moving step, with no movement; Stationary comes a frame later.
void EventTouch::hold(glm::vec3 at, float now) {
    const glm::vec3 sincePrevious = at - _previousPos;
    if (glm::dot(sincePrevious, sincePrevious) < 1e-10f) {
        _phase = Phase::Stationary;
        eventTouchStationary(*this);
        eventTouch(*this);
        return;
    }
    _deltaTime = now - _currentTime;
    _currentTime = now;
    _deltaPos = at - _currentPos;
    _previousPos = _currentPos;
    _currentPos = at;
    _phase = Phase::Moved;
    _isMoved = true;
    eventTouchMoved(*this);
    eventTouch(*this);
}

void EventTouch::release(glm::vec3 at) {
    _phase = Phase::Ended;
    _previousPos = _currentPos;
    _currentPos = at;
    raiseSwipe();
    if (!_isMoved) eventTap(*this);
    eventTouchEnded(*this);
    eventTouch(*this);
}

// From the last moving step. Horizontal needs at least the threshold, vertical (a diagonal
// included) more than it.
void EventTouch::raiseSwipe() {
    const float dx = _deltaPos.x;
    const float dy = _deltaPos.y;
    // No movement is no swipe (and no 0/0).
    if (dx == 0.0f && dy == 0.0f) return;
    if (std::abs(dx) > std::abs(dy)) {
        if (std::abs(dx / _deltaTime) >= _touchThresHold) (dx > 0.0f ? eventSwipeRight : eventSwipeLeft)(*this);
    } else if (std::abs(dy / _deltaTime) > _touchThresHold) {
        (dy > 0.0f ? eventSwipeUp : eventSwipeDown)(*this);
    }
}

void EventTouch::onQuit() {
    for (EventTouchDelegate* callback :
         {&eventTouch, &eventSwipeLeft, &eventSwipeRight, &eventSwipeUp, &eventSwipeDown, &eventTap, &eventTouchBegan,
          &eventTouchStationary, &eventTouchMoved, &eventTouchEnded})
        *callback = EventTouchDelegate();
    if (EventTouch* shared = _instance.get()) shared->sceneObject().destroy();
}

const char* phaseName(EventTouch::Phase phase) {
    switch (phase) {
    case EventTouch::Phase::Began:
        return "Began";
    case EventTouch::Phase::Moved:
        return "Moved";
    case EventTouch::Phase::Stationary:
        return "Stationary";
    case EventTouch::Phase::Ended:
        return "Ended";
    case EventTouch::Phase::Canceled:
        return "Canceled";
    }
    return "Canceled";
}

} // namespace game
