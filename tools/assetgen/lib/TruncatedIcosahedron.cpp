/*
 * Builds the solid once, as a list of face planes, and then answers direction queries against it.
 * The constructor derives cut corners from a regular icosahedron, then gives each face a unit
 * normal and its plane's distance from the centre. panelAt only reads that list and the edge
 * length, intersecting a ray with the planes.
 */
#include "tools/assetgen/lib/TruncatedIcosahedron.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace assetgen {

namespace {

std::vector<glm::vec3> icosahedronVertices() {
    const float phi = std::numbers::phi_v<float>;
    std::vector<glm::vec3> v;
    for (float a : {-1.0f, 1.0f}) {
        for (float b : {-phi, phi}) {
            v.push_back({0.0f, a, b});
            v.push_back({a, b, 0.0f});
            v.push_back({b, 0.0f, a});
        }
    }
    return v;
}

} // namespace

TruncatedIcosahedron::TruncatedIcosahedron() {
    // Cut every corner of an icosahedron (edge 2) a third of the way along its edges: the corners
    // become the pentagons and the triangles the hexagons.
    const std::vector<glm::vec3> ico = icosahedronVertices();
    constexpr float icoEdge = 2.0f;
    auto adjacent = [&](std::size_t i, std::size_t j) {
        // Non-adjacent vertices are at least 2 * phi, about 3.24, apart, so the tolerance only
        // absorbs rounding.
        return std::abs(glm::distance(ico[i], ico[j]) - icoEdge) < 1e-3f;
    };

    std::vector<glm::vec3> corners;
    for (std::size_t i = 0; i < ico.size(); ++i) {
        for (std::size_t j = 0; j < ico.size(); ++j) {
            // Ordered pairs matter: each edge is cut from both ends, giving 12 * 5 = 60 corners
            // and leaving its middle third.
            if (i != j && adjacent(i, j)) corners.push_back(ico[i] + (ico[j] - ico[i]) / 3.0f);
        }
    }
    edgeLength_ = icoEdge / 3.0f;

    std::vector<glm::vec3> normals;
    std::vector<bool> pentagon;
    for (const glm::vec3& v : ico) {
        normals.push_back(glm::normalize(v));
        pentagon.push_back(true);
    }
    for (std::size_t i = 0; i < ico.size(); ++i) {
        for (std::size_t j = i + 1; j < ico.size(); ++j) {
            for (std::size_t k = j + 1; k < ico.size(); ++k) {
                if (adjacent(i, j) && adjacent(j, k) && adjacent(i, k)) {
                    // The sum points through the triangle's centre; normalizing makes dividing by
                    // three unnecessary.
                    normals.push_back(glm::normalize(ico[i] + ico[j] + ico[k]));
                    pentagon.push_back(false);
                }
            }
        }
    }
    for (std::size_t f = 0; f < normals.size(); ++f) {
        float distance = 0.0f;
        for (const glm::vec3& c : corners)
            distance = std::max(distance, glm::dot(normals[f], c));
        faces_.push_back({normals[f], distance, pentagon[f]});
    }
}

TruncatedIcosahedron::Panel TruncatedIcosahedron::panelAt(glm::vec3 direction) const {
    const glm::vec3 u = glm::normalize(direction);
    // The ray leaves the convex solid through the face whose plane it meets first.
    const Face* hit = &faces_.front();
    float best = -std::numeric_limits<float>::max();
    for (const Face& f : faces_) {
        // The ray meets this plane at length 1 / reach, so the largest reach is the nearest hit;
        // planes behind the centre give negative values. The direction must be non-zero.
        const float reach = glm::dot(f.normal, u) / f.distance;
        if (reach > best) {
            best = reach;
            hit = &f;
        }
    }
    const glm::vec3 point = u / best;
    float seam = std::numeric_limits<float>::max();
    for (const Face& f : faces_) {
        // The gap to another face's plane shrinks to zero at a shared edge.
        if (&f != hit) seam = std::min(seam, f.distance - glm::dot(f.normal, point));
    }
    return {hit->pentagon, seam / edgeLength_};
}

} // namespace assetgen
