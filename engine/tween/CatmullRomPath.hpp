#pragma once

#include <glm/vec3.hpp>
#include <vector>

namespace engine {

// A smooth curve through every given point: a centripetal Catmull-Rom spline (no cusps or loops
// where points bunch up), walked by arc length so that the parameter advances at an even speed.
class CatmullRomPath {
public:
    // Repeated neighbouring points count once. An empty list gives an empty path.
    explicit CatmullRomPath(const std::vector<glm::vec3>& points);

    bool empty() const { return points_.empty(); }
    float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }

    // The point at fraction `u` of the path's length, clamped to [0, 1]; exactly the first and the
    // last point at the ends. Must not be called on an empty path.
    glm::vec3 pointAt(float u) const;

private:
    // Point at `s` in [0, 1] of the curve between points_[segment] and points_[segment + 1].
    glm::vec3 segmentPoint(std::size_t segment, float s) const;
    glm::vec3 control(std::ptrdiff_t index) const;

    std::vector<glm::vec3> points_;
    glm::vec3 before_{0.0f}; // mirrored ends, so the first and last stretches bend like the others
    glm::vec3 after_{0.0f};
    std::vector<float> knots_;   // knot of each control point, mirrored ends included
    std::vector<float> lengths_; // arc length up to each sample, samplesPerSegment per segment
};

} // namespace engine
