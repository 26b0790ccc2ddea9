/*
 * Lets the scene be drawn with multisampling or at a scaled size, then brings the result to the
 * window. begin() makes the buffers again when the window's size changes and binds them, and
 * finish() resolves or stretches what was drawn. When no off-screen buffer is needed or to be had,
 * the framebuffer name is 0, so the same calls draw straight into the window.
 */
#include "app/desktop/RenderTarget.hpp"

#include "app/desktop/ShaderSources.hpp"
#include "app/desktop/SkyPass.hpp"

#include <algorithm>
#include <cmath>

namespace app {

RenderTarget::~RenderTarget() {
    free();
    // free() leaves the stretch geometry alone, since it outlives every change of size; it is
    // deleted here, with the OpenGL context still needed.
    if (stretchVertexArray_) glDeleteVertexArrays(1, &stretchVertexArray_);
    if (stretchVertexBuffer_) glDeleteBuffers(1, &stretchVertexBuffer_);
}

// Each side is rounded and kept at 1 or more: 1280x720 at 0.75 gives 960x540, and a side that
// rounds to 0 becomes 1.
glm::ivec2 RenderTarget::sceneSize(glm::ivec2 window, float scale) {
    const auto side = [scale](int pixels) { return std::max(1, static_cast<int>(std::lround(pixels * scale))); };
    return {side(window.x), side(window.y)};
}

// The sample count reaches only renderbuffers; a colour texture has one sample, so it is asked for
// with 0 samples, which also keeps the depth buffer's count equal. On false the names made so far
// remain, for the caller to free.
bool RenderTarget::Buffers::make(int samples, glm::ivec2 size, bool withDepth, bool colorAsTexture, bool windowOrder) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    colorIsTexture = colorAsTexture;
    if (colorAsTexture) {
        glGenTextures(1, &color);
        glBindTexture(GL_TEXTURE_2D, color);
        glTexImage2D(GL_TEXTURE_2D, 0, windowOrder ? GL_RGB8 : GL_RGBA8, size.x, size.y, 0,
                     windowOrder ? GL_BGRA : GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter wants mipmaps, which this texture lacks; clamping keeps the
        // opposite edge from bleeding in.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    } else {
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    }
    if (withDepth) {
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void RenderTarget::Buffers::free() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    // Textures and renderbuffers have separate names, so colorIsTexture picks the right delete
    // call.
    if (color && colorIsTexture) glDeleteTextures(1, &color);
    if (color && !colorIsTexture) glDeleteRenderbuffers(1, &color);
    if (depth) glDeleteRenderbuffers(1, &depth);
    framebuffer = color = depth = 0;
}

void RenderTarget::free() {
    drawn_.free();
    resolved_.free();
    stretched_.free();
    stretchedHolds_ = false;
    offscreen_ = false;
}

void RenderTarget::allocate(glm::ivec2 window) {
    free();
    window_ = window;
    scene_ = sceneSize(window, scale_);
    if (samples_ == 0 && scene_ == window) return;
    const bool stretched = scene_ != window;
    // The program is built at most once while it succeeds, and kept across sizes.
    if (stretched && !stretch_ && !buildStretch()) stretch_.reset();
    // Samples alone need just a multisampled renderbuffer. Scaling alone draws into a texture the
    // stretch can read. Both together draw multisampled and add resolved_ as the texture to read.
    offscreen_ = (!stretched || stretch_) && drawn_.make(samples_, scene_, true, stretched && samples_ == 0);
    if (offscreen_ && samples_ && stretched) offscreen_ = resolved_.make(0, scene_, false, true);
    if (offscreen_) return;
    // A driver that cannot give these buffers after all draws into the window, at its size and
    // without samples.
    free();
    // Kept in the members, so that the next change of size takes the early return above instead of
    // trying again.
    samples_ = 0;
    scale_ = 1.0f;
    scene_ = window;
}

void RenderTarget::begin(glm::ivec2 window) {
    if (window != window_) allocate(window);
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_.framebuffer);
    glViewport(0, 0, scene_.x, scene_.y);
}

void RenderTarget::clear() {
    // glClear obeys the depth mask, which stretch() turns off; without this the old depths would
    // stay.
    glDepthMask(GL_TRUE);
    // The horizon shows wherever neither the scene nor the sky dome reaches.
    glClearColor(SkyPass::kHorizon[0], SkyPass::kHorizon[1], SkyPass::kHorizon[2], 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

bool RenderTarget::buildStretch() {
    stretch_ = ShaderProgram::build(ShaderSources::stretch);
    if (!stretch_) return false;
    // Clip space's four corners in strip order: two triangles that cover the whole viewport.
    const float corners[] = {-1.0f, -1.0f, 1.0f, -1.0f, -1.0f, 1.0f, 1.0f, 1.0f};
    glGenVertexArrays(1, &stretchVertexArray_);
    glBindVertexArray(stretchVertexArray_);
    glGenBuffers(1, &stretchVertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, stretchVertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);
    return true;
}

// Leaves depth test, depth writes, blending and culling off, so later drawing must set what it
// needs. The viewport is the whole window even under a scissor, so a partial stretch lands on the
// same pixels as a full one.
void RenderTarget::stretch(GLuint texture, GLuint into) {
    glBindFramebuffer(GL_FRAMEBUFFER, into);
    glViewport(0, 0, window_.x, window_.y);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    stretch_->use();
    stretch_->set("uScene", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(stretchVertexArray_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
}

// `changed` matters only for a scaled scene. Without it the scene is stretched straight into the
// window; with it, stretched_ keeps the last stretched picture and only the rectangle's part is
// redone.
void RenderTarget::finish(const std::optional<PixelRect>& changed) {
    if (offscreen_) {
        if (scene_ == window_) {
            // Multisampled at the window's size: resolved straight into it.
            glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn_.framebuffer);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            glBlitFramebuffer(0, 0, scene_.x, scene_.y, 0, 0, window_.x, window_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        } else {
            if (resolved_.framebuffer) {
                glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn_.framebuffer);
                glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.framebuffer);
                glBlitFramebuffer(0, 0, scene_.x, scene_.y, 0, 0, scene_.x, scene_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            }
            const GLuint source = resolved_.framebuffer ? resolved_.color : drawn_.color;
            // Made on first need; if that fails, the zeroed framebuffer name sends this frame down
            // the direct path.
            if (changed && !stretched_.framebuffer && !stretched_.make(0, window_, false, true, true))
                stretched_.free();
            if (!changed || !stretched_.framebuffer) {
                stretch(source, 0);
                // The kept picture has missed this frame, so the next rectangle alone could not
                // bring it up to date.
                stretchedHolds_ = false;
            } else {
                if (!stretchedHolds_) {
                    stretch(source, stretched_.framebuffer);
                } else if (!changed->empty()) {
                    // The window's pixels a changed scene pixel reaches, with the smooth look-up's
                    // neighbour on each side.
                    const glm::vec2 ratio = glm::vec2(window_) / glm::vec2(scene_);
                    // With a 1280 wide window and a 640 wide scene the ratio is 2: a change from x
                    // 10 to 20 covers 18 to 42, a scissor 24 wide. Clamping keeps it inside the
                    // window.
                    const glm::ivec2 lo =
                        glm::max(glm::ivec2(glm::floor(glm::vec2(changed->min) * ratio)) - 2, glm::ivec2(0));
                    const glm::ivec2 hi = glm::min(glm::ivec2(glm::ceil(glm::vec2(changed->max) * ratio)) + 2, window_);
                    glEnable(GL_SCISSOR_TEST);
                    glScissor(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
                    stretch(source, stretched_.framebuffer);
                    // The scissor clips blits too, so left on it would cut the copy to the window
                    // below.
                    glDisable(GL_SCISSOR_TEST);
                }
                stretchedHolds_ = true;
                glBindFramebuffer(GL_READ_FRAMEBUFFER, stretched_.framebuffer);
                glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
                // Copied even when nothing changed, since a window's back buffer is not sure to
                // keep its picture after a swap.
                glBlitFramebuffer(0, 0, window_.x, window_.y, 0, 0, window_.x, window_.y, GL_COLOR_BUFFER_BIT,
                                  GL_NEAREST);
            }
        }
    }
    // Whatever is drawn next, such as the UI, goes to the window at its full size.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window_.x, window_.y);
}

} // namespace app
