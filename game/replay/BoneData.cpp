/*
 * Snapshots an arm by reading its three bone handles in turn; the values are copies, so later
 * movement of the bones leaves them unchanged.
 */
#include "game/replay/BoneData.hpp"

namespace game {

namespace {

PositionRotationData placementOf(const engine::Handle<engine::SceneObject>& bone) {
    const engine::SceneObject* object = bone.get();
    if (!object) return {};
    return {object->localPosition(), object->localRotation()};
}

} // namespace

BoneData::BoneData(const ArmSystem& arm)
    : bone1(placementOf(arm.bone1)), bone2(placementOf(arm.bone2)), bone3(placementOf(arm.bone3)) {}

} // namespace game
