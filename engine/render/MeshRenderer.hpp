#pragma once

#include "engine/core/Bounds.hpp"
#include "engine/core/Component.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"

#include <memory>
#include <vector>

namespace engine {

// Draws its object's mesh with one material per drawing pass: material i draws the mesh's
// sub-mesh i (the wall players: two number decals and the uniform), and a mesh of one part is
// drawn whole by every material. Switched on and off through the component's enabled flag.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<const Mesh> meshToDraw, std::vector<std::shared_ptr<Material>> drawWith = {})
        : mesh(std::move(meshToDraw)), materials(std::move(drawWith)) {}

    std::shared_ptr<const Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;

    // The first material, or null when there is none.
    std::shared_ptr<Material> material() const { return materials.empty() ? nullptr : materials.front(); }

    // Drawn this frame: active, enabled and with a mesh.
    bool isVisible() const { return isActiveAndEnabled() && mesh != nullptr; }

    // World-space box around the mesh as the object is placed, rotated and scaled now; a point at
    // the object's position when there is no mesh.
    Bounds bounds() const;
};

} // namespace engine
