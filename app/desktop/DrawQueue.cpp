/*
 * Flattens renderers into one sorted list of drawing passes, then finds the place in that list for
 * the sky. The second step relies on the order made by the first, and the items only point at
 * their renderers and materials.
 */
#include "app/desktop/DrawQueue.hpp"

#include "engine/render/MeshRenderer.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

namespace app {

std::vector<DrawItem> DrawQueue::build(const std::vector<engine::MeshRenderer*>& renderers, glm::vec3 eye) {
    std::vector<DrawItem> items;
    for (const engine::MeshRenderer* renderer : renderers) {
        const float distance = glm::distance(eye, renderer->bounds().center);
        for (std::size_t m = 0; m < renderer->materials.size(); ++m) {
            const engine::Material* material = renderer->materials[m].get();
            // An empty slot draws nothing, but m still advances, so later materials keep their own
            // submesh.
            if (!material) continue;
            items.push_back({renderer, material, renderer->mesh->subMeshFor(m),
                             &SurfaceLook::forShader(material->shader()), material->renderQueue(), distance});
        }
    }
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.look->blends() != b.look->blends()) return !a.look->blends();
        return a.look->blends() ? a.distance > b.distance : a.distance < b.distance;
    });
    return items;
}

std::size_t DrawQueue::skyPosition(const std::vector<DrawItem>& items) {
    const auto lastOpaque = std::find_if(items.rbegin(), items.rend(), [](const DrawItem& i) {
        return !i.look->blends() && i.queue <= engine::Material::kLastOpaqueQueue;
    });
    // The base of a reverse iterator is one past the element found; with no match it is the
    // beginning, giving 0.
    return static_cast<std::size_t>(lastOpaque.base() - items.begin());
}

} // namespace app
