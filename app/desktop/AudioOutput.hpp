#pragma once

#include <SDL.h>
#include <ostream>
#include <vector>

namespace engine {
class AudioSystem;
}

namespace app {

// Plays the world's mix on the default sound device. Without a device the game runs silent:
// one line says so and every pump does nothing.
class AudioOutput {
public:
    static constexpr int kSampleRate = 48000;

    explicit AudioOutput(std::ostream& notices);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool isOpen() const { return device_ != 0; }

    // Once a frame on the main thread: tops the device's queue up to a few frames of sound, so
    // what is mixed keeps pace with what the device plays.
    void pump(engine::AudioSystem& mixer);

private:
    SDL_AudioDeviceID device_ = 0;
    int rate_ = kSampleRate;
    int queueTarget_ = 0; // frames
    std::vector<float> buffer_;
};

} // namespace app
