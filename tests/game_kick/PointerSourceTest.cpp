/*
 * Checks that the kick can be driven by a pointer other than the engine's own, and that the
 * engine's pointer takes over again once that source is gone. A scripted component is handed to
 * the kick as its source, the scene is stepped frame by frame, and the shot state or the trace
 * shows which pointer was followed.
 */
#include "SwipeFixture.hpp"

#include "engine/core/PointerSource.hpp"
#include "engine/core/SceneObject.hpp"

namespace {

// A stand-in finger: a component that plays a fixed press-and-drag, one step per frame.
class ScriptedFinger : public engine::Component, public engine::PointerSource {
public:
    std::vector<engine::PointerState> steps;
    // Index of the step being reported; once it reaches the end of steps, pointer() returns a
    // default state instead of repeating the last step.
    std::size_t next = 0;

    void onFrame() override {
        if (next < steps.size()) ++next;
    }
    engine::PointerState pointer() const override { return next < steps.size() ? steps[next] : engine::PointerState{}; }
};

class PointerSources : public SwipeFixture {
protected:
    PointerSources() { placeBall(0.0f, -14.0f); }

    ScriptedFinger& fingerKickingUpward() {
        auto& finger = world().createObject("Finger").addComponent<ScriptedFinger>();
        const glm::vec3 b{pixelOf(ball().position()), 0.0f};
        // The press sits on the ball's pixel and the drag ends 300 pixels further along y, one
        // frame later.
        finger.steps = {{true, true, false, b}, {false, true, false, b + glm::vec3(0.0f, 300.0f, 0.0f)}};
        return finger;
    }
};

} // namespace

TEST_F(PointerSources, TheKickReadsTheSourceItIsGivenAndNotTheEnginesPointer) {
    ScriptedFinger& finger = fingerKickingUpward();
    frames(1); // the finger starts
    // Rewinds the script, since the frame just run may have advanced it before the kick was
    // listening.
    finger.next = 0;
    shoot().setPointerSource(finger, finger);
    // The engine's pointer sits still on the ball; only the source drags.
    world().input().pressPointer(pixelOf(ball().position()));
    frames(2);
    EXPECT_TRUE(shoot().isShoot());
    EXPECT_EQ(count("Shoot.EventShoot"), 1u);
}

TEST_F(PointerSources, ASourceWhoseOwnerIsDestroyedGivesThePlayersPointerBack) {
    ScriptedFinger& finger = fingerKickingUpward();
    shoot().setPointerSource(finger, finger);
    finger.sceneObject().destroy();
    // Lets the destruction take effect before the swipe; finger must not be used from here on.
    frames(1);
    drag(pixelOf(ball().position()), {pixelOf(ball().position()) + glm::vec2(0.0f, 300.0f)});
    EXPECT_TRUE(shoot().isShoot()) << "the player's swipe kicks again";
}
