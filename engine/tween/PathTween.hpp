#pragma once

#include "engine/tween/CatmullRomPath.hpp"
#include "engine/tween/Tween.hpp"

#include <glm/gtc/quaternion.hpp>
#include <optional>

namespace engine {

// Moves an object along a smooth path through given points, optionally turning it from its
// rotation at the start to a goal rotation with the same eased parameter.
class PathTween final : public Tween {
public:
    PathTween(TweenHandle handle, SceneObject& target, CatmullRomPath path, std::optional<glm::quat> toRotation,
              TweenSpace space, float duration, TweenOptions options);

private:
    void begin(SceneObject* target) override;
    void apply(SceneObject* target, float eased) override;

    CatmullRomPath path_;
    std::optional<glm::quat> toRotation_;
    TweenSpace space_;
    glm::quat fromRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace engine
