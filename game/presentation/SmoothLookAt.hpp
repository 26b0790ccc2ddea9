#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace engine {
class SceneObject;
}

namespace game {

// Turns its object toward a target after every frame, smoothly unless told otherwise.
class SmoothLookAt : public engine::Component {
public:
    engine::Handle<engine::SceneObject> target;
    float damping = 6.0f;
    bool smooth = true;

    void onSetUp() override;
    void onAfterFrame() override;

private:
    engine::Handle<engine::SceneObject> _myTransform;
};

} // namespace game
