#pragma once

#include "engine/core/Bounds.hpp"

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace engine {

// Triangles in the object's local frame, shared between renderers. Corners are listed so that
// cross(b - a, c - a) points out of the surface, and texture axes run so that an image reads
// unmirrored from outside in the world's left-handed frame (x right, y up, z forward). Texture
// coordinates start at the bottom left of the image.
class Mesh {
public:
    // A run of whole triangles of the index list, drawn with one of a renderer's materials.
    struct SubMesh {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    // Null (and an error in the log) when the arrays disagree in length, an index is out of range
    // or a sub-mesh is not whole triangles inside the index list. No sub-meshes: one of them all.
    static std::shared_ptr<Mesh> fromArrays(std::vector<glm::vec3> positions, std::vector<glm::vec3> normals,
                                            std::vector<glm::vec2> uvs, std::vector<std::uint32_t> indices,
                                            std::vector<SubMesh> subMeshes = {});

    // Centred on the origin.
    static std::shared_ptr<Mesh> box(glm::vec3 size = glm::vec3(1.0f));
    static std::shared_ptr<Mesh> sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    // Along y; height is the whole length.
    static std::shared_ptr<Mesh> cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
    // Along y; height includes both end caps. capRings divide each half-sphere from pole to rim.
    static std::shared_ptr<Mesh> capsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int capRings = 8);
    // In the xz plane, facing +y (ground, markings).
    static std::shared_ptr<Mesh> plane(glm::vec2 size = glm::vec2(10.0f));
    // In the xy plane, facing -z, toward a camera that looks along +z (icons, overlays).
    static std::shared_ptr<Mesh> quad(glm::vec2 size = glm::vec2(1.0f));

    const std::vector<glm::vec3>& positions() const { return positions_; }
    const std::vector<glm::vec3>& normals() const { return normals_; }
    const std::vector<glm::vec2>& uvs() const { return uvs_; }
    // Three per triangle.
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    std::size_t vertexCount() const { return positions_.size(); }
    std::size_t triangleCount() const { return indices_.size() / 3; }
    const std::vector<SubMesh>& subMeshes() const { return subMeshes_; }
    // What a renderer's material `index` draws: its own sub-mesh, or the last one for materials
    // beyond them, so a one-part mesh is drawn whole once per material.
    const SubMesh& subMeshFor(std::size_t index) const;
    // Local-space box around every vertex.
    const Bounds& bounds() const { return bounds_; }

private:
    Mesh() = default;

    std::vector<glm::vec3> positions_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uvs_;
    std::vector<std::uint32_t> indices_;
    std::vector<SubMesh> subMeshes_;
    Bounds bounds_;
};

} // namespace engine
