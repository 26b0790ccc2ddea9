#pragma once

#include "app/desktop/SurfaceLook.hpp"
#include "engine/render/Mesh.hpp"

#include <glm/vec3.hpp>
#include <vector>

namespace engine {
class Material;
class MeshRenderer;
} // namespace engine

namespace app {

// One drawing pass: the part of a renderer's mesh that one of its materials draws.
struct DrawItem {
    const engine::MeshRenderer* renderer;
    const engine::Material* material;
    engine::Mesh::SubMesh part;
    const SurfaceLook* look;
    int queue;
    float distance; // from the eye to the renderer's bounds
};

// The order a frame's surfaces are drawn in: by the materials' render queues; within a queue,
// surfaces that do not blend first, nearest first, then those that blend from the farthest in,
// so that whatever shows through a net or a glow has been drawn before it. Passes of one renderer
// keep their material order.
class DrawQueue {
public:
    static std::vector<DrawItem> build(const std::vector<engine::MeshRenderer*>& renderers, glm::vec3 eye);
    // Where the sky and the trails go in a built queue: after the last surface of the opaque
    // queues that does not blend, so that the sky is shaded only where none covers it. What
    // blends before that point (the markings right after the turf) keeps its place.
    static std::size_t skyPosition(const std::vector<DrawItem>& items);
};

} // namespace app
