/*
 * Keeps a list of started sources and uses it in two ways: animate moves their play time on and
 * drops those that have stopped, while mix adds their samples to an output buffer. The two
 * positions advance separately, so mix merely adds nothing past a clip's end and leaves the
 * stopping to animate.
 */
#include "engine/audio/AudioSystem.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/World.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<AudioSource*> AudioSystem::playingSources() const {
    std::vector<AudioSource*> playing;
    for (const Handle<AudioSource>& handle : sources_)
        if (AudioSource* source = handle.get(); source && source->isPlaying()) playing.push_back(source);
    return playing;
}

void AudioSystem::track(AudioSource& source) {
    const Handle<AudioSource> handle(source);
    // A source restarted while still listed must not be added twice, or it would advance twice a
    // frame and sound twice as loud.
    if (std::find(sources_.begin(), sources_.end(), handle) == sources_.end()) sources_.push_back(handle);
}

void AudioSystem::animate(float) {
    // Sound keeps real time: slow motion and a stopped game clock do not stretch it.
    const float seconds = world_.time().unscaledDeltaTime();
    const int frame = world_.time().frameCount();
    for (const Handle<AudioSource>& handle : sources_)
        if (AudioSource* source = handle.get()) source->advance(seconds, frame);
    std::erase_if(sources_, [](const Handle<AudioSource>& handle) { return !handle || !handle->isPlaying(); });
}

void AudioSystem::mix(float* stereoOut, int frames, int sampleRate) {
    if (frames <= 0) return;
    std::fill(stereoOut, stereoOut + 2 * static_cast<std::ptrdiff_t>(frames), 0.0f);
    // A paused or silenced game is silent; its sources go on from where they were when it resumes.
    if (sampleRate <= 0 || world_.application().paused() || silenced_) return;
    for (AudioSource* source : playingSources())
        mixSource(*source, stereoOut, frames, sampleRate);
    std::for_each(stereoOut, stereoOut + 2 * static_cast<std::ptrdiff_t>(frames),
                  [](float& sample) { sample = std::clamp(sample, -1.0f, 1.0f); });
}

void AudioSystem::mixSource(AudioSource& source, float* stereoOut, int frames, int sampleRate) {
    const AudioClip& clip = *source.clip_;
    const auto length = static_cast<double>(clip.frameCount());
    // Clip frames per output frame: a 22050 Hz clip mixed at 44100 Hz moves by 0.5.
    const double step = static_cast<double>(clip.sampleRate()) / sampleRate;
    const float gain = source.effectiveVolume();
    const bool stereo = clip.channels() == 2;
    double position = source.mixFrame_;
    for (int i = 0; i < frames; ++i) {
        if (position >= length) {
            if (!source.loop) break;
            // Keeps the fraction past the end, so the loop stays in step. The length is not zero,
            // as play starts only clips with frames.
            position = std::fmod(position, length);
        }
        // Position 10.25 reads frame 10 and goes a quarter of the way to frame 11.
        const auto at = static_cast<std::size_t>(position);
        const auto frac = static_cast<float>(position - static_cast<double>(at));
        // Past the last frame a loop blends into its first; a one-shot holds its last.
        const std::size_t next = at + 1 < clip.frameCount() ? at + 1 : (source.loop ? 0 : at);
        const float left = clip.sample(at, 0) + (clip.sample(next, 0) - clip.sample(at, 0)) * frac;
        const float right = stereo ? clip.sample(at, 1) + (clip.sample(next, 1) - clip.sample(at, 1)) * frac : left;
        stereoOut[2 * i] += gain * left;
        stereoOut[2 * i + 1] += gain * right;
        position += step;
    }
    // A finished one-shot stays at or past its length, so later mixes add nothing for it.
    source.mixFrame_ = position;
}

} // namespace engine
