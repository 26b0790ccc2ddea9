#include "app/desktop/SkyPass.hpp"

#include "app/desktop/ShaderSources.hpp"

#include <glm/matrix.hpp>

namespace app {

SkyPass::~SkyPass() {
    if (emptyVertexArray_) glDeleteVertexArrays(1, &emptyVertexArray_);
}

bool SkyPass::build() {
    program_ = ShaderProgram::build(ShaderSources::sky);
    // The core profile draws nothing without a vertex array, even one the shader never reads.
    glGenVertexArrays(1, &emptyVertexArray_);
    return program_ != nullptr;
}

void SkyPass::draw(const glm::mat4& clipFromWorld, const glm::vec3& eye, const glm::vec3& toSun) {
    // The far plane's depth is 1, what the clear left: only pixels no surface drew pass.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    program_->use();
    program_->set("uWorldFromClip", glm::inverse(clipFromWorld));
    program_->set("uCameraPosition", eye);
    program_->set("uSunDirection", toSun);
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace app
