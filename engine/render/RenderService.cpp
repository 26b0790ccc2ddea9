#include "engine/render/RenderService.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"

#include <algorithm>

namespace engine {

std::vector<MeshRenderer*> RenderService::renderers() const {
    std::vector<MeshRenderer*> found = activeComponents<MeshRenderer>();
    std::erase_if(found, [](const MeshRenderer* r) { return !r->isVisible(); });
    return found;
}

std::vector<TrailRenderer*> RenderService::trails() const {
    return activeComponents<TrailRenderer>();
}

std::vector<Camera*> RenderService::cameras() const {
    return activeComponents<Camera>();
}

} // namespace engine
