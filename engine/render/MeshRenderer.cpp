#include "engine/render/MeshRenderer.hpp"

#include "engine/core/Conventions.hpp"
#include "engine/core/SceneObject.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Bounds MeshRenderer::bounds() const {
    if (!mesh) return {sceneObject().position(), glm::vec3(0.0f)};
    return mesh->bounds().transformed(sceneObject().localToWorld());
}

glm::mat4 MeshRenderer::drawnToWorld(const glm::mat4& placed, glm::vec3 eye) const {
    if (!facesCamera) return placed;
    const glm::vec3 position(placed[3]);
    const glm::vec3 scale(glm::length(glm::vec3(placed[0])), glm::length(glm::vec3(placed[1])),
                          glm::length(glm::vec3(placed[2])));
    // An eye on the object itself has no direction to be faced from: keep the object's turn.
    const glm::vec3 away = position - eye;
    if (glm::dot(away, away) < 1e-10f) return placed;
    const glm::mat4 turn = glm::mat4_cast(lookRotation(away));
    return glm::scale(glm::translate(glm::mat4(1.0f), position) * turn, scale);
}

} // namespace engine
