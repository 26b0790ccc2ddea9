#include "app/desktop/SurfaceShaders.hpp"

#include "app/desktop/ShaderSources.hpp"

#include <string>

namespace app {

bool SurfaceShaders::build() {
    for (const SurfaceLook& look : SurfaceLook::all()) {
        if (programs_.contains(look.fragment.data())) continue;
        auto program =
            ShaderProgram::build(std::string(look.shader), ShaderSources::surfaceVertex,
                                 std::string(ShaderSources::surfaceFragmentHeader) + std::string(look.fragment));
        if (!program) return false;
        programs_.emplace(look.fragment.data(), std::move(program));
    }
    return true;
}

} // namespace app
