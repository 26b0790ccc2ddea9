#include "AnimTestRig.hpp"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

using animtest::AnimTestRig;
using animtest::yawDegrees;

namespace {

// Takes over the root's motion, as the keeper's root-motion component does, but only adds it up.
struct RootMotionTaker : engine::Component {
    engine::Animator* animator = nullptr;
    glm::vec3 moved{0.0f};
    float turned = 0.0f;
    int calls = 0;
    void onRootMotion() override {
        ++calls;
        moved += animator->deltaPosition();
        turned += yawDegrees(animator->deltaRotation());
    }
};

} // namespace

TEST(RootMotion, EachFramesDeltaGoesToTheComponentsAndIsNotApplied) {
    AnimTestRig rig;
    // One metre forward and a quarter turn per loop of one second.
    auto walk = std::make_shared<engine::AnimationClip>("walk", 1.0f, true);
    walk->addRootMotionKey(0.0f, glm::vec3(0.0f), 0.0f);
    walk->addRootMotionKey(1.0f, glm::vec3(0.0f, 0.0f, 1.0f), 90.0f);
    walk->addRotationKey("Hips", 0.0f, glm::quat(1, 0, 0, 0));
    engine::AnimatorControllerBuilder b;
    b.addState("move left", walk);
    rig.animator.setController(b.build());
    auto& taker = rig.root.addComponent<RootMotionTaker>();
    taker.animator = &rig.animator;
    const glm::quat facingRight = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    rig.root.setPosition({3.0f, 0.0f, -0.5f});
    rig.root.setRotation(facingRight);
    const glm::quat placed = rig.root.rotation();
    rig.world.frame(0.0f);

    rig.frames(15, 0.1f); // one and a half loops
    EXPECT_EQ(taker.calls, 15);
    EXPECT_LT(glm::distance(taker.moved, glm::vec3(1.5f, 0.0f, 0.0f)), 1e-4f) << "in world space: the object faces +x";
    EXPECT_NEAR(taker.turned, 135.0f, 1e-3f);
    EXPECT_EQ(rig.root.position(), glm::vec3(3.0f, 0.0f, -0.5f));
    EXPECT_EQ(rig.root.rotation(), placed);
}
