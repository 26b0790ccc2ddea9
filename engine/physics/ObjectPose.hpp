#pragma once

// Physics internals only.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

class SceneObject;

// An object's world placement, compared bit for bit to notice that something moved it.
struct ObjectPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    static ObjectPose of(const SceneObject& object);
    friend bool operator==(const ObjectPose&, const ObjectPose&) = default;
};

} // namespace engine
