#pragma once

#include "app/desktop/ShaderProgram.hpp"

#include <memory>

namespace app {

// The sky: a gradient from a hazy horizon to a blue zenith, with the sun's glow, worked out per
// pixel from the view direction so it holds in any orientation. Drawn on the far plane with the
// depth test after the opaque surfaces, so it shades only the pixels nothing else covers.
class SkyPass {
public:
    ~SkyPass();
    bool build();
    void draw(const glm::mat4& clipFromWorld, const glm::vec3& eye, const glm::vec3& toSun);

private:
    std::unique_ptr<ShaderProgram> program_;
    GLuint emptyVertexArray_ = 0;
};

} // namespace app
