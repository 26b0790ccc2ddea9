/*
 * Builds the surface programs that programFor() hands out, stopping at the first that fails.
 */
#include "app/desktop/SurfaceShaders.hpp"

#include "app/desktop/ShaderSources.hpp"

namespace app {

bool SurfaceShaders::build() {
    // In the order of SurfaceProgram's values, which programFor() uses as the index.
    const std::array<const ShaderSources::Program*, 3> sources{&ShaderSources::lit, &ShaderSources::baked,
                                                               &ShaderSources::glow};
    for (std::size_t i = 0; i < sources.size(); ++i) {
        programs_[i] = ShaderProgram::build(*sources[i]);
        if (!programs_[i]) return false;
    }
    return true;
}

} // namespace app
