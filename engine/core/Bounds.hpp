#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

// An axis-aligned box in world or local space. Faces count as inside, so a point on a face is
// contained and boxes that touch intersect.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f}; // half the size along each axis

    static Bounds fromMinMax(glm::vec3 min, glm::vec3 max);

    glm::vec3 size() const { return extents * 2.0f; }
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }

    bool contains(glm::vec3 point) const;
    bool intersects(const Bounds& other) const;
    // Grows the box just enough to hold the point.
    void encapsulate(glm::vec3 point);
    // The axis-aligned box around this box's eight corners after the transform.
    Bounds transformed(const glm::mat4& transform) const;
};

} // namespace engine
