/*
 * Follows a kick from the call to shoot until physics takes over, in the striker scene without a
 * keeper. A computer kick first builds a path whose points run from near the goal out toward the
 * ball, then each steering frame aims the ball at the point under pathIndex, which counts down as
 * points are passed. Steering ends at the path's point nearest the goal. The other tests cover who
 * may kick, a second shot replacing the first, and a shot refused after the verdict.
 */
#include "StrikerFixture.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/kick/SwipePlan.hpp"
#include "game/striker/MyMultiSelection.hpp"

#include <cmath>

namespace {

using game::Direction;

class ShotExecution : public StrikerFixture {
protected:
    // With willBeShootByUser true, a computer kick is planned but does not move the ball, so the
    // steering tests need it false.
    ShotExecution() {
        withoutKeeper();
        striker().willBeShootByUser = false;
    }

    // The ball's velocity heads straight at `target` (both in the aim frame) with the kick's forward speed.
    void expectHeadingAt(glm::vec3 target, const char* what) {
        const glm::vec3 v = aimVelocity();
        const glm::vec3 d = inAim(target) - inAim(ballPosition());
        EXPECT_NEAR(v.z, striker()._zVelocity, 1e-3f) << what;
        // Comparing slopes checks direction apart from speed. Dividing by v.z works because the
        // line above expects it to equal the kick's forward speed.
        EXPECT_NEAR(v.x / v.z, d.x / d.z, 1e-3f) << what;
        EXPECT_NEAR(v.y / v.z, d.y / d.z, 1e-3f) << what;
    }
};

} // namespace

TEST_F(ShotExecution, TheFirstSteeringFrameTakesTheBallFromRestToTheFullVelocityTowardThePointNearestIt) {
    newTurn(4.0f, -21.0f);
    striker().shoot(Direction::Left, 0.6f, 0.5f);
    ASSERT_TRUE(striker().isShootByAI());
    EXPECT_NEAR(aimVelocity().z, 0.0f, 1e-4f) << "the ball waits on its spot";
    const auto& path = striker().ballPath();
    // The last point is the one nearest the ball, so steering starts at the highest index and
    // works down to 0.
    EXPECT_EQ(striker().pathIndex(), static_cast<int>(path.size()) - 1);

    frames(1);
    const glm::vec3 target = path[static_cast<std::size_t>(striker().pathIndex())];
    expectHeadingAt(target, "first steering frame");
    // The forward part alone equals _zVelocity, so any sideways or upward part makes the whole
    // longer.
    EXPECT_GT(glm::length(aimVelocity()), striker()._zVelocity);
}

TEST_F(ShotExecution, PointsPassedWithinOneFrameAreAllSkippedInThatFrame) {
    newTurn(-3.0f, -25.0f);
    striker().shoot(Direction::Right, 0.5f, 0.5f);
    frames(1);
    const auto& path = striker().ballPath();
    const int before = striker().pathIndex();
    // One long frame (the step is capped at 0.2 s): over 3.5 m of flight.
    world().frame(0.2f);
    const int after = striker().pathIndex();
    // A drop of at least two shows that points were skipped within the frame, and it also keeps
    // after + 1 inside the path below.
    EXPECT_LE(after, before - 2);
    ASSERT_GE(after, 1);
    const float z = ballPosition().z;
    EXPECT_LE(z, path[static_cast<std::size_t>(after)].z) << "the new target is still ahead";
    EXPECT_GT(z, path[static_cast<std::size_t>(after) + 1].z) << "and the one behind it was passed";
}

TEST_F(ShotExecution, SteeringLetsGoAtThreeMetresOutOrAtTheLastSampleAndNeverTouchesTheBallAgain) {
    struct Case {
        float limit;
        const char* what;
    };
    for (const Case c : {Case{5.0f, "limit 5: at z = -3"}, Case{0.0f, "limit 0: at the sample nearest the goal"}}) {
        // Set before the shot, because the limit decides which samples go into the path when it is
        // built.
        striker()._ballControlLimit = c.limit;
        world().random().seed(4);
        newTurn(2.0f, -22.0f);
        striker().shoot(Direction::Both, 0.5f, 0.5f);
        const auto path = striker().ballPath();
        // Where control ends: z = -3 is the first point, the other points run outward from the goal.
        float release = path[0].z;
        for (glm::vec3 p : path)
            release = std::max(release, p.z);
        // With limit 5 the other points all lie beyond z = -5, so the entry point at -3 is the
        // nearest. With limit 0 samples closer to the goal are kept, and one of them decides.
        if (c.limit >= 3.0f) {
            EXPECT_FLOAT_EQ(release, path[0].z) << c.what;
        } else {
            EXPECT_GT(release, -1.0f) << c.what;
        }

        float previousZ = ballPosition().z;
        for (int frame = 0; frame < 200; ++frame) {
            previousZ = ballPosition().z;
            frames(1);
            if (!striker().isShootByAI()) break;
            EXPECT_NEAR(aimVelocity().z, striker()._zVelocity, 1e-3f) << c.what << ": pinned while steering";
        }
        ASSERT_FALSE(striker().isShootByAI()) << c.what;
        // previousZ is the depth before the frame in which steering stopped, so the release depth
        // must lie between it and the present one.
        EXPECT_LE(previousZ, release) << c.what;
        EXPECT_GT(ballPosition().z, release) << c.what;
        if (c.limit < 3.0f) continue; // that ball is in the goal mouth already

        // From here on physics alone: gravity pulls, drag slows the forward speed.
        for (int i = 0; i < 3; ++i) {
            const glm::vec3 v0 = aimVelocity();
            frames(1);
            const glm::vec3 v1 = aimVelocity();
            EXPECT_LT(v1.z, v0.z) << c.what;
            // One frame is 1/60 s, so gravity takes about 0.16 m/s off the upward speed each time.
            EXPECT_NEAR(v1.y - v0.y, -9.81f / 60.0f, 0.01f) << c.what;
        }
    }
}

TEST_F(ShotExecution, TheSwipeKicksOnlyWhileTheAIKeepsGoalAndTheUserIsToKick) {
    struct Case {
        bool aiKeeps;
        bool byUser;
    };
    const Case cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const Case& c : cases) {
        game::GoalKeeperHorizontalFly::share->IsAIControl(c.aiKeeps);
        striker().willBeShootByUser = c.byUser;
        newTurn(0.0f, -18.0f);
        const game::SwipePlan swipe = game::SwipePlan::toward(striker(), {1.0f, 1.0f});
        // Press, drag and release each get a frame of their own, so the striker sees them as
        // separate steps.
        world().input().pressPointer(swipe.press);
        frames(1);
        world().input().movePointer(swipe.release);
        frames(1);
        world().input().releasePointer();
        frames(1);
        EXPECT_EQ(striker().isShoot(), c.aiKeeps && c.byUser) << "AI keeps " << c.aiKeeps << ", by user " << c.byUser;
    }

    // While the user is to kick, a computer kick is announced and planned but leaves the ball alone.
    game::GoalKeeperHorizontalFly::share->IsAIControl(true);
    // The last row of the table left both switches false, so both are set again here.
    striker().willBeShootByUser = true;
    newTurn(0.0f, -18.0f);
    const std::size_t shots = count("Shoot.EventShoot");
    striker().shoot();
    frames(10);
    EXPECT_EQ(count("Shoot.EventShoot"), shots + 1);
    EXPECT_FALSE(striker().ballPath().empty());
    EXPECT_LT(glm::length(ball().velocity()), 0.5f);
    // The spot is at z = -18; the small margins allow for settling, not for a kick.
    EXPECT_LT(ballPosition().z, -17.9f);
}

TEST_F(ShotExecution, ASecondShotReplacesThePathAndItsMarkers) {
    newTurn(0.0f, -20.0f);
    const std::size_t shots = count("Shoot.EventShoot");
    striker().shoot(Direction::Left, 0.5f, 0.5f);
    auto& markers = *striker().sceneObject().getComponent<game::MyMultiSelection>();
    // A copy of the handles, since the second shot refills the component's own list.
    const auto firstMarkers = markers._gos;
    striker().shoot(Direction::Right, 0.5f, 0.5f);
    frames(1);
    EXPECT_EQ(count("Shoot.EventShoot"), shots + 2);
    const auto& path = striker().ballPath();
    // The first shot went left, so a positive x shows that the path now belongs to the second.
    EXPECT_GT(path[0].x, 0.0f);
    ASSERT_EQ(markers.count, static_cast<int>(path.size()));
    ASSERT_EQ(markers._gos.size(), path.size());
    for (std::size_t i = 0; i < path.size(); ++i)
        EXPECT_EQ(markers._gos[i]->position(), path[i]);
    for (const auto& old : firstMarkers)
        EXPECT_FALSE(old) << "the first shot's markers are gone";
}

TEST_F(ShotExecution, AShotAfterTheVerdictFromTheNetIsRefusedAndMovesNothing) {
    newTurn(0.0f, -18.0f);
    striker().shoot(Direction::Right, 0.5f, 0.5f);
    ASSERT_TRUE(untilVerdict().has_value());
    frames(60);
    ASSERT_GT(ball().position().z, 0.0f) << "the ball lies in the net";
    const std::size_t kicks = count("Shoot.EventShoot");
    striker().shoot(Direction::Left, 0.5f, 0.5f);
    // Read after the refused call: an accepted shot would change the velocity only in the next
    // frame, when steering begins.
    const glm::vec3 before = ball().velocity();
    frames(1);
    // Only physics acted on the ball (it rolls in the net), nothing aimed it anew.
    EXPECT_LT(glm::length(ball().velocity() - before), 0.5f);
    EXPECT_EQ(count("Shoot.EventShoot"), kicks);
    EXPECT_FALSE(striker().isShootByAI());
}
