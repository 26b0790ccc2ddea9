/*
 * Resolves a controller's bone paths to scene objects and pairs each with a remembered rest
 * placement. bind() rebuilds the slots through restOf(), then compares them with the old ones to
 * restore what dropped out. rests_ outlives each bind, so rebinding in mid-animation does not take
 * a posed bone for its rest.
 */
#include "engine/anim/BoneBinding.hpp"

#include "engine/core/Log.hpp"

#include <algorithm>

namespace engine {

const BoneBinding::Rest& BoneBinding::restOf(SceneObject& bone) {
    const Handle<SceneObject> handle(bone);
    for (const Rest& r : rests_)
        if (r.object == handle) return r;
    // The reference lasts only until rests_ next changes, so bind() copies from it at once.
    return rests_.emplace_back(Rest{handle, bone.localRotation(), bone.localPosition()});
}

void BoneBinding::bind(SceneObject& root, const AnimatorController& controller,
                       std::span<SceneObject* const> extraBones) {
    std::erase_if(rests_, [](const Rest& r) { return !r.object; });
    std::vector<Bone> previous;
    previous.swap(bones_);
    for (const AnimatorController::Bone& bone : controller.bones()) {
        SceneObject* object = root.find(bone.path);
        if (!object) {
            Log::warning("Animator on " + root.name() + ": no bone at \"" + bone.path + "\"");
            // An empty slot holds the place; skipping it would shift every later bone's index.
            bones_.push_back({nullptr, glm::quat(1, 0, 0, 0), glm::vec3(0.0f), false});
            continue;
        }
        const Rest& rest = restOf(*object);
        bones_.push_back({*object, rest.rotation, rest.position, bone.animatesPosition});
    }
    for (SceneObject* extra : extraBones) {
        const Handle<SceneObject> handle(extra);
        // A bone already bound keeps its first slot, and with it that slot's writesPosition.
        if (std::any_of(bones_.begin(), bones_.end(), [&](const Bone& b) { return b.object == handle; })) continue;
        const Rest& rest = restOf(*extra);
        bones_.push_back({handle, rest.rotation, rest.position, false});
    }
    // Bones that only the previous controller moved go back to rest rather than keep its pose.
    for (const Bone& old : previous) {
        SceneObject* object = old.object.get();
        if (!object || std::any_of(bones_.begin(), bones_.end(), [&](const Bone& b) { return b.object == old.object; }))
            continue;
        object->setLocalRotation(old.restRotation);
        if (old.writesPosition) object->setLocalPosition(old.restPosition);
    }
}

} // namespace engine
