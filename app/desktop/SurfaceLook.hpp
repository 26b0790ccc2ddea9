#pragma once

#include <span>
#include <string_view>

namespace app {

enum class Blend { Opaque, Alpha, Additive };

// The renderer's surface programs (see ShaderSources).
enum class SurfaceProgram { Lit, Baked, Glow };

// How the renderer draws one of the shader names materials use ("Diffuse", "Pitch", "Net" ...):
// which program with which settings, and the blending, depth and culling state around it. No
// OpenGL here, so the draw order can be worked out (and tested) without a context.
struct SurfaceLook {
    std::string_view shader; // the material's shader name
    SurfaceProgram program = SurfaceProgram::Lit;
    Blend blend = Blend::Opaque;
    bool depthWrite = true;
    bool cullBack = true;
    bool pullForward = false; // drawn a little toward the camera (decals lying on a surface)
    float selfLit = 0.0f;     // baked surfaces: the share of their colour that needs no light
    int shape = 0;            // glows: the program's shape

    bool blends() const { return blend != Blend::Opaque; }

    static const SurfaceLook& forShader(std::string_view shader);
    // Every look, in a fixed order.
    static std::span<const SurfaceLook> all();
    static bool isKnown(std::string_view shader);
};

} // namespace app
