#include "engine/tween/CatmullRomPath.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace engine {

namespace {

constexpr std::size_t samplesPerSegment = 32;
// Points closer than this are one point: a zero knot span would divide by zero.
constexpr float samePointDistance = 1e-6f;

// Centripetal: knot spans are the square root of the distance between neighbouring points.
float knotSpan(glm::vec3 a, glm::vec3 b) {
    return std::sqrt(glm::distance(a, b));
}

glm::vec3 blend(glm::vec3 a, glm::vec3 b, float ta, float tb, float t) {
    return a * ((tb - t) / (tb - ta)) + b * ((t - ta) / (tb - ta));
}

} // namespace

CatmullRomPath::CatmullRomPath(const std::vector<glm::vec3>& points) {
    for (const glm::vec3& p : points)
        if (points_.empty() || glm::distance(points_.back(), p) > samePointDistance) points_.push_back(p);
    if (points_.size() < 2) {
        if (!points_.empty()) lengths_.push_back(0.0f);
        return;
    }

    const std::size_t n = points_.size();
    before_ = 2.0f * points_[0] - points_[1];
    after_ = 2.0f * points_[n - 1] - points_[n - 2];
    knots_.reserve(n + 2);
    knots_.push_back(0.0f);
    for (std::ptrdiff_t i = -1; i <= static_cast<std::ptrdiff_t>(n) - 1; ++i)
        knots_.push_back(knots_.back() + knotSpan(control(i), control(i + 1)));

    lengths_.reserve((n - 1) * samplesPerSegment + 1);
    lengths_.push_back(0.0f);
    for (std::size_t segment = 0; segment + 1 < n; ++segment) {
        glm::vec3 previous = points_[segment];
        for (std::size_t k = 1; k <= samplesPerSegment; ++k) {
            const glm::vec3 p = k == samplesPerSegment
                                    ? points_[segment + 1]
                                    : segmentPoint(segment, static_cast<float>(k) / samplesPerSegment);
            lengths_.push_back(lengths_.back() + glm::distance(previous, p));
            previous = p;
        }
    }
}

glm::vec3 CatmullRomPath::control(std::ptrdiff_t index) const {
    if (index < 0) return before_;
    if (index >= static_cast<std::ptrdiff_t>(points_.size())) return after_;
    return points_[static_cast<std::size_t>(index)];
}

glm::vec3 CatmullRomPath::pointAt(float u) const {
    if (u <= 0.0f || points_.size() == 1) return points_.front();
    if (u >= 1.0f) return points_.back();

    // The sample interval holding this distance, then the spline parameter within it.
    const float distance = u * length();
    const auto upper = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
    const std::size_t sample = std::min(static_cast<std::size_t>(upper - lengths_.begin()) - 1, lengths_.size() - 2);
    const float span = lengths_[sample + 1] - lengths_[sample];
    const float within = span > 0.0f ? (distance - lengths_[sample]) / span : 0.0f;
    const std::size_t segment = sample / samplesPerSegment;
    const float sampleS = static_cast<float>(sample % samplesPerSegment) / samplesPerSegment;
    float s = sampleS + within / samplesPerSegment;
    // The spline's speed changes within a sample interval, most where short and long stretches
    // meet; rescaling by the distance actually covered from the sample evens it out.
    const glm::vec3 from = sample % samplesPerSegment == 0 ? points_[segment] : segmentPoint(segment, sampleS);
    const float wanted = distance - lengths_[sample];
    glm::vec3 p = segmentPoint(segment, s);
    for (int refinement = 0; refinement < 2; ++refinement) {
        const float covered = glm::distance(from, p);
        if (!(covered > 0.0f)) break;
        s = sampleS + (s - sampleS) * (wanted / covered);
        p = segmentPoint(segment, s);
    }
    return p;
}

glm::vec3 CatmullRomPath::segmentPoint(std::size_t segment, float s) const {
    // Barry and Goldman's pyramid over the four control points around the segment.
    const auto i = static_cast<std::ptrdiff_t>(segment);
    const glm::vec3 p0 = control(i - 1), p1 = control(i), p2 = control(i + 1), p3 = control(i + 2);
    const float t0 = knots_[segment], t1 = knots_[segment + 1], t2 = knots_[segment + 2], t3 = knots_[segment + 3];
    const float t = t1 + (t2 - t1) * s;
    const glm::vec3 a1 = blend(p0, p1, t0, t1, t);
    const glm::vec3 a2 = blend(p1, p2, t1, t2, t);
    const glm::vec3 a3 = blend(p2, p3, t2, t3, t);
    const glm::vec3 b1 = blend(a1, a2, t0, t2, t);
    const glm::vec3 b2 = blend(a2, a3, t1, t3, t);
    return blend(b1, b2, t1, t2, t);
}

} // namespace engine
