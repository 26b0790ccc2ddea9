/*
 * Packs a mesh's separate position, normal and texture coordinate arrays into one interleaved
 * buffer, and records it with the index buffer in a vertex array. Binding that vertex array is
 * then enough to draw the mesh.
 */
#include "app/desktop/MeshUploader.hpp"

#include "engine/render/Mesh.hpp"

#include <cstdint>
#include <vector>

namespace app {

namespace {
// 3 for position, 3 for normal, 2 for texture coordinates: a stride of 32 bytes.
constexpr int kFloatsPerVertex = 8;

// The offset counts floats, so 6 means byte 24. The attribute keeps the buffer bound to
// GL_ARRAY_BUFFER at this call.
void attribute(GLuint index, int size, std::uintptr_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, kFloatsPerVertex * sizeof(float),
                          reinterpret_cast<const void*>(offset * sizeof(float)));
}
} // namespace

GpuMesh MeshUploader::upload(const engine::Mesh& mesh) {
    std::vector<float> vertices;
    vertices.reserve(mesh.vertexCount() * kFloatsPerVertex);
    for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
        // Normals and texture coordinates must be at least as many as the positions.
        const auto& p = mesh.positions()[i];
        const auto& n = mesh.normals()[i];
        const auto& uv = mesh.uvs()[i];
        vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
    }
    GpuMesh gpu;
    glGenVertexArrays(1, &gpu.vertexArray);
    glBindVertexArray(gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &gpu.indexBuffer);
    // The vertex array records this binding, so it has to be bound here already.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(std::uint32_t)),
                 mesh.indices().data(), GL_STATIC_DRAW);
    attribute(0, 3, 0);
    attribute(1, 3, 3);
    attribute(2, 2, 6);
    glBindVertexArray(0);
    return gpu;
}

// Zeroed names make a second release harmless, as OpenGL ignores deleting name 0.
void MeshUploader::release(GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
    gpu = {};
}

} // namespace app
