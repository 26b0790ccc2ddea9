/*
 * Checks the marker that forecasts where the player's kick will cross the goal plane at z = 0: how
 * close it comes, when it shows, and how its on/off switch is stored. The accuracy test places the
 * ball, launches it through pointer input and compares the marker with the interpolated crossing
 * point. The visibility tests follow a turn from before the launch to after the verdict, for
 * player and computer kicks. The switch test opens one session after another on the same data
 * folder to stand for restarts.
 */
#include "SwipeFixture.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/store/StoreService.hpp"
#include "game/judging/AimGuide.hpp"
#include "game/striker/ShootAI.hpp"
#include "tests/support/TempDir.hpp"

#include <cmath>
#include <random>

namespace {

class AimGuides : public SwipeFixture {
protected:
    // Dereferenced unchecked: the scene must hold the component, and its marker must be set.
    game::AimGuide& guide() { return *world().findComponent<game::AimGuide>(); }
    engine::SceneObject& marker() { return *guide()._marker; }

    // Distances from the marker to the real crossing. Both stay at -1 when the marker did not show
    // after the launch or the ball did not cross within the frame limit, so a caller must rule out
    // negatives before comparing with an upper bound.
    struct Flight {
        float guideMiss = -1.0f; // at the last frame before the ball crosses the goal plane
        float guideMissAtLaunch = -1.0f;
    };
    // One kick toward `goalPoint`, bent by `bend` pixels a frame sideways for `bendFrames` frames
    // right after the launch, flown until the ball crosses the goal plane.
    Flight fly(glm::vec2 goalPoint, float bend, int bendFrames) {
        const game::SwipePlan plan = game::SwipePlan::toward(shoot(), goalPoint);
        world().input().pressPointer(plan.press);
        frames(1);
        // The pointer moves to the release point but stays down. The marker is expected to be
        // visible already, and the loop below can go on dragging the same finger to bend the
        // flight.
        world().input().movePointer(plan.release);
        frames(1);
        Flight out;
        if (!marker().activeSelf()) return out;
        glm::vec3 at = marker().position();
        const glm::vec3 launchGuess = at;
        glm::vec2 finger = plan.release;
        glm::vec3 ballBefore = ball().position();
        // The limit ends the loop for a ball that stops short or never reaches the plane; the
        // result then keeps its -1 values.
        for (int i = 0; i < 400; ++i) {
            if (i < bendFrames) {
                finger.x += bend;
                world().input().movePointer(finger);
            } else if (i == bendFrames) {
                world().input().releasePointer();
            }
            frames(1);
            const glm::vec3 now = ball().position();
            if (now.z >= 0.0f) {
                // Share of the last frame's movement at which z reached 0. From z = -0.3 to z =
                // 0.1 it is 0.3 / 0.4 = 0.75, so the crossing lies three quarters of the way
                // between the two positions.
                const float t = -ballBefore.z / (now.z - ballBefore.z);
                const glm::vec3 crossing = ballBefore + (now - ballBefore) * t;
                // Here the marker position is still the one read a frame earlier, since it is
                // refreshed only at the end of a pass without a crossing. That makes this the
                // forecast before the crossing, not one made after it.
                out.guideMiss = glm::length(at - crossing);
                out.guideMissAtLaunch = glm::length(launchGuess - crossing);
                return out;
            }
            ballBefore = now;
            at = marker().position();
        }
        return out;
    }
};

} // namespace

TEST_F(AimGuides, AtTheLastFrameBeforeTheLineTheMarkerIsWithinTwentyCentimetresOfTheCrossing) {
    // The fixed seed repeats the same kicks from run to run with the same standard library.
    std::mt19937 random(20240611u);
    std::uniform_real_distribution<float> across(-11.0f, 11.0f), out(-26.0f, -17.0f);
    std::uniform_real_distribution<float> aimX(-2.4f, 2.4f), aimY(0.5f, 1.8f), bend(-14.0f, 14.0f);
    for (int kick = 0; kick < 16; ++kick) {
        const bool bent = kick % 2 == 1;
        const float x = across(random), z = out(random);
        // Braces fix the order of the two draws from left to right; a parenthesised constructor
        // call would leave it open and could change the kicks.
        const glm::vec2 aim{aimX(random), aimY(random)};
        // Drawn for straight kicks too, so each kick takes five numbers and the later ones do not
        // depend on which kicks are bent.
        const float step = bend(random);
        SCOPED_TRACE(testing::Message() << "kick " << kick << " from (" << x << ", " << z << ") at (" << aim.x << ", "
                                        << aim.y << ")" << (bent ? " bent " : " straight ") << step);
        placeBall(x, z);
        const Flight flight = fly(aim, bent ? step : 0.0f, bent ? 8 : 0);
        // Rules out the -1 of an unmeasured flight, which would pass the upper bound below.
        ASSERT_GE(flight.guideMiss, 0.0f) << "the marker showed and the ball crossed";
        EXPECT_LT(flight.guideMiss, 0.2f);
        // Unbent, the forecast knows the drop and the held speed from the launch on.
        if (!bent) {
            EXPECT_LT(flight.guideMissAtLaunch, 0.2f);
        }
        // Plays the turn to its end before the next ball is placed.
        untilVerdict();
    }
}

TEST_F(AimGuides, TheMarkerShowsFromTheLaunchToTheVerdictOnly) {
    ASSERT_TRUE(guide().on()) << "on by default in free play";
    placeBall(1.0f, -20.0f);
    frames(10);
    EXPECT_FALSE(marker().activeSelf()) << "before the launch";
    kickAt({1.5f, 1.0f});
    EXPECT_TRUE(marker().activeSelf()) << "in flight";
    EXPECT_NEAR(marker().position().z, 0.0f, 1e-4f) << "on the goal plane";
    // An empty result would mean that no verdict came, and the checks after it would prove
    // nothing.
    ASSERT_FALSE(untilVerdict().empty());
    EXPECT_FALSE(marker().activeSelf()) << "at the verdict";
    frames(30);
    EXPECT_FALSE(marker().activeSelf()) << "after it";
    // A computer kick is the keeper's to read.
    placeBall(1.0f, -20.0f);
    game::ShootAI::shareAI->shoot();
    frames(5);
    EXPECT_FALSE(marker().activeSelf()) << "a computer kick";
}

// A Point swipe is the player's kick as much as a Classic one: the guide follows its flight.
TEST_F(AimGuides, APointSwipesFlightShowsTheMarkerToo) {
    shoot()._swipeStyle = game::SwipeStyle::Point;
    placeBall(-2.0f, -16.0f);
    const glm::vec2 from = pixelOf(ball().position());
    const glm::vec2 to = pixelOf({1.5f, 1.0f, 0.0f});
    // The path passes through the midpoint, so the drag has a step between its two ends.
    drag(from, {0.5f * (from + to), to});
    release();
    ASSERT_TRUE(shoot().isShoot());
    EXPECT_TRUE(marker().activeSelf()) << "in flight";
    EXPECT_NEAR(marker().position().x, 1.5f, 0.5f);
}

namespace {

// The swipe scene on a store file in a folder that outlives it, as launches of the game share one.
std::unique_ptr<headless::ScenarioSession> openOnStore(const std::string& scene, const std::filesystem::path& folder) {
    headless::Scenario scenario;
    scenario.scene = scene;
    // Far more frames than the tests step through, so the scenario's length does not end the
    // session.
    scenario.frames = 1 << 30;
    auto session = std::make_unique<headless::ScenarioSession>(scenario);
    // The folder is set before prepare, so that the scene is built with the stored values in
    // reach.
    session->useDataFolder(folder);
    const auto error = session->prepare();
    EXPECT_FALSE(error.has_value()) << *error;
    // One frame is run so that callers look at a world that has started.
    session->step();
    return session;
}

} // namespace

TEST(AimGuideSwitch, TheStoredSwitchOutlivesARestartAndEachSceneHasItsDefault) {
    // Declared before the sessions and therefore destroyed after them; the folder must outlast the
    // last one.
    testsupport::TempDir dir;
    const auto guideOn = [](headless::ScenarioSession& s) { return s.world().findComponent<game::AimGuide>()->on(); };
    {
        // The session ends with its block, so the next one opens the folder as a new launch would.
        auto session = openOnStore("swipe", dir.path());
        EXPECT_TRUE(guideOn(*session)) << "free play: on while nothing is stored";
    }
    {
        auto session = openOnStore("duel", dir.path());
        EXPECT_FALSE(guideOn(*session)) << "a duel: off while nothing is stored";
        // Each stored value is the opposite of the default of the scene opened next: off for free
        // play here, on for the duel below. A scene that ignored the store would fail, and so
        // would a switch kept separately for each scene.
        game::AimGuide::store(session->world().service<engine::StoreService>().store(), false);
    }
    {
        auto session = openOnStore("swipe", dir.path());
        EXPECT_FALSE(guideOn(*session)) << "switched off, after a restart";
        game::AimGuide::store(session->world().service<engine::StoreService>().store(), true);
    }
    auto session = openOnStore("duel", dir.path());
    EXPECT_TRUE(guideOn(*session)) << "switched on, after a restart";
    EXPECT_EQ(session->world().service<engine::StoreService>().store().getInt(game::AimGuide::kStoreKey), 1);
}
