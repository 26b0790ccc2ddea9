#include "app/desktop/SurfaceLook.hpp"

#include "app/desktop/ShaderSources.hpp"

#include <array>

namespace app {

namespace {

using S = ShaderSources;

const std::array<SurfaceLook, 9> kLooks{{
    {"Diffuse", S::diffuse},
    {"Pitch", S::pitch},
    {"Stadium", S::stadium},
    {"Board", S::board},
    // Seen from inside the goal as well as from the pitch.
    {"Net", S::net, Blend::Alpha, false, false},
    {"Shadow", S::shadow, Blend::Alpha, false, false, true},
    // Back faces culled: a see-through wall player shows only its near side, not its inside.
    {"Transparent/Diffuse", S::diffuse, Blend::Alpha, false, true},
    {"Transparent/Additive", S::additive, Blend::Additive, false, false, true},
    {"Particles/Additive", S::particles, Blend::Additive, false, false},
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
