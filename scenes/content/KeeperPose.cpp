/*
 * Turns a few body angles into bone rotations and measures where they put the gloves. rotation()
 * gives one bone's turn relative to its parent, and glove() chains those turns from the hips down
 * to the hand, so a change to an angle's meaning in rotation() moves the measured gloves with it.
 * mix() and mirrored() work on the plain angles, before any quaternion is made.
 */
#include "scenes/content/KeeperPose.hpp"

#include <array>
#include <glm/gtc/constants.hpp>
#include <utility>

namespace scenes {

namespace {

using S = KeeperSkeleton;

const glm::vec3 kX{1.0f, 0.0f, 0.0f};
const glm::vec3 kZ{0.0f, 0.0f, 1.0f};

glm::quat turn(float degrees, const glm::vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

float mixed(float a, float b, float t) {
    return a + (b - a) * t;
}

KeeperPose::Arm mixed(const KeeperPose::Arm& a, const KeeperPose::Arm& b, float t) {
    return {mixed(a.raise, b.raise, t), mixed(a.swing, b.swing, t), mixed(a.elbow, b.elbow, t)};
}

KeeperPose::Leg mixed(const KeeperPose::Leg& a, const KeeperPose::Leg& b, float t) {
    return {mixed(a.spread, b.spread, t), mixed(a.lift, b.lift, t), mixed(a.knee, b.knee, t)};
}

// Turning about +z by a positive angle carries +y toward -x, the keeper's left: so the left
// limbs go out with negative angles and the right ones with positive.
float outward(S::Side side, float degrees) {
    return side == S::Side::Left ? -degrees : degrees;
}

} // namespace

KeeperPose KeeperPose::ready() {
    KeeperPose p;
    // Bending the legs by these angles brings the ankles almost 0.05 m closer to the hips, so the
    // hips drop from 1.0 to 0.95 to keep the feet near their standing height.
    p.hips.y = 0.95f;
    p.lean = 10.0f;
    p.leftArm = {22.0f, 22.0f, 45.0f};
    p.rightArm = p.leftArm;
    p.leftLeg = {7.0f, 18.0f, 32.0f};
    p.rightLeg = p.leftLeg;
    return p;
}

// Blending angles and not rotations lets an arm raised from 0 to 180 pass through 90, out to the
// side. `t` isn't clamped, so a value outside 0 to 1 goes past the poses.
KeeperPose KeeperPose::mix(const KeeperPose& a, const KeeperPose& b, float t) {
    KeeperPose p;
    p.hips = a.hips + (b.hips - a.hips) * t;
    p.roll = mixed(a.roll, b.roll, t);
    p.lean = mixed(a.lean, b.lean, t);
    p.bend = mixed(a.bend, b.bend, t);
    p.curl = mixed(a.curl, b.curl, t);
    p.leftArm = mixed(a.leftArm, b.leftArm, t);
    p.rightArm = mixed(a.rightArm, b.rightArm, t);
    p.leftLeg = mixed(a.leftLeg, b.leftLeg, t);
    p.rightLeg = mixed(a.rightLeg, b.rightLeg, t);
    return p;
}

// Lean and curl turn about the sideways axis and stay the same on either side. Limb angles count
// outward from the body, so swapping left and right is enough and no sign changes.
KeeperPose KeeperPose::mirrored() const {
    KeeperPose p = *this;
    p.hips.x = -hips.x;
    p.roll = -roll;
    p.bend = -bend;
    std::swap(p.leftArm, p.rightArm);
    std::swap(p.leftLeg, p.rightLeg);
    return p;
}

glm::quat KeeperPose::rotation(S::Bone bone) const {
    switch (bone) {
    case S::Hips:
        // The right-hand turn applies first: the body leans, then rolls about the keeper's own
        // forward axis.
        return turn(roll, kZ) * turn(lean, kX);
    case S::Spine:
    case S::Chest:
        // Spine and chest take half each, so a bend of 40 alone turns each by 20.
        return turn(bend * 0.5f, kZ) * turn(curl * 0.5f, kX);
    case S::Neck:
        // A roll of 60 turns the neck back by 15, leaving the head tilted by 45 if nothing else
        // bends.
        return turn(-0.25f * roll, kZ); // the head keeps looking at the ball
    case S::LeftUpperArm:
        // A negative turn about +x carries a hanging limb forward, hence the minus on swing, elbow
        // and lift; the knee's positive turn folds the shin backward.
        return turn(outward(S::Side::Left, leftArm.raise), kZ) * turn(-leftArm.swing, kX);
    case S::RightUpperArm:
        return turn(outward(S::Side::Right, rightArm.raise), kZ) * turn(-rightArm.swing, kX);
    case S::LeftForearm:
        return turn(-leftArm.elbow, kX);
    case S::RightForearm:
        return turn(-rightArm.elbow, kX);
    case S::LeftUpLeg:
        return turn(outward(S::Side::Left, leftLeg.spread), kZ) * turn(-leftLeg.lift, kX);
    case S::RightUpLeg:
        return turn(outward(S::Side::Right, rightLeg.spread), kZ) * turn(-rightLeg.lift, kX);
    case S::LeftLeg:
        return turn(leftLeg.knee, kX);
    case S::RightLeg:
        return turn(rightLeg.knee, kX);
    case S::Head:
    case S::LeftHand:
    case S::RightHand:
    case S::LeftFoot:
    case S::RightFoot:
    case S::BoneCount:
        break;
    }
    return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

glm::vec3 KeeperPose::glove(S::Side side) const {
    // Forward kinematics down the chain from the hips to the hand.
    const std::array<S::Bone, 5> chain{S::Spine, S::Chest, S::upperArm(side), S::forearm(side), S::hand(side)};
    glm::vec3 position = hips;
    glm::quat rotationSoFar = rotation(S::Hips);
    for (S::Bone bone : chain) {
        // The offset is in the parent's frame, so it must be added before the bone's own rotation
        // is multiplied in. With all angles zero the glove hangs at 1.5 - 0.65 = 0.85 m.
        position += rotationSoFar * S::restOffset(bone);
        rotationSoFar = rotationSoFar * rotation(bone);
    }
    return position + rotationSoFar * S::kGloveOffset;
}

} // namespace scenes
