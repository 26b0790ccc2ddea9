#pragma once

#include "app/desktop/ShaderProgram.hpp"
#include "app/desktop/SurfaceLook.hpp"

#include <array>
#include <memory>

namespace app {

// The surface programs every look draws with, one each.
class SurfaceShaders {
public:
    // False, with the compiler's complaint in the log, when one does not build.
    bool build();
    ShaderProgram& programFor(const SurfaceLook& look) { return *programs_.at(static_cast<std::size_t>(look.program)); }

private:
    std::array<std::unique_ptr<ShaderProgram>, 3> programs_;
};

} // namespace app
