#pragma once

#include <span>
#include <string>

namespace app {

// The GLSL dialects the shader bodies are written to compile as: the desktop renderer's 3.30
// core, and OpenGL ES 3.00, what a phone offers.
enum class GlslTarget { Desktop, Es };

// The renderer's shader programs. Bodies carry no #version line: the dialect's header goes first.
struct ShaderSources {
    struct Program {
        std::string name;
        std::string vertex;
        std::string fragment;
    };

    // Surfaces lit per pixel, with a highlight (the ball, the keeper, the goal frame).
    static const Program lit;
    // Flat surfaces lit per vertex by the fixed sun, their pattern a texture laid across them in
    // world metres (pitch, stands, boards, net) or by the mesh's own coordinates (markings).
    static const Program baked;
    // Unlit blends: the ball's shadow, the scoring areas' glows and the particles.
    static const Program glow;
    static const Program sky;
    static const Program trail;
    // The 3D view drawn smaller than the window, stretched over it.
    static const Program stretch;

    // Every program above, in a fixed order.
    static std::span<const Program* const> all();

    // The #version line and, for ES, the default precisions.
    static std::string header(GlslTarget target);
    static std::string vertexOf(const Program& program, GlslTarget target) { return header(target) + program.vertex; }
    static std::string fragmentOf(const Program& program, GlslTarget target) {
        return header(target) + program.fragment;
    }
};

} // namespace app
