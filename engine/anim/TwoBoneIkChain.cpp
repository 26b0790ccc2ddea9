#include "engine/anim/TwoBoneIkChain.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace engine {

namespace {

constexpr float kTiny = 1e-6f;

bool isBelow(const SceneObject& child, const SceneObject& ancestor) {
    for (const SceneObject* o = child.parent(); o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

// Any unit vector at right angles to `v`.
glm::vec3 perpendicular(glm::vec3 v) {
    const glm::vec3 n = glm::normalize(v);
    return glm::normalize(glm::cross(n, std::abs(n.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0)));
}

// The shortest rotation that turns direction `from` into direction `to` (both unit length).
glm::quat rotationBetween(glm::vec3 from, glm::vec3 to) {
    const float cosine = glm::dot(from, to);
    if (cosine < -1.0f + 1e-6f) return glm::angleAxis(glm::pi<float>(), perpendicular(from));
    const glm::vec3 axis = glm::cross(from, to);
    const float s = std::sqrt((1.0f + cosine) * 2.0f);
    return glm::normalize(glm::quat(s * 0.5f, axis.x / s, axis.y / s, axis.z / s));
}

float angleBetween(glm::vec3 a, glm::vec3 b) {
    return std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f));
}

} // namespace

bool TwoBoneIkChain::isChain(const SceneObject& upper, const SceneObject& lower, const SceneObject& end) {
    return isBelow(lower, upper) && isBelow(end, lower);
}

TwoBoneIkChain::TwoBoneIkChain(SceneObject& upper, SceneObject& lower, SceneObject& end)
    : upper_(upper), lower_(lower), end_(end) {
    const glm::vec3 a = upper.position();
    const glm::vec3 b = lower.position();
    const glm::vec3 c = end.position();
    glm::vec3 axis = glm::cross(a - b, c - b);
    if (glm::length(axis) < kTiny) axis = perpendicular(b - a);
    bendAxisInUpper_ = glm::inverse(upper.rotation()) * glm::normalize(axis);
}

void TwoBoneIkChain::solve(glm::vec3 goal, float weight) const {
    SceneObject* upper = upper_.get();
    SceneObject* lower = lower_.get();
    SceneObject* end = end_.get();
    weight = std::clamp(weight, 0.0f, 1.0f);
    if (!upper || !lower || !end || weight <= 0.0f) return;

    const glm::vec3 a = upper->position();
    const glm::vec3 b = lower->position();
    const glm::vec3 c = end->position();
    const glm::vec3 target = glm::mix(c, goal, weight);
    const float upperLength = glm::length(b - a);
    const float lowerLength = glm::length(c - b);
    const float reach = glm::length(target - a);
    if (upperLength < kTiny || lowerLength < kTiny || reach < kTiny) return;

    // Elbow: the interior angle at b that puts the end at the target's distance from a.
    const float distance = std::clamp(reach, std::abs(upperLength - lowerLength), upperLength + lowerLength);
    const float cosine = (upperLength * upperLength + lowerLength * lowerLength - distance * distance) /
                         (2.0f * upperLength * lowerLength);
    const float wanted = std::acos(std::clamp(cosine, -1.0f, 1.0f));
    glm::vec3 axis = glm::cross(a - b, c - b);
    if (glm::length(axis) < kTiny * upperLength * lowerLength) {
        // Straight limb: bend in the remembered plane, kept at right angles to the upper bone.
        const glm::vec3 along = glm::normalize(b - a);
        axis = upper->rotation() * bendAxisInUpper_;
        axis -= along * glm::dot(axis, along);
        if (glm::length(axis) < kTiny) axis = perpendicular(along);
    }
    // Turning b->c about (b->a x b->c) opens the angle between them.
    const float opening = wanted - angleBetween(a - b, c - b);
    lower->setRotation(glm::angleAxis(opening, glm::normalize(axis)) * lower->rotation());

    // Shoulder: swing the whole limb so that the end lies on the line from a to the target.
    const glm::vec3 reached = end->position() - a;
    if (glm::length(reached) < kTiny) return;
    upper->setRotation(rotationBetween(glm::normalize(reached), glm::normalize(target - a)) * upper->rotation());
}

} // namespace engine
