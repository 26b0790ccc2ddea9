#include "scenes/parts/PitchMarkings.hpp"

#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>
#include <vector>

namespace scenes {

namespace {

constexpr float kHalfWidth = 34.0f;
constexpr float kHalfway = -52.5f;
// Where the lines stop toward the far end: under the stand behind the kicker.
constexpr float kFarEnd = -64.0f;
constexpr float kLineHalfWidth = 0.06f;
constexpr float kCircleRadius = 9.15f;
constexpr glm::vec2 kPenaltySpot{0.0f, -11.0f};

// Quads on the ground, each given by its four corners in the xz plane and texture u at them.
class StripBuilder {
public:
    void quad(glm::vec2 a0, glm::vec2 a1, glm::vec2 b1, glm::vec2 b0, glm::vec2 uvA0, glm::vec2 uvA1, glm::vec2 uvB1,
              glm::vec2 uvB0) {
        const auto first = static_cast<std::uint32_t>(positions_.size());
        for (const auto& [p, uv] : {std::pair{a0, uvA0}, {a1, uvA1}, {b1, uvB1}, {b0, uvB0}}) {
            positions_.push_back({p.x, 0.0f, p.y});
            normals_.push_back({0.0f, 1.0f, 0.0f});
            uvs_.push_back(uv);
        }
        // Faces up: cross(b - a, c - a) must point along +y.
        const glm::vec3 n =
            glm::cross(positions_[first + 1] - positions_[first], positions_[first + 2] - positions_[first]);
        if (n.y >= 0.0f) {
            indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        } else {
            indices_.insert(indices_.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
        }
    }

    // A straight line from a to b, lengthened by half a line at both ends so that corners close.
    void segment(glm::vec2 a, glm::vec2 b) {
        const glm::vec2 along = glm::normalize(b - a);
        const glm::vec2 side = glm::vec2(-along.y, along.x) * (0.5f * PitchMarkings::kStripWidth);
        a -= along * kLineHalfWidth;
        b += along * kLineHalfWidth;
        quad(a - side, a + side, b + side, b - side, {0, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0.5f});
    }

    // A circle's arc from angle `from` to `to` (radians, 0 toward +x, counterclockwise seen from
    // above in x and z).
    void arc(glm::vec2 centre, float radius, float from, float to, int steps) {
        const float inner = radius - 0.5f * PitchMarkings::kStripWidth;
        const float outer = radius + 0.5f * PitchMarkings::kStripWidth;
        for (int i = 0; i < steps; ++i) {
            const float t0 = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
            const float t1 = from + (to - from) * static_cast<float>(i + 1) / static_cast<float>(steps);
            const glm::vec2 d0{std::cos(t0), std::sin(t0)};
            const glm::vec2 d1{std::cos(t1), std::sin(t1)};
            quad(centre + d0 * inner, centre + d0 * outer, centre + d1 * outer, centre + d1 * inner, {0, 0.5f},
                 {1, 0.5f}, {1, 0.5f}, {0, 0.5f});
        }
    }

    std::shared_ptr<engine::Mesh> build() {
        return engine::Mesh::fromArrays(std::move(positions_), std::move(normals_), std::move(uvs_),
                                        std::move(indices_));
    }

private:
    std::vector<glm::vec3> positions_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uvs_;
    std::vector<std::uint32_t> indices_;
};

// An open box from the goal line: its two sides and its front.
void area(StripBuilder& strips, float halfWidth, float depth) {
    strips.segment({-halfWidth, 0.0f}, {-halfWidth, -depth});
    strips.segment({halfWidth, 0.0f}, {halfWidth, -depth});
    strips.segment({-halfWidth, -depth}, {halfWidth, -depth});
}

} // namespace

std::shared_ptr<engine::Mesh> PitchMarkings::lines() {
    constexpr float kPi = std::numbers::pi_v<float>;
    StripBuilder strips;
    strips.segment({-kHalfWidth, 0.0f}, {kHalfWidth, 0.0f});
    strips.segment({-kHalfWidth, 0.0f}, {-kHalfWidth, kFarEnd});
    strips.segment({kHalfWidth, 0.0f}, {kHalfWidth, kFarEnd});
    strips.segment({-kHalfWidth, kHalfway}, {kHalfWidth, kHalfway});
    strips.arc({0.0f, kHalfway}, kCircleRadius, 0.0f, 2.0f * kPi, 64);
    area(strips, 9.16f, 5.5f);
    area(strips, 20.16f, 16.5f);
    // The arc of the penalty circle outside the area (z < -16.5).
    const float reach = std::acos((16.5f + kPenaltySpot.y) / kCircleRadius);
    strips.arc(kPenaltySpot, kCircleRadius, -0.5f * kPi - reach, -0.5f * kPi + reach, 24);
    // Corner arcs, inside the field.
    strips.arc({-kHalfWidth, 0.0f}, 1.0f, -0.5f * kPi, 0.0f, 8);
    strips.arc({kHalfWidth, 0.0f}, 1.0f, -kPi, -0.5f * kPi, 8);
    return strips.build();
}

std::shared_ptr<engine::Mesh> PitchMarkings::spots() {
    StripBuilder spots;
    const float h = 0.5f * kSpotSize;
    for (const glm::vec2 at : {kPenaltySpot, glm::vec2(0.0f, kHalfway)})
        spots.quad(at + glm::vec2(-h, -h), at + glm::vec2(h, -h), at + glm::vec2(h, h), at + glm::vec2(-h, h), {0, 0},
                   {1, 0}, {1, 1}, {0, 1});
    return spots.build();
}

} // namespace scenes
