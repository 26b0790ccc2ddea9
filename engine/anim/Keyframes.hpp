#pragma once

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <type_traits>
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

// What slerp works out from two keys alone, worked out once when the keys are set: the far
// key on the near side of the sphere, the angle between them and its sine, or that the keys are
// so close that slerp mixes them linearly. Sampling then does slerp's remaining steps.
struct SlerpSegment {
    glm::quat to{1.0f, 0.0f, 0.0f, 0.0f};
    float angle = 0.0f;
    float sinAngle = 0.0f;
    bool linear = false;

    static SlerpSegment between(const glm::quat& x, const glm::quat& y) {
        SlerpSegment s;
        s.to = y;
        float cosTheta = glm::dot(x, y);
        if (cosTheta < 0.0f) {
            s.to = -y;
            cosTheta = -cosTheta;
        }
        s.linear = cosTheta > 1.0f - glm::epsilon<float>();
        if (!s.linear) {
            s.angle = glm::acos(cosTheta);
            s.sinAngle = glm::sin(s.angle);
        }
        return s;
    }
    // glm::slerp(x, y, a) bit for bit, with this segment made from x and y.
    glm::quat at(const glm::quat& x, float a) const {
        const glm::quat& z = to;
        if (linear)
            return glm::quat(glm::mix(x.w, z.w, a), glm::mix(x.x, z.x, a), glm::mix(x.y, z.y, a),
                             glm::mix(x.z, z.z, a));
        return (glm::sin((1.0f - a) * angle) * x + glm::sin(a * angle) * z) / sinAngle;
    }
};

// Where a time falls among key times: the first key after it (0 before every key, the count
// after them all) and how far it lies between that key and the one before. The tracks of a clip
// that share their key times share this, so it is found once for them all.
struct KeyPlace {
    std::size_t after;
    float t;
};
inline KeyPlace locateKey(std::span<const float> times, float time) {
    const auto after = std::upper_bound(times.begin(), times.end(), time);
    const auto index = static_cast<std::size_t>(after - times.begin());
    if (index == 0 || index == times.size()) return {index, 0.0f};
    const float before = times[index - 1];
    return {index, (time - before) / (times[index] - before)};
}

// Values over time, sorted by time, sampled by interpolating the two keys around a time and
// holding the first and last key outside them.
template <class T>
class Keyframes {
public:
    // A key at the time of an existing one replaces it.
    void add(float time, const T& value) {
        auto at = std::lower_bound(keys_.begin(), keys_.end(), time, [](const Key& k, float t) { return k.time < t; });
        const auto index = static_cast<std::size_t>(at - keys_.begin());
        const bool replaces = at != keys_.end() && at->time == time;
        if (replaces) {
            at->value = value;
        } else {
            keys_.insert(at, Key{time, value});
        }
        if constexpr (kSlerped) {
            // The segments either side of the key are new.
            if (!replaces && keys_.size() >= 2)
                segments_.insert(segments_.begin() + static_cast<std::ptrdiff_t>(std::min(index, segments_.size())),
                                 SlerpSegment{});
            for (std::size_t i = index == 0 ? 0 : index - 1; i <= index && i + 1 < keys_.size(); ++i)
                segments_[i] = SlerpSegment::between(keys_[i].value, keys_[i + 1].value);
        }
    }

    bool empty() const { return keys_.empty(); }

    // Requires at least one key.
    T sample(float time) const {
        const auto after =
            std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
        return sampleAt(place(static_cast<std::size_t>(after - keys_.begin()), time));
    }

    // sample() at a time placed among keys at exactly this track's times, bit for bit.
    T sampleAt(KeyPlace place) const {
        if (place.after == 0) return keys_.front().value;
        if (place.after >= keys_.size()) return keys_.back().value;
        const Key& before = keys_[place.after - 1];
        if constexpr (kSlerped) {
            return segments_[place.after - 1].at(before.value, place.t);
        } else {
            return interpolateKey(before.value, keys_[place.after].value, place.t);
        }
    }

    // Whether the keys sit at exactly these times.
    bool hasTimes(std::span<const float> times) const {
        return std::equal(keys_.begin(), keys_.end(), times.begin(), times.end(),
                          [](const Key& k, float t) { return k.time == t; });
    }
    void appendTimes(std::vector<float>& out) const {
        for (const Key& k : keys_)
            out.push_back(k.time);
    }

private:
    // The same arithmetic as locateKey(), on the keys' own times.
    KeyPlace place(std::size_t after, float time) const {
        if (after == 0 || after == keys_.size()) return {after, 0.0f};
        const Key& before = keys_[after - 1];
        return {after, (time - before.time) / (keys_[after].time - before.time)};
    }

    static constexpr bool kSlerped = std::is_same_v<T, glm::quat>;
    struct Key {
        float time;
        T value;
    };
    std::vector<Key> keys_;
    std::vector<SlerpSegment> segments_; // between each key and the next, for rotations
};

} // namespace engine
