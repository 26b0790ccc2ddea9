/*
 * Places an object along a path and, given a goal rotation, turns it by the same eased value;
 * Tween's clock calls begin() once after the delay, then apply() on every playing step, so the
 * start rotation is set before slerp needs it.
 */
#include "engine/tween/PathTween.hpp"

namespace engine {

PathTween::PathTween(TweenHandle handle, SceneObject& target, CatmullRomPath path, std::optional<glm::quat> toRotation,
                     TweenSpace space, float duration, TweenOptions options)
    : Tween(handle, &target, duration, std::move(options)), path_(std::move(path)), toRotation_(toRotation),
      space_(space) {}

void PathTween::begin(SceneObject* target) {
    // Read in the same space that apply() writes, so the turn starts from the rotation the object
    // has now.
    fromRotation_ = space_ == TweenSpace::World ? target->rotation() : target->localRotation();
}

void PathTween::apply(SceneObject* target, float eased) {
    const bool world = space_ == TweenSpace::World;
    if (!path_.empty()) {
        const glm::vec3 p = path_.pointAt(eased);
        if (world) {
            target->setPosition(p);
        } else {
            target->setLocalPosition(p);
        }
    }
    if (toRotation_) {
        // glm::slerp takes the short way round; the end is set as given.
        const glm::quat q = eased >= 1.0f ? *toRotation_ : glm::slerp(fromRotation_, *toRotation_, eased);
        if (world) {
            target->setRotation(q);
        } else {
            target->setLocalRotation(q);
        }
    }
}

} // namespace engine
