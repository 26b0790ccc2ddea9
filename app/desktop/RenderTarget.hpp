#pragma once

#include "app/desktop/ShaderProgram.hpp"
#include "app/desktop/StillLayer.hpp"

#include <epoxy/gl.h>
#include <glm/vec2.hpp>
#include <memory>

namespace app {

// Where the scene is drawn: the window's own framebuffer, or an offscreen one (multisampled, or
// smaller than the window by the render scale) copied into the window's at the end of the frame,
// smoothly when it is smaller. Deciding this after the context exists lets the choice depend on
// the renderer without reopening the window.
class RenderTarget {
public:
    // 0 or 1 sample: no multisampling; a scale of 1 draws the scene at the window's size.
    RenderTarget(int samples, float scale) : samples_(samples > 1 ? samples : 0), scale_(scale) {}
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int samples() const { return samples_; }
    float scale() const { return scale_; }
    // The scene's size in pixels for a window of this size (never below one pixel).
    static glm::ivec2 sceneSize(glm::ivec2 window, float scale);

    // Binds the target for a window of this size, not yet cleared.
    void begin(glm::ivec2 window);
    // Clears the bound target to the horizon's colour and the far depth.
    static void clear();
    // An offscreen target of one sample, which a layer of the same size and formats can be copied
    // into (see StillLayer): its framebuffer and size.
    bool takesCopies() const { return offscreen_ && samples_ == 0; }
    GLuint framebuffer() const { return drawn_.framebuffer; }
    glm::ivec2 sceneSize() const { return scene_; }
    // Leaves the window's framebuffer bound and its whole viewport set, holding the frame.
    // `changed`: the scene's pixels that may differ from the last frame's, when known. The
    // stretched view is then kept from frame to frame and stretched again only there.
    void finish(const std::optional<PixelRect>& changed = std::nullopt);

private:
    // One framebuffer with a colour buffer (a texture when it is to be stretched, which only
    // an unsampled one can be) and a depth renderbuffer.
public:
    struct Buffers {
        GLuint framebuffer = 0;
        GLuint color = 0;
        GLuint depth = 0;
        bool colorIsTexture = false;
        // `windowOrder`: the texture laid out as a window's pixels usually are (blue first, no
        // alpha), so that a driver copying it into the window can copy bytes.
        bool make(int samples, glm::ivec2 size, bool withDepth, bool colorAsTexture, bool windowOrder = false);
        void free();
    };

private:
    void allocate(glm::ivec2 window);
    void free();
    bool buildStretch();
    void stretch(GLuint texture, GLuint into);

    int samples_;
    float scale_;
    glm::ivec2 window_{0};
    glm::ivec2 scene_{0};
    bool offscreen_ = false;
    Buffers drawn_;
    // A multisampled scene is resolved here at its own size before it is stretched: OpenGL (and
    // OpenGL ES) only resolves samples between rectangles of the same size.
    Buffers resolved_;
    // The smaller view is stretched by drawing one rectangle, not by a scaling blit: a software
    // rasteriser takes a plain textured rectangle without depth down its fast path.
    std::unique_ptr<ShaderProgram> stretch_;
    // The stretched view of the last frame at the window's size, while only parts of it change.
    Buffers stretched_;
    bool stretchedHolds_ = false;
    GLuint stretchVertexArray_ = 0;
    GLuint stretchVertexBuffer_ = 0;
};

} // namespace app
