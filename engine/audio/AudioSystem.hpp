#pragma once

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/WorldService.hpp"

#include <vector>

namespace engine {

class AudioSource;
class World;

// The world's sound: advances playing sources on real time once per frame and mixes them for
// the app, which queues the result to the sound card. Headless runs never mix.
class AudioSystem : public WorldService {
public:
    explicit AudioSystem(World& world) : world_(world) {}

    // Raised on every play, after the source has started (the scenario trace reports sounds).
    Event<const AudioSource&> played;

    // Sources playing now, in the order they were first played.
    std::vector<AudioSource*> playingSources() const;
    // Sources followed: started and not yet seen to stop.
    std::size_t trackedSources() const { return sources_.size(); }

    // Fills stereoOut with frames interleaved left/right samples at sampleRate: every playing
    // source at its volume from where the mixer last left it, resampled by linear
    // interpolation; mono clips go to both sides. The sum is clamped to -1..1; silence while the
    // game is paused or the sound silenced. Main thread only.
    void mix(float* stereoOut, int frames, int sampleRate);

    // Everything silent while set (a full-screen ad is up); sources go on as when paused.
    void setSilenced(bool silenced) { silenced_ = silenced; }
    bool silenced() const { return silenced_; }

    void animate(float step) override;

private:
    friend class AudioSource;

    void track(AudioSource& source);
    static void mixSource(AudioSource& source, float* stereoOut, int frames, int sampleRate);

    World& world_;
    std::vector<Handle<AudioSource>> sources_; // started, not yet seen to stop
    bool silenced_ = false;
};

} // namespace engine
