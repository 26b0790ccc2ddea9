/*
 * Builds the small skeleton the animation tests run on and supplies shared helpers: a frame
 * stepper, an IK component that records what its pass saw, a clip factory and a yaw reader. The
 * clip factory and the yaw reader are inverses, so a test can predict a bone's angle from the clip
 * time alone.
 */
#include "AnimTestRig.hpp"

#include <cmath>

namespace animtest {

AnimTestRig::AnimTestRig()
    : root(world.createObject("keeper")), hips(world.createObject("Hips", &root)),
      upperArm(world.createObject("LeftUpperArm", &hips)), forearm(world.createObject("LeftForearm", &upperArm)),
      hand(world.createObject("LeftHand", &forearm)), animator(root.addComponent<engine::Animator>()) {
    hips.setLocalPosition({0.0f, 1.0f, 0.0f});
    upperArm.setLocalPosition({0.2f, 0.4f, 0.0f});
    forearm.setLocalPosition({0.3f, 0.0f, 0.0f});
    // A slightly bent elbow at rest gives the arm its bend plane.
    forearm.setLocalRotation(glm::angleAxis(glm::radians(10.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    hand.setLocalPosition({0.28f, 0.0f, 0.0f});
}

void AnimTestRig::frames(int count, float step) {
    for (int i = 0; i < count; ++i)
        world.frame(step);
}

void HandReach::onIkPass(int passLayer) {
    ++passes;
    layer = passLayer;
    // Reading the yaw inside the pass shows which hips pose the pass works from, which a read
    // after the frame could not tell.
    hipsYawInPass = yawDegrees(sceneObject().find("Hips")->localRotation());
    animator->setIkPosition(engine::IkGoal::LeftHand, goal);
    animator->setIkPositionWeight(engine::IkGoal::LeftHand, reach ? 2.0f : 0.0f); // clamped to 1
}

std::shared_ptr<engine::AnimationClip> turningClip(std::string name, float length, bool looping, float degrees,
                                                   const std::string& bone) {
    auto clip = std::make_shared<engine::AnimationClip>(std::move(name), length, looping);
    clip->addRotationKey(bone, 0.0f, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    clip->addRotationKey(bone, length, glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)));
    return clip;
}

float yawDegrees(const glm::quat& rotation) {
    // q and -q are the same rotation; choosing w >= 0 keeps the result within -180 to 180 degrees.
    const glm::quat q = rotation.w < 0.0f ? -rotation : rotation;
    return glm::degrees(2.0f * std::atan2(q.y, q.w));
}

} // namespace animtest
