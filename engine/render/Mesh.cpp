#include "engine/render/Mesh.hpp"

#include "engine/core/Log.hpp"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <numbers>
#include <string>

namespace engine {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kHalfPi = 0.5f * std::numbers::pi_v<float>;

// A point of the outline that a surface of revolution turns about the y axis.
struct ProfilePoint {
    float radius;
    float y;
    glm::vec2 normal; // (away from the axis, along y)
};

// Collects vertices and triangles for the primitives.
struct MeshBuilder {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;

    std::uint32_t vertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
        positions.push_back(position);
        normals.push_back(normal);
        uvs.push_back(uv);
        return static_cast<std::uint32_t>(positions.size() - 1);
    }

    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }

    // A rectangle from corner with texture axes u and v; cross(u, v) must be -normal, which keeps
    // the image unmirrored when seen from the side the normal points to.
    void rectangle(glm::vec3 corner, glm::vec3 u, glm::vec3 v, glm::vec3 normal) {
        const std::uint32_t p0 = vertex(corner, normal, {0.0f, 0.0f});
        const std::uint32_t p1 = vertex(corner + u, normal, {1.0f, 0.0f});
        const std::uint32_t p2 = vertex(corner + u + v, normal, {1.0f, 1.0f});
        const std::uint32_t p3 = vertex(corner + v, normal, {0.0f, 1.0f});
        triangle(p0, p2, p1);
        triangle(p0, p3, p2);
    }

    // Horizontal direction around the axis at fraction u of a turn. Going around with growing u
    // keeps the texture unmirrored from outside.
    static glm::vec3 around(float u) { return {-std::sin(kTwoPi * u), 0.0f, std::cos(kTwoPi * u)}; }

    // The profile, listed from bottom to top, turned once around the y axis. A point with radius 0
    // is a pole; the triangles that would collapse there are left out.
    void lathe(const std::vector<ProfilePoint>& profile, int segments) {
        const float bottom = profile.front().y;
        const float span = std::max(profile.back().y - bottom, 1e-6f);
        const auto first = static_cast<std::uint32_t>(positions.size());
        const auto columns = static_cast<std::uint32_t>(segments + 1);
        for (const ProfilePoint& p : profile) {
            for (int i = 0; i <= segments; ++i) {
                const float u = static_cast<float>(i) / static_cast<float>(segments);
                const glm::vec3 out = around(u);
                const glm::vec3 position = out * p.radius + glm::vec3(0.0f, p.y, 0.0f);
                const glm::vec3 normal = out * p.normal.x + glm::vec3(0.0f, p.normal.y, 0.0f);
                vertex(position, normal, {u, (p.y - bottom) / span});
            }
        }
        for (std::size_t j = 0; j + 1 < profile.size(); ++j) {
            const auto row = first + static_cast<std::uint32_t>(j) * columns;
            for (std::uint32_t i = 0; i < columns - 1; ++i) {
                const std::uint32_t a = row + i, b = row + i + 1, c = row + columns + i + 1, d = row + columns + i;
                if (profile[j + 1].radius > 0.0f) triangle(a, d, c);
                if (profile[j].radius > 0.0f) triangle(a, c, b);
            }
        }
    }

    // A flat end cap at height y, facing up (+y) or down.
    void disc(float radius, float y, bool facingUp, int segments) {
        const glm::vec3 normal(0.0f, facingUp ? 1.0f : -1.0f, 0.0f);
        // Texture v runs along +z on top and -z underneath, u along +x on both.
        const float vSign = facingUp ? 1.0f : -1.0f;
        auto uvAt = [&](glm::vec3 p) {
            return glm::vec2(0.5f + p.x / (2.0f * radius), 0.5f + vSign * p.z / (2.0f * radius));
        };
        const glm::vec3 middle(0.0f, y, 0.0f);
        const std::uint32_t centre = vertex(middle, normal, uvAt(middle));
        const auto ring = static_cast<std::uint32_t>(positions.size());
        for (int i = 0; i <= segments; ++i) {
            const glm::vec3 p = around(static_cast<float>(i) / static_cast<float>(segments)) * radius + middle;
            vertex(p, normal, uvAt(p));
        }
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
            if (facingUp) {
                triangle(centre, ring + i + 1, ring + i);
            } else {
                triangle(centre, ring + i, ring + i + 1);
            }
        }
    }

    std::shared_ptr<Mesh> build() {
        return Mesh::fromArrays(std::move(positions), std::move(normals), std::move(uvs), std::move(indices));
    }
};

// Points of a circular arc in the profile plane, from angle `from` to `to` (radians above the
// horizontal) in `steps` steps, around height centreY. Ends at +-90 degrees are exact poles.
void appendArc(std::vector<ProfilePoint>& profile, float radius, float centreY, float from, float to, int steps,
               bool skipFirst) {
    for (int k = skipFirst ? 1 : 0; k <= steps; ++k) {
        const float angle = from + (to - from) * static_cast<float>(k) / static_cast<float>(steps);
        const bool pole = std::abs(std::abs(angle) - kHalfPi) < 1e-6f;
        const float c = pole ? 0.0f : std::cos(angle);
        const float s = pole ? std::copysign(1.0f, angle) : std::sin(angle);
        profile.push_back({radius * c, centreY + radius * s, {c, s}});
    }
}

} // namespace

std::shared_ptr<Mesh> Mesh::fromArrays(std::vector<glm::vec3> positions, std::vector<glm::vec3> normals,
                                       std::vector<glm::vec2> uvs, std::vector<std::uint32_t> indices,
                                       std::vector<SubMesh> subMeshes) {
    const std::size_t count = positions.size();
    if (normals.size() != count || uvs.size() != count || indices.size() % 3 != 0) {
        Log::error("Mesh arrays disagree: " + std::to_string(count) + " positions, " + std::to_string(normals.size()) +
                   " normals, " + std::to_string(uvs.size()) + " uvs, " + std::to_string(indices.size()) + " indices.");
        return nullptr;
    }
    if (std::any_of(indices.begin(), indices.end(), [count](std::uint32_t i) { return i >= count; })) {
        Log::error("Mesh index out of range for " + std::to_string(count) + " vertices.");
        return nullptr;
    }
    const std::size_t indexCount = indices.size();
    if (std::any_of(subMeshes.begin(), subMeshes.end(), [indexCount](const SubMesh& part) {
            return part.firstIndex % 3 != 0 || part.indexCount % 3 != 0 ||
                   std::size_t{part.firstIndex} + part.indexCount > indexCount;
        })) {
        Log::error("Mesh sub-mesh outside its " + std::to_string(indexCount) + " indices or not whole triangles.");
        return nullptr;
    }
    if (subMeshes.empty()) subMeshes.push_back({0, static_cast<std::uint32_t>(indexCount)});
    std::shared_ptr<Mesh> mesh(new Mesh());
    if (count > 0) {
        glm::vec3 lo = positions.front();
        glm::vec3 hi = positions.front();
        for (const glm::vec3& p : positions) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        mesh->bounds_ = Bounds::fromMinMax(lo, hi);
    }
    mesh->positions_ = std::move(positions);
    mesh->normals_ = std::move(normals);
    mesh->uvs_ = std::move(uvs);
    mesh->indices_ = std::move(indices);
    mesh->subMeshes_ = std::move(subMeshes);
    return mesh;
}

const Mesh::SubMesh& Mesh::subMeshFor(std::size_t index) const {
    return subMeshes_[std::min(index, subMeshes_.size() - 1)];
}

std::shared_ptr<Mesh> Mesh::box(glm::vec3 size) {
    MeshBuilder builder;
    const glm::vec3 faces[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& normal : faces) {
        // Upright on the sides; on top v runs forward (+z), underneath backward.
        const glm::vec3 vAxis =
            std::abs(normal.y) > 0.5f ? glm::vec3(0.0f, 0.0f, normal.y) : glm::vec3(0.0f, 1.0f, 0.0f);
        const glm::vec3 uAxis = glm::cross(normal, vAxis);
        const glm::vec3 u = uAxis * glm::dot(glm::abs(uAxis), size);
        const glm::vec3 v = vAxis * glm::dot(glm::abs(vAxis), size);
        const glm::vec3 faceCentre = normal * (glm::dot(glm::abs(normal), size) * 0.5f);
        builder.rectangle(faceCentre - 0.5f * u - 0.5f * v, u, v, normal);
    }
    return builder.build();
}

std::shared_ptr<Mesh> Mesh::sphere(float radius, int segments, int rings) {
    std::vector<ProfilePoint> profile;
    appendArc(profile, radius, 0.0f, -kHalfPi, kHalfPi, std::max(rings, 2), false);
    MeshBuilder builder;
    builder.lathe(profile, std::max(segments, 3));
    return builder.build();
}

std::shared_ptr<Mesh> Mesh::cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    const float half = 0.5f * height;
    MeshBuilder builder;
    builder.lathe({{radius, -half, {1.0f, 0.0f}}, {radius, half, {1.0f, 0.0f}}}, segments);
    builder.disc(radius, half, true, segments);
    builder.disc(radius, -half, false, segments);
    return builder.build();
}

std::shared_ptr<Mesh> Mesh::capsule(float radius, float height, int segments, int capRings) {
    capRings = std::max(capRings, 1);
    const float straight = std::max(0.0f, 0.5f * height - radius);
    std::vector<ProfilePoint> profile;
    appendArc(profile, radius, -straight, -kHalfPi, 0.0f, capRings, false);
    // With no straight part both rims are one ring.
    appendArc(profile, radius, straight, 0.0f, kHalfPi, capRings, straight <= 0.0f);
    MeshBuilder builder;
    builder.lathe(profile, std::max(segments, 3));
    return builder.build();
}

std::shared_ptr<Mesh> Mesh::plane(glm::vec2 size) {
    MeshBuilder builder;
    builder.rectangle({-0.5f * size.x, 0.0f, -0.5f * size.y}, {size.x, 0.0f, 0.0f}, {0.0f, 0.0f, size.y},
                      {0.0f, 1.0f, 0.0f});
    return builder.build();
}

std::shared_ptr<Mesh> Mesh::quad(glm::vec2 size) {
    MeshBuilder builder;
    builder.rectangle({-0.5f * size.x, -0.5f * size.y, 0.0f}, {size.x, 0.0f, 0.0f}, {0.0f, size.y, 0.0f},
                      {0.0f, 0.0f, -1.0f});
    return builder.build();
}

} // namespace engine
