/*
 * Gathers what a frame draws by asking the world for its active components of one type, walking it
 * afresh on each call.
 */
#include "engine/render/RenderService.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"

#include <algorithm>

namespace engine {

std::vector<MeshRenderer*> RenderService::renderers() const {
    std::vector<MeshRenderer*> found = world_.activeComponents<MeshRenderer>();
    // A renderer can be active without a mesh, so those are dropped here.
    std::erase_if(found, [](const MeshRenderer* r) { return !r->isVisible(); });
    return found;
}

std::vector<TrailRenderer*> RenderService::trails() const {
    return world_.activeComponents<TrailRenderer>();
}

std::vector<Camera*> RenderService::cameras() const {
    return world_.activeComponents<Camera>();
}

} // namespace engine
