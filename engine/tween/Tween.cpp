#include "engine/tween/Tween.hpp"

#include <algorithm>

namespace engine {

Tween::Tween(TweenHandle handle, SceneObject* target, float duration, TweenOptions options)
    : handle_(handle), target_(target), hasTarget_(target != nullptr), duration_(std::max(0.0f, duration)),
      options_(std::move(options)), delayLeft_(std::max(0.0f, options_.delay)), loopsLeft_(loopsToPlay()) {}

int Tween::loopsToPlay() const {
    // A tween of no length ends at its first advance; looping it would never let time move on.
    if (duration_ == 0.0f) return 1;
    // Negative means forever; none at all would be a tween that never plays.
    return options_.loops == 0 ? 1 : std::max(options_.loops, -1);
}

bool Tween::targetLost() const {
    if (!hasTarget_) return false;
    const SceneObject* target = target_.get();
    return target == nullptr || target->isDestroyed();
}

void Tween::advance(float step) {
    if (retired_) return;
    if (targetLost()) {
        retired_ = true;
        return;
    }
    if (finished_ || !(step > 0.0f)) return;
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= step;
        if (delayLeft_ > 0.0f) return;
        step = -delayLeft_; // what is left of the step after the delay plays the tween
        delayLeft_ = 0.0f;
    }
    if (!begun_) {
        begun_ = true;
        begin(target_.get());
    }
    const bool ended = moveClock(step);
    apply(target_.get(), easedProgress());
    // The per-step callback may have killed this tween or destroyed its target.
    if (retired_ || targetLost()) {
        retired_ = true;
        return;
    }
    if (!ended) return;
    finished_ = true;
    if (options_.removeOnComplete) retired_ = true;
    if (options_.onComplete) options_.onComplete();
}

void Tween::restart() {
    delayLeft_ = std::max(0.0f, options_.delay);
    elapsed_ = 0.0f;
    loopsLeft_ = loopsToPlay();
    reversed_ = false;
    finished_ = false;
}

bool Tween::moveClock(float step) {
    if (duration_ == 0.0f) return true;
    elapsed_ += step;
    // A long step may run through several short loops.
    while (elapsed_ >= duration_) {
        if (onLastLoop()) {
            elapsed_ = duration_; // clamped, so the end state is exact
            return true;
        }
        elapsed_ -= duration_;
        if (loopsLeft_ > 0) --loopsLeft_;
        if (options_.loopType == LoopType::PingPong) reversed_ = !reversed_;
    }
    return false;
}

float Tween::easedProgress() const {
    float progress = duration_ > 0.0f ? elapsed_ / duration_ : 1.0f;
    if (reversed_) progress = 1.0f - progress;
    // The ends bypass the curve so that start and end states are met exactly.
    if (progress <= 0.0f) return 0.0f;
    if (progress >= 1.0f) return 1.0f;
    return ease(options_.ease, progress);
}

} // namespace engine
