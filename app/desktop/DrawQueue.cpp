#include "app/desktop/DrawQueue.hpp"

#include "engine/render/MeshRenderer.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

namespace app {

std::vector<DrawItem> DrawQueue::build(const std::vector<engine::MeshRenderer*>& renderers, glm::vec3 eye) {
    std::vector<DrawItem> items;
    for (const engine::MeshRenderer* renderer : renderers) {
        const float distance = glm::distance(eye, renderer->bounds().center);
        for (const auto& material : renderer->materials) {
            if (!material) continue;
            items.push_back({renderer, material.get(), &SurfaceLook::forShader(material->shader()),
                             material->renderQueue(), distance});
        }
    }
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.look->blends() != b.look->blends()) return !a.look->blends();
        return a.look->blends() ? a.distance > b.distance : a.distance < b.distance;
    });
    return items;
}

} // namespace app
