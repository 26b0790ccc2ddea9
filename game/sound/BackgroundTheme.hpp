#pragma once

#include "engine/core/Component.hpp"
#include "game/shared/SoundName.hpp"

namespace game {

// Starts the scene's theme through the sound manager when the scene starts; scene data says which.
class BackgroundTheme : public engine::Component {
public:
    SOUND_NAME _theme = SOUND_NAME::None;

    void onStart() override;
};

} // namespace game
