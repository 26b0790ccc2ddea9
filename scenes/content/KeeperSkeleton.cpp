/*
 * Keeps the keeper's bones in one constant table and answers questions about them from it. The
 * Bone value is the row index, so the rows must stay in the enum's order; a bone added to one has
 * to be added at the same place in the other.
 */
#include "scenes/content/KeeperSkeleton.hpp"

namespace scenes {

namespace {

struct BoneInfo {
    const char* name;
    KeeperSkeleton::Bone parent;
    glm::vec3 offset;
};

using S = KeeperSkeleton;

// Shoulders at 1.5 m and arms of 0.65 m to the glove: standing, the gloves reach 2.15 m.
constexpr std::array<BoneInfo, S::BoneCount> kBones{{
    {"Hips", S::BoneCount, {0.0f, S::kStandingHipsHeight, 0.0f}},
    {"Spine", S::Hips, {0.0f, 0.1f, 0.0f}},
    {"Chest", S::Spine, {0.0f, 0.2f, 0.0f}},
    {"Neck", S::Chest, {0.0f, 0.24f, 0.0f}},
    {"Head", S::Neck, {0.0f, 0.08f, 0.0f}},
    {"LeftUpperArm", S::Chest, {-0.2f, 0.2f, 0.0f}},
    {"LeftForearm", S::LeftUpperArm, {0.0f, -0.3f, 0.0f}},
    {"LeftHand", S::LeftForearm, {0.0f, -0.27f, 0.0f}},
    {"RightUpperArm", S::Chest, {0.2f, 0.2f, 0.0f}},
    {"RightForearm", S::RightUpperArm, {0.0f, -0.3f, 0.0f}},
    {"RightHand", S::RightForearm, {0.0f, -0.27f, 0.0f}},
    {"LeftUpLeg", S::Hips, {-0.1f, -0.06f, 0.0f}},
    {"LeftLeg", S::LeftUpLeg, {0.0f, -0.44f, 0.0f}},
    {"LeftFoot", S::LeftLeg, {0.0f, -0.42f, 0.0f}},
    {"RightUpLeg", S::Hips, {0.1f, -0.06f, 0.0f}},
    {"RightLeg", S::RightUpLeg, {0.0f, -0.44f, 0.0f}},
    {"RightFoot", S::RightLeg, {0.0f, -0.42f, 0.0f}},
}};

} // namespace

// Needs a real bone, as parent() and restOffset() do: BoneCount is one past the last row.
std::string_view KeeperSkeleton::name(Bone bone) {
    return kBones[bone].name;
}

KeeperSkeleton::Bone KeeperSkeleton::parent(Bone bone) {
    return kBones[bone].parent;
}

glm::vec3 KeeperSkeleton::restOffset(Bone bone) {
    return kBones[bone].offset;
}

// Climbs to the hips, whose parent is BoneCount, and joins the names on the way back, so LeftFoot
// gives "Hips/LeftUpLeg/LeftLeg/LeftFoot".
std::string KeeperSkeleton::path(Bone bone) {
    const Bone up = parent(bone);
    return up == BoneCount ? std::string(name(bone)) : path(up) + "/" + std::string(name(bone));
}

} // namespace scenes
