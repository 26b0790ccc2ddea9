#pragma once

#include "engine/physics/Collider.hpp"

namespace engine {

class BoxCollider final : public Collider {
public:
    // Full size along the object's axes.
    glm::vec3 size() const { return size_; }
    void setSize(glm::vec3 size);

protected:
    ColliderShape localShape() const override;

private:
    glm::vec3 size_{1.0f};
};

} // namespace engine
