#include "app/desktop/RenderTarget.hpp"

#include "app/desktop/SkyPass.hpp"

#include <algorithm>
#include <cmath>

namespace app {

RenderTarget::~RenderTarget() {
    free();
}

glm::ivec2 RenderTarget::sceneSize(glm::ivec2 window, float scale) {
    const auto side = [scale](int pixels) { return std::max(1, static_cast<int>(std::lround(pixels * scale))); };
    return {side(window.x), side(window.y)};
}

bool RenderTarget::Buffers::make(int samples, glm::ivec2 size, bool withDepth) {
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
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
    if (color) glDeleteRenderbuffers(1, &color);
    if (depth) glDeleteRenderbuffers(1, &depth);
    framebuffer = color = depth = 0;
}

void RenderTarget::free() {
    drawn_.free();
    resolved_.free();
    offscreen_ = false;
}

void RenderTarget::allocate(glm::ivec2 window) {
    free();
    window_ = window;
    scene_ = sceneSize(window, scale_);
    if (samples_ == 0 && scene_ == window) return;
    offscreen_ = drawn_.make(samples_, scene_, true);
    if (offscreen_ && samples_ && scene_ != window) offscreen_ = resolved_.make(0, scene_, false);
    if (offscreen_) return;
    // A driver that cannot give these buffers after all draws into the window, at its size and
    // without samples.
    free();
    samples_ = 0;
    scale_ = 1.0f;
    scene_ = window;
}

void RenderTarget::begin(glm::ivec2 window) {
    if (window != window_) allocate(window);
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_.framebuffer);
    glViewport(0, 0, scene_.x, scene_.y);
    glDepthMask(GL_TRUE);
    // The horizon shows wherever neither the scene nor the sky dome reaches.
    glClearColor(SkyPass::kHorizon[0], SkyPass::kHorizon[1], SkyPass::kHorizon[2], 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::finish() {
    if (offscreen_) {
        GLuint source = drawn_.framebuffer;
        if (resolved_.framebuffer) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.framebuffer);
            glBlitFramebuffer(0, 0, scene_.x, scene_.y, 0, 0, scene_.x, scene_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            source = resolved_.framebuffer;
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, scene_.x, scene_.y, 0, 0, window_.x, window_.y, GL_COLOR_BUFFER_BIT,
                          scene_ == window_ ? GL_NEAREST : GL_LINEAR);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window_.x, window_.y);
}

} // namespace app
