/*
 * Supplies the matrix that takes world positions to clip space and the front-face winding that a
 * model matrix calls for.
 */
#include "app/desktop/GlFrame.hpp"

#include "engine/render/Camera.hpp"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace app {

glm::mat4 GlFrame::clipFromWorld(const engine::Camera& camera) {
    return camera.projectionMatrix() * camera.viewMatrix();
}

GLenum GlFrame::frontFace(const glm::mat4& model) {
    // Only the sign counts: scale (-1, 1, 1) gives -1, hence GL_CCW.
    return glm::determinant(glm::mat3(model)) < 0.0f ? GL_CCW : GL_CW;
}

} // namespace app
