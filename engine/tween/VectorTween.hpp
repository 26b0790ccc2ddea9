#pragma once

#include "engine/tween/Tween.hpp"

#include <glm/vec3.hpp>

namespace engine {

// Moves one vector of an object's placement from where it is when the tween begins to a goal.
class VectorTween final : public Tween {
public:
    enum class Property { Position, LocalPosition, LocalScale };

    VectorTween(TweenHandle handle, SceneObject& target, Property property, glm::vec3 to, float duration,
                TweenOptions options);

private:
    void begin(SceneObject* target) override;
    void apply(SceneObject* target, float eased) override;

    Property property_;
    glm::vec3 from_{0.0f};
    glm::vec3 to_;
};

} // namespace engine
