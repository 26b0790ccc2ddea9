#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ray.hpp"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

// A view of the world from its object's placement: it looks along the object's +z with +y up and
// +x to the right (the world's left-handed frame), over the whole screen. Screen points are
// pixels with the origin at the bottom left; their z is the distance along the view direction.
class Camera final : public Component {
public:
    float fieldOfView = 60.0f; // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f; // half the view's height in world units
    float nearClip = 0.3f;
    float farClip = 1000.0f;

    // Width over height of the screen.
    float aspect() const;

    // From the near plane through the pixel (its z is ignored).
    Ray screenPointToRay(glm::vec3 pixel) const;
    glm::vec3 worldToScreenPoint(glm::vec3 point) const;
    glm::vec3 screenToWorldPoint(glm::vec3 pixel) const;

    glm::mat4 viewMatrix() const;
    // Left-handed, depth mapped to -1..1 from the near to the far plane.
    glm::mat4 projectionMatrix() const;

private:
    // Half the view's size at distance 1 (perspective) or in world units (orthographic).
    glm::vec2 halfExtent() const;
    glm::vec2 pixelToNormalized(glm::vec3 pixel) const;
};

} // namespace engine
