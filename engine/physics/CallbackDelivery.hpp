#pragma once

// Physics internals only: how contact callbacks reach components.

#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collider.hpp"

namespace engine {

// A collider whose object is still in play: not destroyed, deactivated or disabled since the
// contact was found.
inline bool isLive(const Collider* collider) {
    return collider && collider->isActiveAndEnabled();
}

// Calls hook on every enabled component of the object, in order. Indexed, because a hook may add
// components; one that deactivates the object stops the rest.
template <class Hook>
void deliverTo(SceneObject& object, Hook&& hook) {
    const auto& components = object.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        if (c.isActiveAndEnabled()) hook(c);
    }
}

} // namespace engine
