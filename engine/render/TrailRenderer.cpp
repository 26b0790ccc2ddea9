/*
 * Keeps an object's recent positions in a ring of fixed size: the live samples start at oldest_
 * and run for count_ slots, wrapping at the end.
 */
#include "engine/render/TrailRenderer.hpp"

#include "engine/core/World.hpp"

#include <algorithm>

namespace engine {

// At least one slot, since indexes are taken modulo the ring's size.
TrailRenderer::TrailRenderer(std::size_t capacity) : ring_(std::max<std::size_t>(capacity, 1)) {}

std::vector<TrailRenderer::Point> TrailRenderer::points() const {
    std::vector<Point> out;
    out.reserve(count_);
    for (std::size_t i = 0; i < count_; ++i)
        out.push_back(point(i));
    return out;
}

void TrailRenderer::clear() {
    oldest_ = 0;
    count_ = 0;
}

void TrailRenderer::onAfterFrame() {
    if (time <= 0.0f) {
        clear();
        return;
    }
    const double now = world().time().time();
    // Samples lie in time order, so the first one young enough ends the search.
    while (count_ > 0 && now - point(0).time > static_cast<double>(time)) {
        oldest_ = (oldest_ + 1) % ring_.size();
        --count_;
    }
    const Point sample{sceneObject().position(), now};
    if (count_ == ring_.size()) {
        ring_[oldest_] = sample;
        oldest_ = (oldest_ + 1) % ring_.size();
    } else {
        // With 4 slots, oldest_ 3 and count_ 2, the sample goes to slot 5 % 4 = 1.
        ring_[(oldest_ + count_) % ring_.size()] = sample;
        ++count_;
    }
}

} // namespace engine
