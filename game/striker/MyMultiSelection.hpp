#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

// Holds the markers of the computer's last shot path, one empty scene object per path point, for
// inspecting the path in the scene; nothing in the game reads them.
class MyMultiSelection : public engine::Component {
public:
    std::vector<engine::Handle<engine::SceneObject>> _gos;
    int count = 0; // points of the last path
};

} // namespace game
