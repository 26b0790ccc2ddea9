// Rotation keys keep what slerp works out from each pair of keys; a sample must still be exactly
// glm::slerp of the keys around it, however the keys were added.
#include "engine/anim/Keyframes.hpp"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

std::array<uint32_t, 4> bits(const glm::quat& q) {
    return {std::bit_cast<uint32_t>(q.w), std::bit_cast<uint32_t>(q.x), std::bit_cast<uint32_t>(q.y),
            std::bit_cast<uint32_t>(q.z)};
}

// What sampling interpolated every time before: slerp of the two keys around the time.
glm::quat expectedAt(const std::vector<std::pair<float, glm::quat>>& sorted, float time) {
    if (time <= sorted.front().first) return sorted.front().second;
    if (time >= sorted.back().first) return sorted.back().second;
    std::size_t i = 0;
    while (sorted[i + 1].first <= time)
        ++i;
    const float t = (time - sorted[i].first) / (sorted[i + 1].first - sorted[i].first);
    return glm::slerp(sorted[i].second, sorted[i + 1].second, t);
}

TEST(RotationKeys, SampleExactlyAsSlerpOfTheKeysAroundTheTime) {
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const glm::quat a = glm::angleAxis(0.3f, up);
    const glm::quat b = glm::angleAxis(2.9f, glm::normalize(glm::vec3(1.0f, 0.2f, 0.0f)));
    const glm::quat far = -glm::angleAxis(0.8f, up);                              // the far side of the sphere from a
    const glm::quat near = glm::normalize(glm::quat(a.w, a.x + 1e-5f, a.y, a.z)); // slerp mixes linearly
    // Added out of order, with one key replaced: each insertion must refresh its neighbours.
    engine::Keyframes<glm::quat> keys;
    keys.add(1.0f, b);
    keys.add(0.0f, a);
    keys.add(0.5f, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    keys.add(0.5f, far);
    keys.add(0.25f, near);
    keys.add(2.0f, a);
    keys.add(1.5f, b);
    const std::vector<std::pair<float, glm::quat>> sorted{{0.0f, a}, {0.25f, near}, {0.5f, far},
                                                          {1.0f, b}, {1.5f, b},     {2.0f, a}};
    for (float time = -0.1f; time < 2.2f; time += 0.0371f)
        EXPECT_EQ(bits(keys.sample(time)), bits(expectedAt(sorted, time))) << "at " << time;
}

} // namespace
