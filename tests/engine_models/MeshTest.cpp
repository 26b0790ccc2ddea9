/*
 * Checks the geometry of the built-in primitives and the rules for meshes made from arrays. The
 * primitives go through one table-driven test that derives winding, volume and texture direction
 * from the raw triangles, so it doesn't depend on how a shape is tessellated. The array tests
 * count log lines to confirm that each refusal returns null and is reported once. The last test
 * covers how material indices pick a range of triangles.
 */
#include "engine/render/Mesh.hpp"

#include "engine/core/Log.hpp"

#include <cmath>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <numbers>

using engine::Mesh;

namespace {

// One shape with the bounds it must have. A volume of 0 skips the volume check, since an open
// surface encloses nothing.
struct PrimitiveCase {
    const char* name;
    std::shared_ptr<Mesh> mesh;
    glm::vec3 size;
    float volume; // 0 for open surfaces
};

constexpr float kPi = std::numbers::pi_v<float>;

std::vector<PrimitiveCase> primitives() {
    // 4/3 pi r cubed with 0.5 cubed = 0.125, about 0.524.
    const float ball = 4.0f / 3.0f * kPi * 0.125f; // radius 0.5
    // A capsule's height includes its caps: 3.0 with radius 0.5 leaves a straight part of 2.0,
    // hence the cylinder's volume plus one ball. At height 1.0 only the ball remains.
    return {
        {"box", Mesh::box({1.0f, 2.0f, 3.0f}), {1.0f, 2.0f, 3.0f}, 6.0f},
        {"sphere", Mesh::sphere(0.5f, 24, 16), {1.0f, 1.0f, 1.0f}, ball},
        {"cylinder", Mesh::cylinder(0.5f, 2.0f, 24), {1.0f, 2.0f, 1.0f}, kPi * 0.25f * 2.0f},
        {"capsule", Mesh::capsule(0.5f, 3.0f, 24, 8), {1.0f, 3.0f, 1.0f}, kPi * 0.25f * 2.0f + ball},
        {"capsule without a straight part", Mesh::capsule(0.5f, 1.0f, 24, 8), {1.0f, 1.0f, 1.0f}, ball},
        {"plane", Mesh::plane({4.0f, 6.0f}), {4.0f, 0.0f, 6.0f}, 0.0f},
        {"quad", Mesh::quad({2.0f, 3.0f}), {2.0f, 3.0f, 0.0f}, 0.0f},
    };
}

} // namespace

// Winding, normals and texture axes are what the app's drawing relies on: a face wound the wrong
// way vanishes, a flipped texture axis mirrors numbers and icons.
TEST(Mesh, PrimitivesHaveTheirSizeOutwardWindingAndUnmirroredTextures) {
    for (const PrimitiveCase& c : primitives()) {
        SCOPED_TRACE(c.name);
        // Guards the dereference below; a failure here ends the whole test, not just this case.
        ASSERT_NE(c.mesh, nullptr);
        const Mesh& mesh = *c.mesh;
        EXPECT_GT(mesh.triangleCount(), 0u);
        const glm::vec3 size = mesh.bounds().size();
        EXPECT_NEAR(size.x, c.size.x, 1e-5f);
        EXPECT_NEAR(size.y, c.size.y, 1e-5f);
        EXPECT_NEAR(size.z, c.size.z, 1e-5f);

        float volume = 0.0f;
        int wrongWinding = 0;
        int mirrored = 0;
        for (std::size_t t = 0; t < mesh.triangleCount(); ++t) {
            const std::uint32_t ia = mesh.indices()[3 * t];
            const std::uint32_t ib = mesh.indices()[3 * t + 1];
            const std::uint32_t ic = mesh.indices()[3 * t + 2];
            const glm::vec3 a = mesh.positions()[ia], b = mesh.positions()[ib], cc = mesh.positions()[ic];
            // Points to the side the winding faces; its length is twice the triangle's area, so
            // near zero means a collapsed triangle.
            const glm::vec3 face = glm::cross(b - a, cc - a);
            ASSERT_GT(glm::length(face), 1e-7f) << "degenerate triangle " << t;
            const glm::vec3 vertexNormals = mesh.normals()[ia] + mesh.normals()[ib] + mesh.normals()[ic];
            // The summed vertex normals stand for the intended outside; a face pointing against
            // them is wound backwards.
            if (glm::dot(face, vertexNormals) <= 0.0f) ++wrongWinding;
            // Signed volume of the tetrahedron from the origin to this triangle. Over a closed
            // surface wound outward these add up to the enclosed volume, 6 for the box; inward
            // winding would make the sum negative.
            volume += glm::dot(a, glm::cross(b, cc)) / 6.0f;

            // Texture axes of the triangle: unmirrored in a left-handed frame means
            // cross(dP/du, dP/dv) points into the surface.
            const glm::vec2 duv1 = mesh.uvs()[ib] - mesh.uvs()[ia], duv2 = mesh.uvs()[ic] - mesh.uvs()[ia];
            // Twice the signed area in texture space. It divides the two lines below, so zero has
            // to be ruled out first.
            const float det = duv1.x * duv2.y - duv2.x * duv1.y;
            ASSERT_GT(std::abs(det), 1e-9f) << "triangle " << t << " has no texture area";
            // Solves the two edge equations, edge = du * dPdu + dv * dPdv, for the directions in
            // which u and v grow.
            const glm::vec3 dPdu = ((b - a) * duv2.y - (cc - a) * duv1.y) / det;
            const glm::vec3 dPdv = ((cc - a) * duv1.x - (b - a) * duv2.x) / det;
            if (glm::dot(glm::cross(dPdu, dPdv), face) >= 0.0f) ++mirrored;
        }
        EXPECT_EQ(wrongWinding, 0);
        EXPECT_EQ(mirrored, 0);
        for (const glm::vec3& n : mesh.normals())
            EXPECT_NEAR(glm::length(n), 1.0f, 1e-5f);
        // The 5 % leaves room for flat facets: 24 sides inscribed in a circle cover about 98.9 %
        // of its area.
        if (c.volume > 0.0f) {
            EXPECT_NEAR(volume, c.volume, 0.05f * c.volume);
        }
    }
}

TEST(Mesh, QuadFacesACameraLookingForwardWithItsImageUpright) {
    const auto quad = Mesh::quad({2.0f, 2.0f});
    for (std::size_t i = 0; i < quad->vertexCount(); ++i) {
        EXPECT_EQ(quad->normals()[i], glm::vec3(0.0f, 0.0f, -1.0f));
        // u grows to the camera's right (+x), v upward (+y).
        EXPECT_FLOAT_EQ(quad->uvs()[i].x, (quad->positions()[i].x + 1.0f) / 2.0f);
        // Corners run from -1 to 1, so y = -1 gives v = 0 and y = 1 gives v = 1.
        EXPECT_FLOAT_EQ(quad->uvs()[i].y, (quad->positions()[i].y + 1.0f) / 2.0f);
    }
}

TEST(Mesh, InconsistentArraysAreRefusedWithAnError) {
    engine::LogCapture log;
    const std::vector<glm::vec3> corners{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const std::vector<glm::vec3> normals(3, glm::vec3(0, 0, 1));
    const std::vector<glm::vec2> uvs{{0, 0}, {1, 0}, {0, 1}};
    // Index 3 is one past the three corners.
    EXPECT_EQ(Mesh::fromArrays(corners, normals, uvs, {0, 1, 3}), nullptr);
    // One corner with a texture coordinate but no normal: the array lengths disagree.
    EXPECT_EQ(Mesh::fromArrays({{0, 0, 0}}, {}, {{0, 0}}, {}), nullptr);
    EXPECT_EQ(log.lines().size(), 2u);
    const auto triangle = Mesh::fromArrays(corners, normals, uvs, {0, 1, 2});
    ASSERT_NE(triangle, nullptr);
    EXPECT_EQ(triangle->bounds().min(), glm::vec3(0.0f));
    EXPECT_EQ(triangle->bounds().max(), glm::vec3(1.0f, 1.0f, 0.0f));
}

TEST(Mesh, SubMeshesSplitTheTrianglesAndMaterialsBeyondThemDrawTheLast) {
    engine::LogCapture log;
    const std::vector<glm::vec3> corners{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    const std::vector<glm::vec3> normals(4, glm::vec3(0, 0, 1));
    const std::vector<glm::vec2> uvs(4, glm::vec2(0.0f));
    // Two triangles, six indices; the ranges below count indices, not triangles.
    const std::vector<std::uint32_t> two{0, 1, 2, 1, 3, 2};
    const auto whole = Mesh::fromArrays(corners, normals, uvs, two);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->subMeshFor(0).indexCount, 6u);
    EXPECT_EQ(whole->subMeshFor(2).indexCount, 6u) << "every material draws a one-part mesh whole";

    // Each part is a first index and an index count.
    const auto split = Mesh::fromArrays(corners, normals, uvs, two, {{0, 3}, {3, 3}});
    ASSERT_NE(split, nullptr);
    EXPECT_EQ(split->subMeshFor(1).firstIndex, 3u);
    // Material 5 has no part of its own and falls back to the last one.
    EXPECT_EQ(split->subMeshFor(5).firstIndex, 3u);

    // 3 + 6 = 9 runs past the six indices.
    EXPECT_EQ(Mesh::fromArrays(corners, normals, uvs, two, {{3, 6}}), nullptr) << "past the end";
    // Indices 1 to 3 are within the array but begin in the middle of a triangle.
    EXPECT_EQ(Mesh::fromArrays(corners, normals, uvs, two, {{1, 3}}), nullptr) << "not whole triangles";
    EXPECT_EQ(log.lines().size(), 2u);
}
