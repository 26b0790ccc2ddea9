#pragma once

#include "app/desktop/ShaderProgram.hpp"
#include "app/desktop/SurfaceLook.hpp"

#include <map>
#include <memory>

namespace app {

// One program per fragment body of the surface looks (looks that share a body share it).
class SurfaceShaders {
public:
    // False, with the compiler's complaint in the log, when one does not build.
    bool build();
    ShaderProgram& programFor(const SurfaceLook& look) { return *programs_.at(look.fragment.data()); }

private:
    std::map<const char*, std::unique_ptr<ShaderProgram>> programs_;
};

} // namespace app
