#pragma once

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {

inline float interpolateKey(float a, float b, float t) {
    return a + (b - a) * t;
}
inline glm::vec3 interpolateKey(const glm::vec3& a, const glm::vec3& b, float t) {
    return glm::mix(a, b, t);
}
// Shortest arc, so two keys a little either side of a sign flip do not spin the long way round.
inline glm::quat interpolateKey(const glm::quat& a, const glm::quat& b, float t) {
    return glm::slerp(a, b, t);
}

// Values over time, sorted by time, sampled by interpolating the two keys around a time and
// holding the first and last key outside them.
template <class T>
class Keyframes {
public:
    // A key at the time of an existing one replaces it.
    void add(float time, const T& value) {
        auto at = std::lower_bound(keys_.begin(), keys_.end(), time, [](const Key& k, float t) { return k.time < t; });
        if (at != keys_.end() && at->time == time) {
            at->value = value;
            return;
        }
        keys_.insert(at, Key{time, value});
    }

    bool empty() const { return keys_.empty(); }

    // Requires at least one key.
    T sample(float time) const {
        auto after =
            std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
        if (after == keys_.begin()) return keys_.front().value;
        if (after == keys_.end()) return keys_.back().value;
        const Key& before = *(after - 1);
        const float span = after->time - before.time;
        return interpolateKey(before.value, after->value, (time - before.time) / span);
    }

private:
    struct Key {
        float time;
        T value;
    };
    std::vector<Key> keys_;
};

} // namespace engine
