#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>

namespace scenes {

// The keeper's humanoid skeleton: which bones there are, how they hang together and where each
// sits on its parent at rest. Frame of the keeper's own object: +z the way the keeper faces, y up,
// +x the keeper's right, so the keeper's left hand is at -x. Lengths in metres.
class KeeperSkeleton {
public:
    enum Bone {
        Hips,
        Spine,
        Chest,
        Neck,
        Head,
        LeftUpperArm,
        LeftForearm,
        LeftHand,
        RightUpperArm,
        RightForearm,
        RightHand,
        LeftUpLeg,
        LeftLeg,
        LeftFoot,
        RightUpLeg,
        RightLeg,
        RightFoot,
        BoneCount
    };
    enum class Side { Left, Right };

    static constexpr float kStandingHipsHeight = 1.0f;
    // The glove's centre below the hand bone.
    static constexpr glm::vec3 kGloveOffset{0.0f, -0.08f, 0.0f};

    static std::string_view name(Bone bone);
    // The bone's parent, or BoneCount for the hips, which hang from the keeper's object.
    static Bone parent(Bone bone);
    // Where the bone sits in its parent's frame at rest.
    static glm::vec3 restOffset(Bone bone);
    // Path of names from the keeper's object ("Hips/Spine/Chest/LeftUpperArm").
    static std::string path(Bone bone);

    static Bone upperArm(Side side) { return side == Side::Left ? LeftUpperArm : RightUpperArm; }
    static Bone forearm(Side side) { return side == Side::Left ? LeftForearm : RightForearm; }
    static Bone hand(Side side) { return side == Side::Left ? LeftHand : RightHand; }
};

} // namespace scenes
