#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"

namespace game {

// The level buttons: the chosen level is stored before the loading panel shows and loads the
// play scene.
class SoccerLevelSelection : public engine::Component {
public:
    engine::Handle<engine::SceneObject> loadingpanel;

    void Level_btn_click(int no);
};

} // namespace game
