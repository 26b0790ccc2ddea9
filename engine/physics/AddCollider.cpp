/*
 * Turns a shape kind and a size vector into a collider component: the component type is picked by
 * the kind, added to the object, then sized through its setters.
 */
#include "engine/physics/AddCollider.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/CylinderCollider.hpp"
#include "engine/physics/SphereCollider.hpp"

namespace engine {

namespace {
template <class Axial>
Collider& addAxial(SceneObject& object, glm::vec3 size, ColliderAxis axis) {
    auto& collider = object.addComponent<Axial>();
    collider.setRadius(size.x);
    collider.setHeight(size.y);
    collider.setAxis(axis);
    return collider;
}
} // namespace

Collider& addCollider(SceneObject& object, ColliderShape::Kind kind, glm::vec3 size, ColliderAxis axis) {
    switch (kind) {
    case ColliderShape::Kind::Box: {
        auto& box = object.addComponent<BoxCollider>();
        box.setSize(size);
        return box;
    }
    case ColliderShape::Kind::Sphere: {
        auto& sphere = object.addComponent<SphereCollider>();
        sphere.setRadius(size.x);
        return sphere;
    }
    case ColliderShape::Kind::Capsule:
        return addAxial<CapsuleCollider>(object, size, axis);
    case ColliderShape::Kind::Cylinder:
        return addAxial<CylinderCollider>(object, size, axis);
    }
    // Reached when kind is none of the cases above; size and axis are then ignored.
    return object.addComponent<SphereCollider>();
}

} // namespace engine
