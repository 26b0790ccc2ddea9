#pragma once

#include "engine/core/World.hpp"
#include "engine/core/WorldService.hpp"

#include <vector>

namespace engine {

class Camera;
class MeshRenderer;
class TrailRenderer;

// What the app draws in a frame, walked in scene order (objects as created, each object's
// components as added). The pointers are valid until the end of the frame.
class RenderService : public WorldService {
public:
    explicit RenderService(World& world) : world_(world) {}

    // Active, enabled renderers that have a mesh.
    std::vector<MeshRenderer*> renderers() const;
    // Active, enabled trails, with or without points.
    std::vector<TrailRenderer*> trails() const;
    // Active, enabled cameras.
    std::vector<Camera*> cameras() const;

private:
    World& world_;
};

} // namespace engine
