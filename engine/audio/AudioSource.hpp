#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"

#include <memory>

namespace engine {

// Plays one clip. Playback runs on real time, so a stopped game clock (time scale 0) does not
// hold a sound; the world's AudioSystem advances it and mixes it for the app. A muted source
// keeps running silently and is heard again from where it has got to when unmuted.
class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(std::shared_ptr<const AudioClip> clip) : clip_(std::move(clip)) {}

    bool loop = false;
    bool mute = false;
    float volume = 1.0f;       // applied clamped to 0..1
    float spatialBlend = 0.0f; // 0 flat, 1 positioned in the world; the mixer plays everything flat
    bool playOnStart = false;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // A new clip stops what is playing.
    void setClip(std::shared_ptr<const AudioClip> clip);

    // Starts from the beginning, also when already playing, and announces the play through the
    // AudioSystem. Without a clip the play is announced but nothing sounds. A source that is not
    // active and enabled does not play.
    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    // Seconds from the start of the clip (wrapped when looping); 0 when stopped.
    float time() const { return static_cast<float>(time_); }
    // The gain the mixer applies: 0 when muted.
    float effectiveVolume() const;

    void onStart() override;
    void onDisabled() override { stop(); }

private:
    friend class AudioSystem;

    // Real seconds since the last frame; a source started during this frame waits for the next.
    void advance(float seconds, int frame);

    std::shared_ptr<const AudioClip> clip_;
    bool playing_ = false;
    double time_ = 0.0;
    int startedFrame_ = 0;
    double mixFrame_ = 0.0; // the mixer's read position, in clip frames
};

} // namespace engine
