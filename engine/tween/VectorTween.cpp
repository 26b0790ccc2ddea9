/*
 * Eases one vector of an object, picked by `property_`, from the value begin() reads once the
 * delay is over to a fixed goal; apply() blends from that stored start and not from the current
 * value, so each result depends only on the eased progress.
 */
#include "engine/tween/VectorTween.hpp"

#include <cmath>

namespace engine {

VectorTween::VectorTween(TweenHandle handle, SceneObject& target, Property property, glm::vec3 to, float duration,
                         TweenOptions options)
    : Tween(handle, &target, duration, std::move(options)), property_(property), to_(to) {}

void VectorTween::begin(SceneObject* target) {
    switch (property_) {
    case Property::Position:
        from_ = target->position();
        break;
    case Property::LocalPosition:
        from_ = target->localPosition();
        break;
    case Property::LocalScale:
        from_ = target->localScale();
        break;
    }
}

void VectorTween::apply(SceneObject* target, float eased) {
    // Per component with std::lerp, which lands exactly on the goal at the end.
    const glm::vec3 v{std::lerp(from_.x, to_.x, eased), std::lerp(from_.y, to_.y, eased),
                      std::lerp(from_.z, to_.z, eased)};
    // From (0, 2, 4) to (10, 2, 0), an eased value of 0.5 writes (5, 2, 2).
    switch (property_) {
    case Property::Position:
        target->setPosition(v);
        break;
    case Property::LocalPosition:
        target->setLocalPosition(v);
        break;
    case Property::LocalScale:
        target->setLocalScale(v);
        break;
    }
}

} // namespace engine
