#pragma once

#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"

#include <span>
#include <vector>

namespace engine {

// The scene objects an animator poses: one slot per bone of its controller (same order as the
// controller's bones, so track slots index here directly), then the IK bones that no clip
// animates, which are reset to rest each frame before IK bends them again.
class BoneBinding {
public:
    struct Bone {
        Handle<SceneObject> object; // absent when no object has the path
        glm::quat restRotation;
        glm::vec3 restPosition;
        bool writesPosition;
    };

    // Logs a warning for each path under `root` that names no object. Bones of an earlier bind
    // that this one leaves out are put back to rest.
    void bind(SceneObject& root, const AnimatorController& controller, std::span<SceneObject* const> extraBones);
    const std::vector<Bone>& bones() const { return bones_; }

private:
    struct Rest {
        Handle<SceneObject> object;
        glm::quat rotation;
        glm::vec3 position;
    };
    const Rest& restOf(SceneObject& bone);

    std::vector<Bone> bones_;
    // The placement each bone had when this animator first bound it: a controller that replaces
    // another starts from the skeleton's own rest pose, not from the old controller's last frame.
    std::vector<Rest> rests_;
};

} // namespace engine
