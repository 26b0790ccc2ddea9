#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/WorldSlot.hpp"

#include <glm/vec3.hpp>

namespace engine {
class World;
}

namespace game {

class EventTouch;
// A gesture callback: receives the tracker, whose positions, deltas, times and phase tell the rest.
using EventTouchDelegate = engine::Event<EventTouch&>;

// A general gesture tracker for the primary pointer: follows its press, drag and release, notices
// a second finger, classifies each release as a tap or a swipe in one of four directions, and
// announces each of these through its own callback. Nothing in the game asks for it; share()
// creates it on first request.
class EventTouch : public engine::Component {
public:
    enum class Phase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

    // The shared tracker of `world`, created on an object of its own ("EventTouchSingleTon") when
    // there is none yet or it was destroyed. A tracker placed in a scene by hand is not shared.
    static EventTouch& share(engine::World& world);

    // Minimum swipe speed, pixels per second.
    float _touchThresHold = 50.0f;

    // Raised in every frame the single-pointer path runs, after the phase's own callback.
    EventTouchDelegate eventTouch;
    EventTouchDelegate eventSwipeLeft;
    EventTouchDelegate eventSwipeRight;
    EventTouchDelegate eventSwipeUp;
    EventTouchDelegate eventSwipeDown;
    EventTouchDelegate eventTap;
    EventTouchDelegate eventTouchBegan;
    EventTouchDelegate eventTouchStationary;
    EventTouchDelegate eventTouchMoved;
    EventTouchDelegate eventTouchEnded;
    EventTouchDelegate eventTouchMultiTouchBegan;
    EventTouchDelegate eventTouchMultiTouchEnded;

    void onFrame() override;
    // Empties the ten single-pointer callbacks (the multi-touch pair is kept) and destroys the
    // shared tracker's object. Also the application's quit.
    void onQuit() override;

    // Pixels, origin bottom left: before and after the latest step.
    glm::vec3 previousPos() const { return _previousPos; }
    glm::vec3 currentPos() const { return _currentPos; }
    // The latest moving step's movement and the seconds it took.
    glm::vec3 deltaPos() const { return _deltaPos; }
    float deltaTime() const { return _deltaTime; }
    // Game time of the latest press or moving step.
    float currentTime() const { return _currentTime; }
    // Canceled also stands for a frame with no pointer down.
    Phase phase() const { return _phase; }
    bool isMoved() const { return _isMoved; }
    bool isMultiTouchBegan() const { return _isMultiTouchBegan; }

private:
    void press(glm::vec3 at, float now);
    void hold(glm::vec3 at, float now);
    void release(glm::vec3 at);
    void raiseSwipe();

    glm::vec3 _previousPos{0.0f};
    glm::vec3 _currentPos{0.0f};
    glm::vec3 _deltaPos{0.0f};
    float _deltaTime = 0.0f;
    float _currentTime = 0.0f;
    Phase _phase = Phase::Began;
    bool _isMoved = false;
    bool _isMultiTouchBegan = false;

    inline static engine::WorldSlot<EventTouch> _instance;
};

// "Began", "Moved", ...
const char* phaseName(EventTouch::Phase phase);

} // namespace game
