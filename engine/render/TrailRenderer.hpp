#pragma once

#include "engine/core/Component.hpp"

#include <cstddef>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace engine {

// A ribbon behind a moving object: the object's world position is sampled after every frame's
// updates, and samples older than `time` seconds of game time are dropped. At `time` 0 or less it
// holds no points, which is how the kick keeps it from streaking across a reset.
class TrailRenderer : public Component {
public:
    struct Point {
        glm::vec3 position;
        double time; // game time when sampled
    };

    static constexpr std::size_t kDefaultCapacity = 256;

    // When full, a new sample replaces the oldest.
    explicit TrailRenderer(std::size_t capacity = kDefaultCapacity);

    float time = 1.0f;       // seconds a point lives
    float startWidth = 0.2f; // at the newest point
    float endWidth = 0.0f;   // at the oldest point
    glm::vec4 color{1.0f};

    // Oldest first.
    std::size_t pointCount() const { return count_; }
    const Point& point(std::size_t index) const { return ring_[(oldest_ + index) % ring_.size()]; }
    std::vector<Point> points() const;
    std::size_t capacity() const { return ring_.size(); }
    // Width along the trail: fraction 0 at the newest point, 1 at the oldest.
    float widthAt(float fraction) const { return startWidth + (endWidth - startWidth) * fraction; }

    void clear();

    void onEnabled() override { clear(); }
    void onAfterFrame() override;

private:
    std::vector<Point> ring_;
    std::size_t oldest_ = 0;
    std::size_t count_ = 0;
};

} // namespace engine
