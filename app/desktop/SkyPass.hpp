#pragma once

#include "app/desktop/ShaderProgram.hpp"

#include <memory>

namespace app {

// The sky: a gradient from a hazy horizon to a blue zenith, with the sun's glow, worked out per
// pixel from the view direction. A dome around the eye from a little above the horizon up, drawn
// after the opaque surfaces with the depth test: the stands close the view up to well above its
// rim, so it covers only the sky that shows, and shades only the pixels nothing else covers.
// Below its rim the frame keeps the horizon's colour it was cleared to.
class SkyPass {
public:
    // What the frame is cleared to before the scene.
    static constexpr float kHorizon[3] = {0.8f, 0.87f, 0.95f};

    ~SkyPass();
    bool build();
    void draw(const glm::mat4& clipFromWorld, const glm::vec3& eye, const glm::vec3& toSun);

private:
    std::unique_ptr<ShaderProgram> program_;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLsizei indexCount_ = 0;
};

} // namespace app
