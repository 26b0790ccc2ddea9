#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <functional>
#include <glm/vec3.hpp>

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
    // The point to turn to for the target's position; the target's position itself when unset.
    std::function<glm::vec3(glm::vec3)> aim;

    void onSetUp() override;
    void onAfterFrame() override;

private:
    engine::Handle<engine::SceneObject> _myTransform;
};

} // namespace game
