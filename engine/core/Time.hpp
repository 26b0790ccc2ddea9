#pragma once

#include "engine/core/Event.hpp"

namespace engine {

// Game time runs scaled and stops at time scale 0; real time runs whenever the game is not
// paused. A frame's step is the real step capped at the maximum frame step, then scaled.
class Time {
public:
    float deltaTime() const { return inPhysicsStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }
    double realTime() const { return realTime_; }
    int frameCount() const { return frameCount_; }
    // Game time at the end of the last physics step; game time runs up to a step ahead of it.
    double physicsTime() const { return physicsTime_; }

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale);

    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void setFixedDeltaTime(float step) { fixedDeltaTime_ = step; }
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    void setMaximumDeltaTime(float step) { maximumDeltaTime_ = step; }

    bool inPhysicsStep() const { return inPhysicsStep_; }

    // Raised with the new value whenever the time scale changes.
    Event<float> timeScaleChanged;

private:
    friend class World;

    // Advances the clocks for a frame and returns how many physics steps it owes.
    int beginFrame(float realStep);
    // A paused frame: counted, with both clocks held and zero steps.
    void holdFrame();

    float timeScale_ = 1.0f;
    float fixedDeltaTime_ = 0.008f;
    float maximumDeltaTime_ = 0.2f;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double time_ = 0.0;
    double realTime_ = 0.0;
    double physicsTime_ = 0.0;
    int frameCount_ = -1;
    bool inPhysicsStep_ = false;
};

} // namespace engine
