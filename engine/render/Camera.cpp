/*
 * Converts between screen pixels and world space, and builds the view and projection matrices.
 * Pixel conversions pass through normalized coordinates, -1 to 1 across the screen, scaled by the
 * half extent into the camera's own frame; the object's rotation and position then carry them into
 * the world. Projecting a point runs the same path backward.
 */
#include "engine/render/Camera.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

namespace engine {

float Camera::aspect() const {
    return world().screen().aspect();
}

glm::vec2 Camera::halfExtent() const {
    // With a 60 degree field of view this is tan(30°), about 0.577 at distance 1, whatever the
    // distance to the near plane.
    const float halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

// On a screen 800 pixels wide, x = 600 gives 2 * 600 / 800 - 1 = 0.5.
glm::vec2 Camera::pixelToNormalized(glm::vec3 pixel) const {
    const Screen& screen = world().screen();
    return {2.0f * pixel.x / static_cast<float>(screen.width()) - 1.0f,
            2.0f * pixel.y / static_cast<float>(screen.height()) - 1.0f};
}

Ray Camera::screenPointToRay(glm::vec3 pixel) const {
    const glm::vec2 n = pixelToNormalized(pixel) * halfExtent();
    const SceneObject& object = sceneObject();
    const glm::quat rotation = object.rotation();
    if (orthographic) {
        return {object.position() + rotation * glm::vec3(n, nearClip), rotation * glm::vec3(0.0f, 0.0f, 1.0f)};
    }
    // Its z is 1, so scaling by nearClip lands exactly on the near plane; normalizing first would
    // put the origin short of it off-centre.
    const glm::vec3 through(n, 1.0f);
    return {object.position() + rotation * (through * nearClip), glm::normalize(rotation * through)};
}

glm::vec3 Camera::worldToScreenPoint(glm::vec3 point) const {
    const SceneObject& object = sceneObject();
    const glm::vec3 local = glm::inverse(object.rotation()) * (point - object.position());
    const glm::vec2 half = halfExtent();
    const glm::vec2 n = orthographic ? glm::vec2(local) / half : glm::vec2(local) / (half * local.z);
    const Screen& screen = world().screen();
    return {(n.x + 1.0f) * 0.5f * static_cast<float>(screen.width()),
            (n.y + 1.0f) * 0.5f * static_cast<float>(screen.height()), local.z};
}

glm::vec3 Camera::screenToWorldPoint(glm::vec3 pixel) const {
    const glm::vec2 n = pixelToNormalized(pixel) * halfExtent();
    // A perspective view widens in proportion to depth, an orthographic one does not.
    const glm::vec2 across = orthographic ? n : n * pixel.z;
    const SceneObject& object = sceneObject();
    return object.position() + object.rotation() * glm::vec3(across, pixel.z);
}

glm::mat4 Camera::viewMatrix() const {
    const SceneObject& object = sceneObject();
    // The object's scale is left out, so view depths stay in world units.
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0f), object.position()) * glm::mat4_cast(object.rotation());
    return glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        const glm::vec2 half = halfExtent();
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClip, farClip);
}

} // namespace engine
