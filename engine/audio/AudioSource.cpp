/*
 * Tracks one sound by two positions: time_, moved by advance once a frame, and mixFrame_, moved by
 * the mixer. play rewinds both and registers the source with the AudioSystem, which calls advance
 * from then on.
 */
#include "engine/audio/AudioSource.hpp"

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_) return;
    stop();
    clip_ = std::move(clip);
}

void AudioSource::play() {
    if (isDestroyed() || !enabled() || !sceneObject().activeInHierarchy()) {
        Log::warning("The audio source on " + sceneObject().name() + " is not active and enabled, so it cannot play.");
        return;
    }
    time_ = 0.0;
    mixFrame_ = 0.0;
    // Lets advance skip this frame, whose elapsed time passed before the sound began.
    startedFrame_ = world().time().frameCount();
    playing_ = clip_ && clip_->frameCount() > 0;
    AudioSystem& system = world().service<AudioSystem>();
    if (playing_) system.track(*this);
    system.played.raise(*this);
}

void AudioSource::stop() {
    playing_ = false;
    time_ = 0.0;
    mixFrame_ = 0.0;
}

float AudioSource::effectiveVolume() const {
    return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::onStart() {
    if (playOnStart) play();
}

void AudioSource::advance(float seconds, int frame) {
    if (!playing_ || frame == startedFrame_) return;
    time_ += seconds;
    const double length = clip_->length();
    if (time_ < length) return;
    if (loop) {
        // Keeps the overshoot: 2.3 s in a 2 s loop becomes 0.3 s.
        time_ = std::fmod(time_, length);
    } else {
        stop();
    }
}

} // namespace engine
