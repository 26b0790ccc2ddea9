#pragma once

#include <span>
#include <string_view>

namespace app {

enum class Blend { Opaque, Alpha, Additive };

// How the renderer draws one of the shader names materials use ("Diffuse", "Pitch", "Net" ...):
// which fragment program, and the blending, depth and culling state around it. No OpenGL here,
// so the draw order can be worked out (and tested) without a context.
struct SurfaceLook {
    std::string_view shader;   // the material's shader name
    std::string_view fragment; // GLSL body, after the shared header
    Blend blend = Blend::Opaque;
    bool depthWrite = true;
    bool cullBack = true;
    bool pullForward = false; // drawn a little toward the camera (decals lying on a surface)

    bool blends() const { return blend != Blend::Opaque; }

    static const SurfaceLook& forShader(std::string_view shader);
    // Every look, in a fixed order.
    static std::span<const SurfaceLook> all();
    static bool isKnown(std::string_view shader);
};

} // namespace app
