#pragma once

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorControllerBuilder.hpp"
#include "engine/core/World.hpp"

#include <memory>
#include <string>

namespace animtest {

// A keeper-like object in a headless world: root "keeper" with a "Hips" bone, and a left arm
// (shoulder, forearm, hand) under it, with an animator on the root.
struct AnimTestRig {
    AnimTestRig();

    // Runs frames of the given real step through the world's whole frame loop.
    void frames(int count, float step);

    engine::World world;
    engine::SceneObject& root;
    engine::SceneObject& hips;
    engine::SceneObject& upperArm;
    engine::SceneObject& forearm;
    engine::SceneObject& hand;
    engine::Animator& animator;
};

// Sets the left hand's goal in the IK pass, as the keeper does, and notes what the pass saw.
struct HandReach : engine::Component {
    engine::Animator* animator = nullptr;
    glm::vec3 goal{0.0f};
    bool reach = true;
    int passes = 0;
    int layer = -1;
    float hipsYawInPass = 0.0f;
    void onIkPass(int layer) override;
};

// A clip that turns `bone` about +y from 0 to `degrees` (below 180) evenly over its length.
std::shared_ptr<engine::AnimationClip> turningClip(std::string name, float length, bool looping, float degrees,
                                                   const std::string& bone = "Hips");

// Signed turn about +y, in degrees, of a rotation about +y.
float yawDegrees(const glm::quat& rotation);

} // namespace animtest
