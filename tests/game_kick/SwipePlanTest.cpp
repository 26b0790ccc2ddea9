#include "SwipeFixture.hpp"

#include "engine/core/Input.hpp"
#include "engine/core/Random.hpp"
#include "game/kick/KickModel.hpp"
#include "game/presentation/SlowMotion.hpp"

#include <optional>
#include <vector>

namespace {

class SwipePlanning : public SwipeFixture {
protected:
    // Sixteen kicks in a row: the slowed ones would not reach the line in the frames given.
    SwipePlanning() { game::SlowMotion::share->_mode = "Never"; }

    // Kicks through `goalPoint` with the planned swipe; where the ball crossed the goal line.
    std::optional<glm::vec2> crossingOf(glm::vec2 spot, glm::vec2 goalPoint) {
        placeBall(spot.x, spot.y);
        kickAt(goalPoint);
        glm::vec3 before = ball().position();
        for (int i = 0; i < 120; ++i) {
            frames(1);
            const glm::vec3 now = ball().position();
            if (before.z < 0.0f && now.z >= 0.0f) {
                const float t = -before.z / (now.z - before.z);
                const glm::vec3 at = before + (now - before) * t;
                return glm::vec2{at.x, at.y};
            }
            before = now;
        }
        return std::nullopt;
    }
};

} // namespace

// The planned swipe is what the balance report and tests rely on to aim: it must send the ball
// where it was asked, from central and wide spots, and mirrored spots and points alike.
TEST_F(SwipePlanning, ThePlannedSwipeCrossesTheGoalLineWhereAskedAndMirrorsAcrossTheMiddle) {
    const glm::vec2 spots[] = {{0.0f, -16.0f}, {-6.0f, -15.5f}, {9.0f, -16.0f}, {-12.0f, -16.5f}};
    const glm::vec2 points[] = {{0.0f, 0.3f}, {-2.5f, 1.0f}, {3.0f, 2.1f}, {1.2f, 1.7f}};
    for (glm::vec2 spot : spots) {
        for (glm::vec2 point : points) {
            const auto crossing = crossingOf(spot, point);
            ASSERT_TRUE(crossing.has_value()) << spot.x << "," << spot.y << " -> " << point.x << "," << point.y;
            EXPECT_NEAR(crossing->x, point.x, 0.04f) << "from " << spot.x << "," << spot.y;
            EXPECT_NEAR(crossing->y, point.y, 0.04f) << "from " << spot.x << "," << spot.y;

            const auto mirrored = crossingOf({-spot.x, spot.y}, {-point.x, point.y});
            ASSERT_TRUE(mirrored.has_value());
            EXPECT_NEAR(mirrored->x, -crossing->x, 0.02f) << "from " << spot.x << "," << spot.y;
            EXPECT_NEAR(mirrored->y, crossing->y, 0.02f) << "from " << spot.x << "," << spot.y;
        }
    }
}

TEST(KickModel, TheForwardSpeedRunsBetweenItsDistancesInEitherOrderAndHoldsBeyond) {
    using game::KickModel::forwardSpeed;
    struct Case {
        float distance, atMin, atMax, expected;
    };
    // The game's own bounds come reversed: 30 m/s at 15 m and nearer, 18 m/s at 16.5 m and beyond.
    const Case cases[] = {{15.0f, 16.5f, 15.0f, 30.0f}, {14.0f, 16.5f, 15.0f, 30.0f}, {15.75f, 16.5f, 15.0f, 24.0f},
                          {16.5f, 16.5f, 15.0f, 18.0f}, {20.0f, 16.5f, 15.0f, 18.0f}, {12.0f, 10.0f, 20.0f, 20.4f}};
    for (const Case& c : cases)
        EXPECT_NEAR(forwardSpeed(c.distance, c.atMin, c.atMax, 18.0f, 30.0f), c.expected, 1e-4f) << c.distance;
}

TEST(KickModel, TheAimFrameFacesTheGoalCentreFromEverySpot) {
    using game::KickModel::aimYawDegrees;
    EXPECT_NEAR(aimYawDegrees(0.0f, -16.0f), 0.0f, 1e-4f);
    // Left of the goal (x < 0) the aim turns toward +x: a positive yaw.
    EXPECT_NEAR(aimYawDegrees(-10.0f, -10.0f), 45.0f, 1e-3f);
    EXPECT_NEAR(aimYawDegrees(10.0f, -10.0f), -45.0f, 1e-3f);
}

namespace {

class SessionKicks : public SwipeFixture {
public:
    explicit SessionKicks(glm::ivec2 screen) : SwipeFixture(screen) { game::SlowMotion::share->_mode = "Never"; }
    void TestBody() override {}
    using SwipeFixture::ball;
    using SwipeFixture::count;
    using SwipeFixture::frames;
    using SwipeFixture::placeBall;
    using SwipeFixture::shoot;
    using SwipeFixture::untilVerdict;
    using SwipeFixture::verdicts;
    using SwipeFixture::world;
};

} // namespace

// Kicks in one session as a player takes them: some fingers come down while the last kick is still
// in the air or being judged and are held into the new turn, some flights are tapped high on the
// screen. Every planned swipe launches and goes where it was planned to.
TEST(SwipesInOneSession, EveryPlannedSwipeLaunchesWhereverTheFingerCameDown) {
    struct Kick {
        glm::vec2 spot, target;
        game::SwipePlan plan;
        int pressed; // 0: on the new turn; 1: after the last verdict; 2: before it
        bool tap;
    };
    for (glm::ivec2 screen : {glm::ivec2{540, 960}, glm::ivec2{960, 540}, glm::ivec2{640, 960}}) {
        SessionKicks kicks(screen);
        engine::Random seeded(7);
        std::vector<Kick> plan;
        for (int k = 0; k < 12; ++k) {
            Kick kick;
            kick.spot =
                k % 2 ? glm::vec2{0.0f, -12.5f} : glm::vec2{seeded.range(-10.0f, 10.0f), seeded.range(-18.0f, -12.5f)};
            kick.target = {seeded.range(-2.8f, 2.8f), seeded.range(0.3f, 2.0f)};
            kick.pressed = seeded.range(0, 3);
            kick.tap = seeded.range(0, 2) == 1;
            kicks.placeBall(kick.spot.x, kick.spot.y);
            kick.plan = game::SwipePlan::toward(kicks.shoot(), kick.target);
            plan.push_back(kick);
        }
        engine::Input& input = kicks.world().input();
        for (std::size_t k = 0; k < plan.size(); ++k) {
            const Kick& kick = plan[k];
            SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y << " kick " << k << " from " << kick.spot.x
                                            << "," << kick.spot.y << " pressed " << kick.pressed);
            if (kick.pressed == 2) input.pressPointer(kick.plan.press);
            kicks.untilVerdict();
            if (kick.pressed == 1) input.pressPointer(kick.plan.press);
            kicks.frames(1);
            const std::size_t launches = kicks.count("Shoot.EventShoot");
            kicks.placeBall(kick.spot.x, kick.spot.y);
            if (kick.pressed == 0) {
                input.pressPointer(kick.plan.press);
                kicks.frames(1);
            }
            input.movePointer(kick.plan.release);
            kicks.frames(1);
            input.releasePointer();
            kicks.frames(1);
            ASSERT_EQ(kicks.count("Shoot.EventShoot"), launches + 1);

            std::optional<glm::vec2> crossed;
            glm::vec3 before = kicks.ball().position();
            for (int i = 0; i < 120 && !crossed; ++i) {
                if (i == 5 && kick.tap) {
                    // A finger put down high on the screen in flight and lifted without moving.
                    input.pressPointer({0.5f * screen.x, 0.95f * screen.y});
                    kicks.frames(1);
                    input.releasePointer();
                }
                kicks.frames(1);
                const glm::vec3 now = kicks.ball().position();
                if (before.z < 0.0f && now.z >= 0.0f)
                    crossed = glm::vec2(before + (now - before) * (-before.z / (now.z - before.z)));
                before = now;
            }
            ASSERT_TRUE(crossed.has_value());
            EXPECT_LT(glm::length(*crossed - kick.target), 0.1f) << "crossed at " << crossed->x << "," << crossed->y;
        }
    }
}
