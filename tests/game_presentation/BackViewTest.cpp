#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/kick/Shoot.hpp"
#include "game/presentation/CameraManager.hpp"
#include "game/presentation/SwitchCamera.hpp"
#include "game/shared/TurnReset.hpp"
#include "tests/support/scenario/SceneSession.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The spots the keeper scenes draw the computer's kicks from: centre, both edges of the range and
// between, nearest and farthest.
const glm::vec2 kSpots[] = {{0.0f, -16.0f}, {-7.0f, -15.0f}, {7.0f, -16.5f}, {-15.0f, -16.5f}, {15.0f, -15.0f}};

struct BallInView {
    float pixels = 0.0f; // the ball's drawn diameter
    bool hidden = false; // a drawn part of the keeper, nearer than the ball, overlaps it
};

// What the back view shows of the ball on the spot in "player-keeps", the player in goal.
BallInView measure(engine::World& world) {
    const engine::SceneObject& view = *game::SwitchCamera::share->_cameraBack;
    const engine::Camera& camera = *view.getComponent<engine::Camera>();
    const engine::SceneObject& ball = *game::Shoot::share->ballObject();
    const engine::Bounds ballBox = ball.getComponent<engine::MeshRenderer>()->bounds();
    const float radius = ballBox.extents.y;
    const glm::vec3 centre = camera.worldToScreenPoint(ballBox.center);
    const glm::vec3 edge = camera.worldToScreenPoint(ballBox.center + radius * view.up());
    BallInView seen;
    const float r = glm::length(glm::vec2(edge - centre));
    seen.pixels = 2.0f * r;
    std::vector<engine::MeshRenderer*> parts;
    world.find("GoalKeeper")->getComponentsInChildren(parts);
    for (const engine::MeshRenderer* part : parts) {
        if (!part->isVisible()) continue;
        const engine::Bounds b = part->bounds();
        glm::vec2 lo{1e9f};
        glm::vec2 hi{-1e9f};
        float nearest = 1e9f;
        for (int c = 0; c < 8; ++c) {
            const glm::vec3 s = camera.worldToScreenPoint(
                b.center + b.extents * glm::vec3(c & 1 ? 1 : -1, c & 2 ? 1 : -1, c & 4 ? 1 : -1));
            lo = glm::min(lo, glm::vec2(s));
            hi = glm::max(hi, glm::vec2(s));
            nearest = std::min(nearest, s.z);
        }
        // The part's screen box against the ball's: conservative, a box is larger than its mesh.
        const bool overlaps = lo.x < centre.x + r && hi.x > centre.x - r && lo.y < centre.y + r && hi.y > centre.y - r;
        if (overlaps && nearest < centre.z) seen.hidden = true;
    }
    return seen;
}

} // namespace

// From behind the goal the keeping player reads the ball on its spot: a ball of some size, clear
// of the keeper's body, in both orientations and from every part of the kicking range.
TEST(BackView, TheBallOnItsSpotIsLargeEnoughAndClearOfTheKeeper) {
    for (const glm::ivec2 screen : {glm::ivec2{540, 960}, glm::ivec2{960, 540}}) {
        auto session = testsupport::openScene("player-keeps", screen);
        session->step();
        ASSERT_FALSE(game::SwitchCamera::share->IsFront()) << "the player keeps from behind the goal";
        for (const glm::vec2 spot : kSpots) {
            SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y << " spot " << spot.x << " " << spot.y);
            session->world().service<game::TurnReset>().run(spot);
            session->step();
            const BallInView seen = measure(session->world());
            // 10 m behind the goal at hip height it was 7 to 11 px, behind the keeper's body.
            EXPECT_GE(seen.pixels, 12.0f);
            EXPECT_FALSE(seen.hidden);
        }
    }
}

// Through a kick the keeper's dive by swipe stays in the back view, to either side, with the ball:
// the narrow view that reads the spot would otherwise lose him as he leaves the middle.
TEST(BackView, AKeepersDiveBySwipeStaysInSightWithTheBall) {
    for (const float across : {-250.0f, 250.0f}) {
        SCOPED_TRACE(across);
        auto session = testsupport::openScene("player-keeps", {540, 960});
        engine::World& world = session->world();
        session->step();
        world.service<game::TurnReset>().run(glm::vec2{4.0f, -16.0f});
        // The scene's own computer kick comes 1.5 s after the new turn.
        for (int i = 0; i < 200 && !game::CameraManager::share->isCameraMoving(); ++i)
            session->step();
        ASSERT_TRUE(game::CameraManager::share->isCameraMoving());
        world.input().pressPointer({270.0f - 0.5f * across, 200.0f});
        session->step();
        world.input().movePointer({270.0f + 0.5f * across, 260.0f});
        session->step();
        world.input().releasePointer();
        const engine::SceneObject& view = *game::SwitchCamera::share->_cameraBack;
        const engine::Camera& camera = *view.getComponent<engine::Camera>();
        const engine::SceneObject& keeper = *world.find("GoalKeeper");
        const engine::SceneObject& ball = *game::Shoot::share->ballObject();
        const auto onScreen = [&](glm::vec3 p) {
            const glm::vec3 s = camera.worldToScreenPoint(p);
            return s.z > camera.nearClip && s.x >= 0.0f && s.x <= 540.0f && s.y >= 0.0f && s.y <= 960.0f;
        };
        // Until the ball reaches the keeper's plane, in the dive's flight.
        for (int i = 0; i < 120 && ball.position().z < keeper.position().z - 0.5f; ++i) {
            session->step();
            EXPECT_TRUE(onScreen(keeper.position() + glm::vec3{0.0f, 1.0f, 0.0f})) << "the keeper's hips, frame " << i;
            EXPECT_TRUE(onScreen(ball.position())) << "the ball, frame " << i;
        }
    }
}
