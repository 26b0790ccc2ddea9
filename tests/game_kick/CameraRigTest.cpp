/*
 * Pins where the cameras stand and how they move: the views for a placed ball, the field of view
 * for a screen shape, the move after a kick, the switch between front and back, and the intro
 * flight. The tests drive the scene frame by frame and compare positions with worked-out values.
 * Timed moves are checked shortly before and shortly after their expected end, at 60 frames a
 * second.
 */
#include "SwipeFixture.hpp"

#include "engine/core/Conventions.hpp"
#include "game/presentation/CameraManager.hpp"
#include "game/presentation/SwitchCamera.hpp"

#include <glm/geometric.hpp>

namespace {

// The tolerance holds for each axis by itself, not for the distance between the points.
void expectNear(glm::vec3 actual, glm::vec3 expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// The rig at the original pacing, whose numbers these tests pin.
class CameraRig : public SwipeFixture {
protected:
    CameraRig() : SwipeFixture({640, 960}, true) {}
};

} // namespace

TEST_F(CameraRig, TheViewsArePlacedBehindTheBallAndBehindTheGoal) {
    engine::SceneObject& main = *world().find("MainCamera");
    engine::SceneObject& back = *game::CameraManager::share->_cameraBack;
    placeBall(0.0f, -20.0f);
    expectNear(main.position(), {0.0f, 1.7f, -25.0f}, 1e-4f, "main behind a central ball");
    expectNear(main.eulerAngles(), {6.0f, 0.0f, 0.0f}, 1e-3f, "facing the goal, pitched down");
    expectNear(back.position(), {0.0f, 1.0f, 10.0f}, 1e-4f, "back view");
    // From the camera at (0, 1, 10) to the ball's centre at (0, 0.16, -20) the direction is (0,
    // -0.84, -30), normalized because forward has unit length.
    expectNear(back.forward(), glm::normalize(glm::vec3(0.0f, 0.16f - 1.0f, -30.0f)), 1e-3f, "back looks at the ball");

    placeBall(-10.0f, -20.0f);
    // About 26.6 degrees. A ball left of the middle needs a positive yaw to face the goal's
    // centre.
    const float phi = std::atan2(10.0f, 20.0f);
    EXPECT_NEAR(main.eulerAngles().y, phi * engine::kRadToDeg, 1e-3f);
    // Points from the goal's centre through the ball along the ground, about (-0.447, 0, -0.894).
    // Five metres along it put the camera near (-12.24, 1.7, -24.47), so goal, ball and camera
    // stay in line.
    const glm::vec3 outward = glm::normalize(glm::vec3(-10.0f, 0.0f, -20.0f));
    expectNear(main.position(), glm::vec3(-10.0f, 1.7f, -20.0f) + outward * 5.0f, 1e-3f, "5 m farther out");
}

TEST_F(CameraRig, TheFieldOfViewFollowsTheScreenShape) {
    // Only the portrait shape gets the wider angle; the square counts with landscape, which pins
    // the boundary case.
    const std::pair<glm::ivec2, float> cases[] = {{{1080, 1920}, 40.0f}, {{1920, 1080}, 30.0f}, {{1000, 1000}, 30.0f}};
    for (const auto& [size, fov] : cases) {
        world().screen().setSize(size.x, size.y);
        // The new size takes effect on the camera in a frame, so one must run before the angle is
        // read.
        frames(1);
        EXPECT_FLOAT_EQ(camera().fieldOfView, fov) << size.x << "x" << size.y;
    }
}

TEST_F(CameraRig, AKickMovesTheMainCameraOnceOverThreeSecondsWhileItWatchesTheBall) {
    placeBall(0.0f, -15.0f);
    engine::SceneObject& main = *world().find("MainCamera");
    kickAt({0.0f, 1.0f});
    // Five metres up, at four fifths of the ball's starting distance from the goal: z = -12 for a
    // ball at -15.
    const glm::vec3 destination{0.0f, 5.0f, -15.0f * 0.8f};
    game::CameraManager::share->MoveCameraWhenShoot(); // a second shoot event in the same turn
    frames(170);                                       // 2.83 s after the launch
    EXPECT_GT(glm::distance(main.position(), destination), 0.01f);
    // 182 frames in all, about 3.03 s, just past the end of the move.
    frames(12);
    expectNear(main.position(), destination, 0.02f, "arrived after 3 s");
    // A dot product of unit vectors above 0.9 allows about 25 degrees between the view and the
    // ball.
    EXPECT_GT(glm::dot(main.forward(), glm::normalize(shoot().ballObject()->position() - main.position())), 0.9f)
        << "still looking toward the ball";
    placeBall(0.0f, -15.0f);
    EXPECT_FALSE(game::CameraManager::share->isCameraMoving());
}

TEST_F(CameraRig, AResetDuringTheKickMoveStopsItAndPlacesTheViewForTheNewTurn) {
    placeBall(0.0f, -15.0f);
    engine::SceneObject& main = *world().find("MainCamera");
    kickAt({0.0f, 1.0f});
    frames(60); // a third of the way
    ASSERT_TRUE(game::CameraManager::share->isCameraMoving());
    placeBall(-8.0f, -18.0f);
    const glm::vec3 placed = main.position();
    EXPECT_FALSE(game::CameraManager::share->isCameraMoving());
    // Longer than the whole three-second move, so a leftover one would have had time to show.
    frames(200);
    expectNear(main.position(), placed, 1e-4f, "the old move no longer pulls the camera");
    kickAt({0.0f, 1.0f});
    frames(1);
    EXPECT_TRUE(game::CameraManager::share->isCameraMoving()) << "the next turn's kick moves it again";
}

TEST_F(CameraRig, SwitchingToTheBackViewSwapsWhichCameraIsActive) {
    game::SwitchCamera& views = *game::SwitchCamera::share;
    views.IsFront(false);
    EXPECT_FALSE(views._cameraFront->activeSelf());
    EXPECT_TRUE(views._cameraBack->activeSelf());
    // A false argument here brings the front view back after the explicit switch to the back.
    views.OnToggle_BeGoalKeeper(false);
    EXPECT_TRUE(views.IsFront());
    EXPECT_TRUE(views._cameraFront->activeSelf());
}

TEST_F(CameraRig, TheIntroFlyInRaisesBothEventsSixSecondsApart) {
    engine::SceneObject& target = world().createObject("IntroTarget");
    target.setPosition({0.0f, 1.7f, -20.0f});
    game::CameraManager::share->introMovement({}, target);
    EXPECT_EQ(count("CameraManager.EventBeginIntroMovement"), 1u);
    // 355 frames are about 5.92 s and the ten below make 6.08 s, so the end event must fall around
    // the six-second mark, and only once.
    frames(355);
    EXPECT_EQ(count("CameraManager.EventEndIntroMovement"), 0u);
    frames(10);
    EXPECT_EQ(count("CameraManager.EventEndIntroMovement"), 1u);
    expectNear(world().find("MainCamera")->position(), target.position(), 1e-4f, "ends at the target");
}
