#include "engine/render/MeshRenderer.hpp"

#include "engine/core/SceneObject.hpp"

namespace engine {

Bounds MeshRenderer::bounds() const {
    if (!mesh) return {sceneObject().position(), glm::vec3(0.0f)};
    return mesh->bounds().transformed(sceneObject().localToWorld());
}

} // namespace engine
