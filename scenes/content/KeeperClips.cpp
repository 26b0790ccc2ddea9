#include "scenes/content/KeeperClips.hpp"

#include "engine/anim/AnimationClip.hpp"
#include "game/keeper/GoalKeeper.hpp"

#include <algorithm>
#include <array>
#include <string>

namespace scenes {

namespace {

using S = KeeperSkeleton;
using Shape = std::array<float, 3>; // low, middle and high ball

float byHeight(const Shape& values, float height) {
    const float h = std::clamp(height, 0.0f, 1.0f) * 2.0f;
    const auto i = static_cast<std::size_t>(std::min(h, 1.0f));
    return values[i] + (values[i + 1] - values[i]) * (h - static_cast<float>(i));
}

// A value of the dive's last pose, from the near dive's to the full-length one's.
float shape(const Shape& near, const Shape& far, float distance, float height) {
    const float a = byHeight(near, height);
    return a + (byHeight(far, height) - a) * std::clamp(distance, 0.0f, 1.0f);
}

const std::array<std::string, S::BoneCount>& paths() {
    static const auto all = [] {
        std::array<std::string, S::BoneCount> p;
        for (int b = 0; b < S::BoneCount; ++b)
            p[static_cast<std::size_t>(b)] = S::path(static_cast<S::Bone>(b));
        return p;
    }();
    return all;
}

void addPose(engine::AnimationClip& clip, float time, const KeeperPose& pose) {
    for (int b = 0; b < S::BoneCount; ++b) {
        const auto bone = static_cast<S::Bone>(b);
        clip.addRotationKey(paths()[static_cast<std::size_t>(b)], time, pose.rotation(bone));
    }
    clip.addPositionKey(paths()[S::Hips], time, pose.hips);
}

const char* sideName(S::Side side) {
    return side == S::Side::Left ? "left" : "right";
}

std::string pointName(float distance, float height) {
    return std::to_string(static_cast<int>(distance * 100.0f)) + "/" +
           std::to_string(static_cast<int>(height * 100.0f));
}

KeeperPose onSide(KeeperPose leftPose, S::Side side) {
    return side == S::Side::Left ? leftPose : leftPose.mirrored();
}

} // namespace

KeeperClips::Clip KeeperClips::idle() {
    auto clip = std::make_shared<engine::AnimationClip>("idle", 1.2f, true);
    const KeeperPose ready = KeeperPose::ready();
    KeeperPose breathe = ready;
    breathe.hips.y -= 0.02f;
    breathe.leftArm.swing += 6.0f;
    breathe.rightArm.swing += 6.0f;
    addPose(*clip, 0.0f, ready);
    addPose(*clip, 0.6f, breathe);
    addPose(*clip, 1.2f, ready);
    return clip;
}

KeeperClips::Clip KeeperClips::move(Side side) {
    auto clip = std::make_shared<engine::AnimationClip>(std::string("move ") + sideName(side), 0.6f, true);
    const KeeperPose ready = KeeperPose::ready();
    // Authored toward the left: the left foot steps out, then the right one follows.
    KeeperPose stepOut = ready;
    stepOut.hips += glm::vec3(-0.03f, -0.02f, 0.0f);
    stepOut.leftLeg.spread = 20.0f;
    stepOut.rightLeg.spread = 2.0f;
    KeeperPose gather = ready;
    gather.hips += glm::vec3(-0.02f, -0.01f, 0.0f);
    gather.leftLeg.spread = 4.0f;
    gather.rightLeg.spread = 14.0f;
    addPose(*clip, 0.0f, onSide(ready, side));
    addPose(*clip, 0.15f, onSide(stepOut, side));
    addPose(*clip, 0.45f, onSide(gather, side));
    addPose(*clip, 0.6f, onSide(ready, side));
    return clip;
}

float KeeperClips::lateralOf(float distance) const {
    constexpr float kMin = game::GoalKeeper::kDefaultMinDistance;
    constexpr float kMax = game::GoalKeeper::kDefaultMaxDistance;
    return std::min(kMin + (kMax - kMin) * std::clamp(distance, 0.0f, 1.0f), std::max(dive_.reach, kMin));
}

std::vector<float> KeeperClips::distances() const {
    constexpr float kMin = game::GoalKeeper::kDefaultMinDistance;
    constexpr float kMax = game::GoalKeeper::kDefaultMaxDistance;
    const float full = (dive_.reach - kMin) / (kMax - kMin);
    if (full > 0.0f && full < 1.0f) return {0.0f, full, 1.0f};
    return {0.0f, 1.0f};
}

float KeeperClips::diveLength(float distance) const {
    constexpr float kMin = game::GoalKeeper::kDefaultMinDistance;
    const float stretched = (lateralOf(distance) - kMin) / std::max(dive_.reach - kMin, 1e-3f);
    return dive_.diveTime + (dive_.farDiveTime - dive_.diveTime) * stretched;
}

KeeperPose KeeperClips::stretch(Side side, float distance, float height) const {
    constexpr float kMin = game::GoalKeeper::kDefaultMinDistance;
    constexpr float kMax = game::GoalKeeper::kDefaultMaxDistance;
    // The body stretches as far as the glove has to go: a short reach is a small dive.
    const float lateral = lateralOf(distance);
    const float d = (lateral - kMin) / (kMax - kMin);
    const float h = height;
    KeeperPose p = KeeperPose::ready();
    p.roll = shape({20, 10, 5}, {80, 62, 38}, d, h);
    p.bend = 0.15f * p.roll;
    // Into the ball, never away from it: a body that leans back toward the goal line takes the
    // ball with it over the line.
    p.lean = shape({12, 8, 5}, {8, 5, 3}, d, h);
    // Close to the body the leading arm stays bent and in front, so the glove is where a ball
    // just beside him passes; far out it is stretched along the body.
    p.leftArm = {shape({40, 55, 150}, {165, 170, 172}, d, h), shape({35, 35, 15}, {12, 10, 8}, d, h),
                 shape({30, 35, 15}, {8, 6, 5}, d, h)};
    p.rightArm = {shape({15, 35, 140}, {140, 155, 165}, d, h), shape({35, 25, 15}, {15, 10, 5}, d, h), 25.0f};
    p.leftLeg = {shape({25, 20, 10}, {30, 25, 20}, d, h), shape({10, 15, 30}, {20, 30, 40}, d, h),
                 shape({60, 30, 50}, {30, 40, 60}, d, h)};
    p.rightLeg = {shape({5, 5, 0}, {10, 10, 5}, d, h), shape({40, 10, 0}, {-10, -15, -20}, d, h),
                  shape({90, 20, 20}, {20, 20, 30}, d, h)};

    // A little toward the kicker, to meet the ball in front of the line.
    p.hips = {0.0f, 0.0f, 0.05f};
    // Then place the hips so that the leading glove ends where the ball is, up to the level's
    // reach to the side (the slide covers the rest), and from a ball on the ground to above the
    // head. Stretched out sideways a keeper gets less high than jumping up in front of himself,
    // which is what keeps the top corners the hardest to reach.
    const glm::vec3 glove = p.glove(Side::Left);
    const float highNear = 1.75f + dive_.jump;
    const float highFar = 1.5f + 0.5f * dive_.jump;
    const float up = byHeight({0.25f, 1.05f, highNear + (highFar - highNear) * d}, h);
    // (A little away from the ball when the arm alone reaches past it.)
    p.hips.x = std::clamp(-lateral - glove.x, -dive_.reach, 0.25f);
    p.hips.y = std::clamp(up - glove.y, byHeight({0.3f, 0.6f, 1.0f}, h), byHeight({0.8f, 1.0f, 1.15f + dive_.jump}, h));
    return onSide(p, side);
}

KeeperClips::Clip KeeperClips::dive(Side side, float distance, float height) const {
    const float length = diveLength(distance);
    auto clip = std::make_shared<engine::AnimationClip>(
        std::string("save ") + sideName(side) + " " + pointName(distance, height), length, false);
    const KeeperPose ready = KeeperPose::ready();
    const KeeperPose end = stretch(side, distance, height);
    KeeperPose pushOff = KeeperPose::mix(ready, end, 0.15f);
    pushOff.hips.y = ready.hips.y - 0.1f;
    addPose(*clip, 0.0f, ready);
    addPose(*clip, 0.25f * dive_.stretchAt * length, pushOff);
    addPose(*clip, dive_.stretchAt * length, end);
    addPose(*clip, length, end);
    return clip;
}

KeeperClips::Clip KeeperClips::diveReach(Side side, float distance, float height) const {
    const float length = diveLength(distance);
    auto clip = std::make_shared<engine::AnimationClip>(
        std::string("reach ") + sideName(side) + " " + pointName(distance, height), length, false);
    const KeeperPose end = stretch(side, distance, height);
    for (float time : {0.0f, length}) {
        clip->addPositionKey("PointLeft", time, end.glove(Side::Left));
        clip->addPositionKey("PointRight", time, end.glove(Side::Right));
    }
    return clip;
}

KeeperClips::Clip KeeperClips::catchBall(float height) const {
    const float length = dive_.diveTime;
    auto clip = std::make_shared<engine::AnimationClip>("save center " + pointName(0.0f, height), length, false);
    KeeperPose low = KeeperPose::ready();
    low.hips = {0.0f, 0.5f, -0.05f};
    low.lean = 30.0f;
    low.curl = 20.0f;
    low.leftArm = {20.0f, 35.0f, 15.0f};
    low.leftLeg = {15.0f, 80.0f, 110.0f};
    KeeperPose middle = KeeperPose::ready();
    middle.hips = {0.0f, 0.92f, 0.0f};
    middle.lean = 8.0f;
    middle.leftArm = {15.0f, 70.0f, 35.0f};
    middle.leftLeg = {7.0f, 25.0f, 40.0f};
    KeeperPose high = KeeperPose::ready();
    high.hips = {0.0f, 1.0f + dive_.jump, 0.0f};
    high.lean = -5.0f;
    high.leftArm = {25.0f, 165.0f, 10.0f};
    high.leftLeg = {5.0f, 10.0f, 20.0f};
    for (KeeperPose* p : {&low, &middle, &high}) {
        p->rightArm = p->leftArm;
        p->rightLeg = p->leftLeg;
    }
    const float h = std::clamp(height, 0.0f, 1.0f);
    const KeeperPose caught =
        h <= 0.5f ? KeeperPose::mix(low, middle, h * 2.0f) : KeeperPose::mix(middle, high, h * 2.0f - 1.0f);
    addPose(*clip, 0.0f, KeeperPose::ready());
    addPose(*clip, 0.75f * dive_.stretchAt * length, caught);
    addPose(*clip, length, caught);
    return clip;
}

KeeperClips::Clip KeeperClips::getUp(Side side, float distance) const {
    constexpr float kLength = 1.6f;
    auto clip = std::make_shared<engine::AnimationClip>(
        std::string("get up ") + sideName(side) + " " + pointName(distance, 0.0f), kLength, false);
    const KeeperPose down = stretch(Side::Left, distance, 0.0f);
    KeeperPose lying = down;
    lying.leftArm.raise = 120.0f;
    lying.rightArm.raise = 90.0f;
    KeeperPose kneel = KeeperPose::ready();
    kneel.hips = {down.hips.x, 0.55f, -0.1f};
    kneel.lean = 20.0f;
    kneel.leftLeg = {10.0f, 80.0f, 100.0f};
    kneel.rightLeg = {5.0f, -10.0f, 90.0f};
    KeeperPose standing = KeeperPose::ready();
    standing.hips.x = down.hips.x;
    addPose(*clip, 0.0f, onSide(down, side));
    addPose(*clip, 0.5f, onSide(lying, side));
    addPose(*clip, 1.1f, onSide(kneel, side));
    addPose(*clip, kLength, onSide(standing, side));
    clip->addEvent(kLength, kRecoveredEvent);
    return clip;
}

} // namespace scenes
