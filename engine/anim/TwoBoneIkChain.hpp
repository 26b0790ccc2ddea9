#pragma once

#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"

namespace engine {

// Three bones of a limb (upper arm, forearm, hand), each below the one before, bent analytically
// so that the end reaches a goal: the elbow gets the angle that the law of cosines gives for the
// goal's distance, then the upper bone swings the limb onto the goal. A goal out of reach gets a
// straight limb pointing at it. The bend keeps the plane the limb is bent in; a limb that is
// straight falls back to the plane it had when the chain was made.
class TwoBoneIkChain {
public:
    TwoBoneIkChain() = default;
    // The bones must form a chain (lower below upper, end below lower); see isChain.
    TwoBoneIkChain(SceneObject& upper, SceneObject& lower, SceneObject& end);

    static bool isChain(const SceneObject& upper, const SceneObject& lower, const SceneObject& end);

    bool valid() const { return upper_ && lower_ && end_; }
    SceneObject* upper() const { return upper_.get(); }
    SceneObject* lower() const { return lower_.get(); }

    // Moves the end toward `goal` (world) by `weight` in [0, 1]: 1 reaches it, 0 leaves the pose.
    void solve(glm::vec3 goal, float weight) const;

private:
    Handle<SceneObject> upper_;
    Handle<SceneObject> lower_;
    Handle<SceneObject> end_;
    glm::vec3 bendAxisInUpper_{1.0f, 0.0f, 0.0f}; // the bend plane's normal, in the upper bone's frame
};

} // namespace engine
