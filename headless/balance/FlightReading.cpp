#include "headless/balance/FlightReading.hpp"

#include <cmath>

namespace headless {

std::optional<glm::vec3> FlightReading::crossing(float z) const {
    if (seen_.size() < 3 || !(frame_ > 0.0f)) return std::nullopt;
    // Three sightings spread over the stretch seen, the last one now: the pull is read over as
    // long a span as there is, which a frame's jitter barely moves.
    const std::size_t last = seen_.size() - 1;
    const std::size_t step = last / 2;
    const glm::vec3 a = seen_[last - 2 * step];
    const glm::vec3 b = seen_[last - step];
    const glm::vec3 c = seen_[last];
    const float span = static_cast<float>(step) * frame_;
    const glm::vec3 pull = (c - 2.0f * b + a) / (span * span);
    const glm::vec3 speed = (c - b) / span + 0.5f * pull * span;
    const float ahead = z - c.z;
    // Depth under the pull: ahead = speed.z t + pull.z t^2 / 2, the root nearest now.
    float t = 0.0f;
    if (std::abs(pull.z) < 1e-4f) {
        if (!(speed.z * ahead > 0.0f)) return std::nullopt;
        t = ahead / speed.z;
    } else {
        const float disc = speed.z * speed.z + 2.0f * pull.z * ahead;
        if (!(disc >= 0.0f)) return std::nullopt;
        const float root = std::sqrt(disc);
        const float t1 = (-speed.z + root) / pull.z;
        const float t2 = (-speed.z - root) / pull.z;
        t = t1 >= 0.0f && (t2 < 0.0f || t1 < t2) ? t1 : t2;
        if (!(t >= 0.0f)) return std::nullopt;
    }
    const glm::vec3 at = c + speed * t + 0.5f * pull * t * t;
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) return std::nullopt;
    return glm::vec3{at.x, at.y, z};
}

} // namespace headless
