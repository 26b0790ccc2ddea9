/*
 * Reads an object's world placement, taking the local values directly when no parent can alter
 * them.
 */
#include "engine/physics/ObjectPose.hpp"

#include "engine/core/SceneObject.hpp"

namespace engine {

ObjectPose ObjectPose::of(const SceneObject& object) {
    if (!object.parent()) return {object.localPosition(), object.localRotation(), object.localScale()};
    return {object.position(), object.rotation(), object.lossyScale()};
}

} // namespace engine
