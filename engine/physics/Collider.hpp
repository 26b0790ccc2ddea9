#pragma once

#include "engine/core/Bounds.hpp"
#include "engine/core/Component.hpp"
#include "engine/physics/ColliderShape.hpp"
#include "engine/physics/PhysicsLayers.hpp"

#include <cstdint>
#include <glm/vec3.hpp>

namespace engine {

class PhysicsBody;
class RigidBody;

// A collision shape on a scene object. The colliders of one object form one body: it moves with
// the object's rigid body when there is one, and is static otherwise (still following the object
// when it is moved). A trigger collider reports overlaps and does not push anything.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    // Combined with the other collider's by averaging.
    float friction() const { return friction_; }
    void setFriction(float friction) { friction_ = friction; }
    float restitution() const { return restitution_; }
    void setRestitution(float restitution) { restitution_ = restitution; }
    int layer() const { return layer_; }
    void setLayer(int layer); // 0 to kLayerCount - 1
    // The shape's centre in the object's frame.
    glm::vec3 center() const { return center_; }
    void setCenter(glm::vec3 center);

    // The shape in its object's frame, with the object's scale applied.
    ColliderShape shape() const;
    // The world box around the collider as its object stands now.
    Bounds bounds() const;
    // The rigid body on this collider's object, or null for a static collider.
    RigidBody* attachedRigidBody() const;

    // Identity in the physics, never reused in a run.
    uint32_t colliderId() const { return id_; }

    void onEnabled() override;
    void onDisabled() override;

protected:
    Collider();
    // The unscaled shape's kind and half extents; the centre and scale are applied by shape().
    virtual ColliderShape localShape() const = 0;
    // Subclasses call this when their size changes.
    void shapeChanged();

private:
    friend class PhysicsBody;

    PhysicsBody* body_ = nullptr;
    uint32_t id_;
    bool trigger_ = false;
    float friction_ = 0.6f;
    float restitution_ = 0.0f;
    int layer_ = kDefaultLayer;
    glm::vec3 center_{0.0f};
};

} // namespace engine
