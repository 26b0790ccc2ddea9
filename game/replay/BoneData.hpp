#pragma once

#include "game/keeper/ArmSystem.hpp"
#include "game/replay/PositionRotationData.hpp"

namespace game {

// One arm's three bones, shoulder down, as they stood at one captured frame.
struct BoneData {
    PositionRotationData bone1;
    PositionRotationData bone2;
    PositionRotationData bone3;

    BoneData() = default;
    // Takes each bone's local position and rotation now; a missing bone reads as the rest pose.
    explicit BoneData(const ArmSystem& arm);
};

} // namespace game
