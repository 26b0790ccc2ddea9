#include "engine/core/Time.hpp"

#include <algorithm>

namespace engine {

void Time::setTimeScale(float scale) {
    scale = std::max(0.0f, scale);
    if (scale == timeScale_) return;
    timeScale_ = scale;
    timeScaleChanged.raise(scale);
}

int Time::beginFrame(float realStep) {
    ++frameCount_;
    realStep = std::max(0.0f, realStep);
    unscaledDeltaTime_ = realStep;
    realTime_ += realStep;
    deltaTime_ = std::min(realStep, maximumDeltaTime_) * timeScale_;
    time_ += deltaTime_;
    int steps = 0;
    // A tolerance of a thousandth of a step keeps float rounding (0.008f * 25 > 0.2f) from
    // dropping a step that is due this frame.
    const double tolerance = fixedDeltaTime_ * 1e-3;
    while (physicsTime_ + fixedDeltaTime_ <= time_ + tolerance) {
        physicsTime_ += fixedDeltaTime_;
        ++steps;
    }
    return steps;
}

void Time::holdFrame() {
    ++frameCount_;
    unscaledDeltaTime_ = 0.0f;
    deltaTime_ = 0.0f;
}

} // namespace engine
