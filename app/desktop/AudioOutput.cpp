/*
 * Keeps a sound device fed by queueing samples: the constructor opens the device and fixes how
 * many frames should wait in its queue, and pump mixes only what is missing from that level. A
 * device id of zero means silence, so pump and the destructor check it first.
 */
#include "app/desktop/AudioOutput.hpp"

#include "engine/audio/AudioSystem.hpp"

#include <algorithm>

namespace app {

namespace {
constexpr int kBytesPerFrame = 2 * static_cast<int>(sizeof(float));
} // namespace

AudioOutput::AudioOutput(std::ostream& notices) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        notices << "setpiece: no audio device (" << SDL_GetError() << "); playing silent\n";
        return;
    }
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    SDL_AudioSpec have{};
    // Only the rate may differ from the request, so samples stay stereo floats and kBytesPerFrame
    // holds.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        notices << "setpiece: no audio device (" << SDL_GetError() << "); playing silent\n";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    rate_ = have.freq;
    // Two device buffers, and never less than 50 ms: enough to ride out a slow frame.
    queueTarget_ = std::max(2 * static_cast<int>(have.samples), rate_ / 20);
    SDL_PauseAudioDevice(device_, 0);
}

AudioOutput::~AudioOutput() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::pump(engine::AudioSystem& mixer) {
    if (device_ == 0) return;
    // SDL counts bytes: with a target of 2400 frames, 12800 bytes queued are 1600 frames, so 800
    // are mixed.
    const int queued = static_cast<int>(SDL_GetQueuedAudioSize(device_)) / kBytesPerFrame;
    const int frames = queueTarget_ - queued;
    if (frames <= 0) return;
    buffer_.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
    mixer.mix(buffer_.data(), frames, rate_);
    SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(frames * kBytesPerFrame));
}

} // namespace app
