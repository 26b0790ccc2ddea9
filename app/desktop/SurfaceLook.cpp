#include "app/desktop/SurfaceLook.hpp"

#include <array>

namespace app {

namespace {

using P = SurfaceProgram;

const std::array<SurfaceLook, 10> kLooks{{
    {"Diffuse", P::Lit},
    {"Pitch", P::Baked},
    {"Stadium", P::Baked},
    {"Board", P::Baked, Blend::Opaque, true, true, false, 0.35f},
    // The pitch's lines and spots, lying on the turf.
    {"Markings", P::Baked, Blend::Alpha, false, true, true},
    // Each panel of the net is a thin box: only the face toward the camera is drawn, from the
    // pitch or from behind the goal, so the net is shaded once where it covers the view.
    {"Net", P::Baked, Blend::Alpha, false, true},
    {"Shadow", P::Glow, Blend::Alpha, false, false, true, 0.0f, 0},
    // Back faces culled: a see-through wall player shows only its near side, not its inside.
    {"Transparent/Diffuse", P::Lit, Blend::Alpha, false, true},
    {"Transparent/Additive", P::Glow, Blend::Additive, false, false, true, 0.0f, 1},
    {"Particles/Additive", P::Glow, Blend::Additive, false, false, false, 0.0f, 2},
}};

} // namespace

std::span<const SurfaceLook> SurfaceLook::all() {
    return kLooks;
}

bool SurfaceLook::isKnown(std::string_view shader) {
    for (const SurfaceLook& look : kLooks)
        if (look.shader == shader) return true;
    return false;
}

const SurfaceLook& SurfaceLook::forShader(std::string_view shader) {
    for (const SurfaceLook& look : kLooks)
        if (look.shader == shader) return look;
    return kLooks.front();
}

} // namespace app
