#pragma once

#include "scenes/content/KeeperSkeleton.hpp"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace scenes {

// One whole-body pose of the keeper, in a few angles a character animator would think in
// (degrees). Turned into bone rotations for the clips, and measured (where the gloves end up)
// for the clone's reach points.
struct KeeperPose {
    struct Arm {
        float raise = 0.0f; // out to the side and up: 0 hanging down, 90 sideways, 180 overhead
        float swing = 0.0f; // forward, toward the kicker
        float elbow = 15.0f;
    };
    struct Leg {
        float spread = 0.0f; // out to the side
        float lift = 0.0f;   // forward
        float knee = 0.0f;
    };

    glm::vec3 hips{0.0f, KeeperSkeleton::kStandingHipsHeight, 0.0f}; // in the keeper's frame
    float roll = 0.0f; // the whole body, its top toward the keeper's left (+) or right (-)
    float lean = 0.0f; // the whole body, forward
    float bend = 0.0f; // the spine, toward the keeper's left (+)
    float curl = 0.0f; // the spine, forward
    Arm leftArm;
    Arm rightArm;
    Leg leftLeg;
    Leg rightLeg;

    // The keeper's stance between saves: knees bent, hands out in front.
    static KeeperPose ready();
    // `a` at t = 0, `b` at t = 1, angle by angle.
    static KeeperPose mix(const KeeperPose& a, const KeeperPose& b, float t);

    // The same pose to the other side.
    KeeperPose mirrored() const;
    const Arm& arm(KeeperSkeleton::Side side) const { return side == KeeperSkeleton::Side::Left ? leftArm : rightArm; }
    Arm& arm(KeeperSkeleton::Side side) { return side == KeeperSkeleton::Side::Left ? leftArm : rightArm; }
    Leg& leg(KeeperSkeleton::Side side) { return side == KeeperSkeleton::Side::Left ? leftLeg : rightLeg; }

    // The bone's rotation in its parent's frame.
    glm::quat rotation(KeeperSkeleton::Bone bone) const;
    // Where the glove's centre is in the keeper's frame.
    glm::vec3 glove(KeeperSkeleton::Side side) const;
};

} // namespace scenes
