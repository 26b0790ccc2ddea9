#pragma once

#include "engine/core/Component.hpp"

namespace game {

// On a loading panel: loads one scene by build index the first time the panel is shown (its
// start), in place of the current scene at the end of that frame.
class LoadOnShow : public engine::Component {
public:
    int sceneindex = 0;

    void onStart() override;
};

} // namespace game
