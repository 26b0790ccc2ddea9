#pragma once

namespace app {

// GLSL 3.30 sources the renderer builds its programs from.
struct ShaderSources {
    // The vertex stage of every surface: world position, normal and texture coordinates out.
    static const char* const surfaceVertex;
    // Uniforms, lighting and pattern helpers shared by the surface fragment programs.
    static const char* const surfaceFragmentHeader;

    static const char* const diffuse;
    static const char* const pitch;
    static const char* const net;
    static const char* const stadium;
    static const char* const board;
    static const char* const shadow;
    static const char* const additive;
    static const char* const particles;

    static const char* const skyVertex;
    static const char* const skyFragment;
    static const char* const trailVertex;
    static const char* const trailFragment;
};

} // namespace app
