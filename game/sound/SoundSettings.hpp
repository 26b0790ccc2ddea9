#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace engine {
class Toggle;
}

namespace game {

// The settings panel's music and effects switches: a tap switches the sound manager's switch
// (with a click), and every re-check shows the player's switches as they are now; a temporary
// mute (a pause) leaves them showing the player's choice.
class SoundSettings : public engine::Component {
public:
    engine::Handle<engine::Toggle> _toggleMusic;
    engine::Handle<engine::Toggle> _toggleSFX;

    void onStart() override;
    void onDestroyed() override;

    void OnToggle_Music(bool on);
    void OnToggle_SFX(bool on);
    void OnRecheckAllSound(bool musicOn, bool effectsOn);
};

} // namespace game
