#pragma once

#include "engine/core/Bounds.hpp"
#include "engine/core/Component.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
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
    // A badge or marker: drawn upright and turned toward the eye whichever way its object turns.
    bool facesCamera = false;

    // The first material, or null when there is none.
    std::shared_ptr<Material> material() const { return materials.empty() ? nullptr : materials.front(); }

    // Drawn this frame: active, enabled and with a mesh.
    bool isVisible() const { return isActiveAndEnabled() && mesh != nullptr; }

    // World-space box around the mesh as the object is placed, rotated and scaled now; a point at
    // the object's position when there is no mesh.
    Bounds bounds() const;

    // Where the mesh is drawn for an eye at `eye`, given where its object is placed: as placed,
    // or, facing the camera, at the placed position and scale turned so that the mesh's front
    // (its -z side) looks at the eye with its +x to the viewer's right and its +y up.
    glm::mat4 drawnToWorld(const glm::mat4& placed, glm::vec3 eye) const;
};

} // namespace engine
