#pragma once

#include <epoxy/gl.h>
#include <glm/vec2.hpp>

namespace app {

// Where the scene is drawn: a multisampled framebuffer resolved into the window's at the end of
// the frame, or the window's own when multisampling is off. Deciding this after the context
// exists lets the choice depend on the renderer without reopening the window.
class RenderTarget {
public:
    // 0 or 1 sample: no multisampling.
    explicit RenderTarget(int samples) : samples_(samples > 1 ? samples : 0) {}
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int samples() const { return samples_; }

    // Binds the target at this size and clears it.
    void begin(glm::ivec2 size);
    // Leaves the window's framebuffer bound, holding the frame.
    void finish();

private:
    void allocate(glm::ivec2 size);
    void free();

    int samples_;
    glm::ivec2 size_{0};
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
};

} // namespace app
