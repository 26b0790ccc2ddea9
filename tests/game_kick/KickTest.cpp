/*
 * Swipes at the ball through the simulated pointer and checks when a kick launches, how drag
 * pixels become velocity and spin, and what ends the kick. A press only records where the finger
 * went down; later moves launch the ball and then bend it until the control limit or a collision.
 * Other tests call reset, the touch switch and the collision handler directly, and read the
 * results from the ball, the shoot component and the recorded event trace. Since the trace keeps
 * growing, counts are mostly compared with an earlier reading.
 */
#include "SwipeFixture.hpp"

#include "engine/core/Conventions.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/render/TrailRenderer.hpp"

#include <cmath>
#include <glm/geometric.hpp>

namespace {

class Kick : public SwipeFixture {
protected:
    // The default 640x960 screen keeps the tuned factors, for example 0.017 up and 0.0235 sideways
    // per pixel.
    explicit Kick(bool classic = false) : SwipeFixture({640, 960}, classic) { placeBall(0.0f, -12.0f); }

    // Projected afresh at each call, because the ball's place on screen changes with its spot and
    // the camera.
    glm::vec2 ballPixel() { return pixelOf(ball().position()); }
    // The ball's parent is turned toward the goal at reset, so in its frame z is the forward speed
    // along the aim and x the sideways part, whatever spot the kick is taken from.
    glm::vec3 aimVelocity() { return shoot().ballObject()->parent()->inverseTransformDirection(ball().velocity()); }
};

// The screen factors as tuned, on every screen.
class ClassicKick : public Kick {
protected:
    // Passes the classic flag to the fixture, for tests whose expected numbers must depend on the
    // screen size alone.
    ClassicKick() : Kick(true) {}
};

} // namespace

TEST_F(Kick, DragsThatAreNotUpwardLongEnoughOrOffTheBallDoNotLaunch) {
    const glm::vec2 b = ballPixel();
    struct Case {
        const char* what;
        glm::vec2 press;
        glm::vec2 to;
    };
    // One pixel under the limit, 99 of 100 on this screen; the end of the test launches with
    // exactly minDistance, so the limit itself is accepted.
    const float tooShort = shoot().minDistance - 1.0f;
    const Case cases[] = {
        {"sideways", b, b + glm::vec2(300.0f, 0.0f)},
        {"downward", b + glm::vec2(0.0f, 200.0f), b},
        {"shorter than minDistance", b, b + glm::vec2(0.0f, tooShort)},
        {"ending on the ball", b - glm::vec2(0.0f, 150.0f), b},
    };
    for (const Case& c : cases) {
        drag(c.press, {c.to});
        release();
        EXPECT_FALSE(shoot().isShoot()) << c.what;
    }
    // Checked over the whole set, so a launch that was cancelled before the release would still be
    // noticed.
    EXPECT_EQ(count("Shoot.EventShoot"), 0u);

    // The press frame only records; the same drag launches once it rises far enough.
    world().input().pressPointer(b);
    frames(1);
    EXPECT_FALSE(shoot().isShoot());
    world().input().movePointer(b + glm::vec2(0.0f, shoot().minDistance));
    frames(1);
    EXPECT_TRUE(shoot().isShoot()) << "a drag exactly minDistance long launches";
    EXPECT_EQ(count("Shoot.EventShoot"), 1u);
}

TEST_F(Kick, NoSwipeLaunchesABallOnOrBehindTheGoalLine) {
    // In the net, on the line (the ball is 0.11 m round), behind the goal beside it; and a spot
    // just in front, from which the same swipe kicks.
    const struct {
        // With a radius of 0.11 m, a ball at z = -0.05 already reaches over the line, so it counts
        // as on it.
        glm::vec2 spot;
        bool kicks;
    } cases[] = {{{0.0f, 2.0f}, false}, {{0.0f, -0.05f}, false}, {{20.0f, 3.0f}, false}, {{0.0f, -0.5f}, true}};
    for (const auto& c : cases) {
        placeBall(c.spot.x, c.spot.y);
        const std::size_t before = count("Shoot.EventShoot");
        // The same 300-pixel upward drag is used at all the spots and is long enough to launch, so
        // only the spot can decide the outcome.
        drag(ballPixel(), {ballPixel() + glm::vec2(0.0f, 300.0f)});
        release();
        EXPECT_EQ(count("Shoot.EventShoot") - before, c.kicks ? 1u : 0u) << c.spot.x << ", " << c.spot.y;
    }
}

TEST_F(ClassicKick, StraightLaunchHasNoSpinAndAnAngledOneTurnsTowardItsSide) {
    const glm::vec2 goal = pixelOf({0.0f, 1.0f, 2.0f});
    drag(goal - glm::vec2(0.0f, 300.0f), {goal});
    glm::vec3 v = aimVelocity();
    EXPECT_NEAR(v.x, 0.0f, 0.05f);
    EXPECT_NEAR(v.z, shoot()._zVelocity, 1e-3f);
    // 300 pixels at 0.017 give 5.1 m/s upward. The tolerance leaves room for a frame of gravity,
    // 9.81 / 60 = 0.16.
    EXPECT_NEAR(v.y, 300.0f * shoot().factorUp, 0.2f);
    EXPECT_NEAR(ball().angularVelocity().y, 0.0f, 0.05f);

    placeBall(0.0f, -12.0f);
    const glm::vec2 right = pixelOf({3.0f, 1.0f, 2.0f});
    drag(right - glm::vec2(0.0f, 300.0f), {right});
    v = aimVelocity();
    // The aim follows the ground direction to the point under the finger's end, so sideways speed
    // is forward speed times 3/14. At 30 m/s that is about 6.4 m/s, and the spin takes the same
    // value.
    const float slope = 3.0f / 14.0f; // toward (3, 0, 2) from (0, 0, -12)
    EXPECT_NEAR(v.x, shoot()._zVelocity * slope, 0.1f);
    EXPECT_NEAR(ball().angularVelocity().y, shoot()._zVelocity * slope, 0.1f);
}

TEST_F(Kick, FingerMovementBendsTheBallUntilTheControlLimit) {
    const glm::vec2 goal = pixelOf({0.0f, 1.0f, 2.0f});
    drag(goal - glm::vec2(0.0f, 300.0f), {goal});
    const glm::vec3 before = aimVelocity();
    const float spinBefore = ball().angularVelocity().y;

    world().input().movePointer(goal + glm::vec2(40.0f, 0.0f));
    frames(1);
    const glm::vec3 after = aimVelocity();
    // Gravity and the forward hold act between the two reads; the sideways part is the bend alone.
    EXPECT_NEAR(after.x - before.x, 40.0f * shoot().factorLeftRight * shoot().factorLeftRightMultiply, 0.02f);
    // The spin uses the sideways factor without the extra multiplier that the velocity gets: 40
    // pixels at 0.0235 add 0.94.
    EXPECT_NEAR(ball().angularVelocity().y - spinBefore, 40.0f * shoot().factorLeftRight, 0.05f);
    EXPECT_NEAR(after.z, shoot()._zVelocity, 1e-3f) << "the forward speed is held";

    // Lowering the finger drops the ball by only factorDown per pixel.
    const float vyBefore = aimVelocity().y;
    // The x offset stays at 40 so that this move is purely vertical and adds no new bend.
    world().input().movePointer(goal + glm::vec2(40.0f, -40.0f));
    frames(1);
    const float drop = vyBefore - aimVelocity().y;
    const float gravityPerFrame = 9.81f / 60.0f;
    // Gravity also took about 0.16 m/s in that frame and must be removed before comparing: 40
    // pixels at 0.006 are only 0.24.
    EXPECT_NEAR(drop - gravityPerFrame, 40.0f * shoot().factorDown, 0.05f);

    // Lifting it raises the ball by factorUp per pixel.
    const float vyLow = aimVelocity().y;
    world().input().movePointer(goal + glm::vec2(40.0f, 0.0f));
    frames(1);
    // Here gravity worked against the lift, so its share is added back; the same 40 pixels upward
    // give 0.68.
    EXPECT_NEAR(aimVelocity().y - vyLow + gravityPerFrame, 40.0f * shoot().factorUp, 0.05f);

    // Once the ball reaches z = -limit it no longer answers the finger, though still in flight.
    shoot()._ballControlLimit = 6.0f;
    // Flies on with the finger still until the ball is within 6 m of the line, where the limit set
    // above takes effect.
    while (shoot().ballObject()->position().z < -6.0f)
        frames(1);
    ASSERT_TRUE(shoot().isShooting());
    const float sideways = aimVelocity().x;
    // A further 160 pixels to the right would bend the ball clearly if it still answered.
    world().input().movePointer(goal + glm::vec2(200.0f, -40.0f));
    frames(1);
    EXPECT_FALSE(shoot().canControlBall());
    EXPECT_NEAR(aimVelocity().x, sideways, 0.01f);
}

TEST_F(Kick, CollisionsWithKeeperNetWallOrObstacleEndTheKickAndTheNetCutsTheSpeed) {
    struct Case {
        const char* tag;
        bool ends;
        float speedFactor;
    };
    // The factor is the share of speed left after the hit. Only the net takes any away, and only
    // the ground lets the kick go on, since a ball may bounce on its way to the goal.
    const Case cases[] = {{"Player", true, 1.0f},
                          {"Obstacle", true, 1.0f},
                          {"Net", true, 1.0f / 3.0f},
                          {"Wall", true, 1.0f},
                          {"Ground", false, 1.0f}};
    auto& other = world().createObject("other");
    for (const Case& c : cases) {
        placeBall(0.0f, -12.0f);
        const glm::vec2 goal = pixelOf({0.0f, 1.0f, 2.0f});
        drag(goal - glm::vec2(0.0f, 300.0f), {goal});
        // Without a kick under way, the check that the collision ended it would pass for nothing.
        ASSERT_TRUE(shoot().isShooting());
        other.setTag(c.tag);
        engine::Collision hit;
        hit.object = &other;
        const glm::vec3 v = ball().velocity();
        const std::size_t reported = count("Shoot.EventOnCollisionEnter");
        // Calling the handler directly runs no frame between the two velocity reads, so neither
        // gravity nor a real contact can change the speed.
        shoot().onCollision(hit);
        EXPECT_EQ(shoot().isShooting(), !c.ends) << c.tag;
        EXPECT_NEAR(glm::length(ball().velocity()), glm::length(v) * c.speedFactor, 1e-3f) << c.tag;
        EXPECT_EQ(count("Shoot.EventOnCollisionEnter"), reported + 1) << "every collision is passed on";
        // Lifts the finger so that the next case begins with a new press.
        release();
    }
}

TEST_F(Kick, AKickIntoTheNetIsJudgedOnceAndStopsTheKick) {
    kickAt({0.0f, 1.2f});
    untilVerdict();
    // Two more seconds, in which the ball rests in or bounces off the net, must not bring a second
    // verdict.
    frames(120);
    ASSERT_EQ(verdicts().size(), 1u);
    EXPECT_TRUE(verdicts()[0]["isGoal"].get<bool>());
    EXPECT_FALSE(shoot().isShooting());
}

TEST_F(Kick, ResetRaisesItsCallbacksInOrderAndAimsAtTheGoalCentre) {
    // The fixture's own reset has already written the same events, so only lines added after this
    // point are looked at.
    const std::size_t before = session->trace().lines().size();
    shoot().reset(-6.0f, -14.0f);
    std::vector<std::string> names;
    for (std::size_t i = before; i < session->trace().lines().size(); ++i) {
        const std::string event = session->trace().lines()[i]["event"];
        if (event.starts_with("Shoot.")) names.push_back(event);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Shoot.EventChangeBallX", "Shoot.EventChangeBallZ",
                                               "Shoot.EventChangeSpeedZ", "Shoot.EventDidPrepareNewTurn"}));
    const float yaw = shoot().ballObject()->parent()->localEulerAngles().y;
    // From (-6, -14) the goal centre lies 6 to the right and 14 ahead, which gives atan2(6, 14),
    // about 23.2 degrees.
    EXPECT_NEAR(yaw, engine::kRadToDeg * std::atan2(6.0f, 14.0f), 1e-3f) << "x < 0 turns to a positive yaw";
    shoot().reset(0.0f, -14.0f);
    EXPECT_NEAR(shoot().ballObject()->parent()->localEulerAngles().y, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(shoot()._zVelocity, 30.0f) << "15 or nearer: the top speed";
    shoot().reset(0.0f, -17.0f);
    // A farther spot gets a slower kick: 18 at 17 m against 30 at 14 m.
    EXPECT_FLOAT_EQ(shoot()._zVelocity, 18.0f);
}

TEST_F(ClassicKick, AnyChangeOfTheScreenRecomputesTheFactorsAndResetsTheCamera) {
    struct Case {
        glm::ivec2 size;
        const char* log;
        float fov;
    };
    // The second case changes only the width: a landscape window of the same height.
    const Case cases[] = {
        {{960, 640}, "Orientation : LandscapeLeft\t Screen height = 640\t Screen width = 960", 30.0f},
        {{1400, 640}, "Screen height = 640\t Screen width = 1400", 30.0f},
        {{1400, 2000}, "Orientation : Portrait\t Screen height = 2000\t Screen width = 1400", 40.0f},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps an earlier message from satisfying a later one.
        engine::LogCapture log;
        const std::size_t resets = count("CameraManager.EventReset");
        world().screen().setSize(c.size.x, c.size.y);
        frames(1);
        const auto w = static_cast<float>(c.size.x);
        const auto h = static_cast<float>(c.size.y);
        EXPECT_TRUE(log.contains(engine::LogLevel::Info, c.log)) << c.size.x << "x" << c.size.y;
        // The vertical factors scale with height and the sideways one with width. At 960x640 the
        // ball rises 0.0255 per pixel, against 0.017 on a screen 960 high, so the same share of
        // the screen gives the same lift.
        EXPECT_FLOAT_EQ(shoot().factorUp, 16.320002f / h);
        EXPECT_FLOAT_EQ(shoot().factorLeftRight, 0.0235f * 640.0f / w);
        EXPECT_FLOAT_EQ(shoot().minDistance, h * 100.0f / 960.0f);
        // Exactly one reset, even when only the width changed and the orientation stayed the same.
        EXPECT_EQ(count("CameraManager.EventReset"), resets + 1) << c.size.x << "x" << c.size.y;
        EXPECT_FLOAT_EQ(camera().fieldOfView, c.fov) << c.size.x << "x" << c.size.y;
    }
    engine::LogCapture quiet;
    frames(2);
    EXPECT_FALSE(quiet.contains(engine::LogLevel::Info, "Orientation")) << "an unchanged screen changes nothing";
}

TEST_F(Kick, EqualDistanceBoundsGiveTheNearestEndsSpeedNeverNaN) {
    // With no distance between the bounds, interpolating over them would divide by zero. The speed
    // is expected to step instead: 30 up to and including 15, and 18 beyond.
    shoot()._distanceMinZ = shoot()._distanceMaxZ; // both 15
    const std::pair<float, float> cases[] = {{-14.0f, 30.0f}, {-15.0f, 30.0f}, {-16.0f, 18.0f}};
    for (const auto& [z, speed] : cases) {
        shoot().reset(0.0f, z);
        EXPECT_FLOAT_EQ(shoot()._zVelocity, speed) << z;
        // Listeners must be told the same speed that the kick will use.
        EXPECT_FLOAT_EQ(session->trace().linesOf("Shoot.EventChangeSpeedZ").back()["value"].get<float>(), speed);
    }
    const glm::vec3 p = ball().position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
}

TEST_F(Kick, TouchIsDisabledAtTheEndOfTheFrameNotAtOnce) {
    ASSERT_TRUE(shoot()._enableTouch);
    shoot().disableTouch();
    EXPECT_TRUE(shoot()._enableTouch) << "still on until the frame ends";
    // A press in that same frame is still taken.
    const glm::vec2 b = ballPixel();
    world().input().pressPointer(b);
    // This frame takes the press first and turns touch off at its end.
    frames(1);
    EXPECT_FALSE(shoot()._enableTouch);
    // With touch still on, 300 pixels upward would launch the ball.
    world().input().movePointer(b + glm::vec2(0.0f, 300.0f));
    frames(1);
    EXPECT_FALSE(shoot().isShoot()) << "no kick once touch is off";
    shoot().enableTouch();
    EXPECT_TRUE(shoot()._enableTouch) << "on again at once";
}

TEST_F(Kick, TheTrailStaysOffForATenthOfASecondAfterEveryReset) {
    const auto& trail = *shoot()._effect;
    // Ten frames are 0.17 s, more than the tenth of a second for which a reset keeps the trail at
    // zero length.
    frames(10); // past the fixture's own reset
    ASSERT_FLOAT_EQ(trail.time, 1.0f);
    shoot().reset(0.0f, -12.0f);
    EXPECT_FLOAT_EQ(trail.time, 0.0f);
    frames(5); // 0.083 s
    EXPECT_FLOAT_EQ(trail.time, 0.0f);
    frames(2); // 0.117 s
    EXPECT_FLOAT_EQ(trail.time, 1.0f);
}

TEST_F(Kick, TheShadowFollowsTheBallOnTheGround) {
    const glm::vec2 goal = pixelOf({1.0f, 1.5f, 2.0f});
    drag(goal - glm::vec2(0.0f, 300.0f), {goal});
    const engine::SceneObject& shadow = *shoot()._ballShadow;
    // The shadow moves every physics step, before the step moves the ball: at most one step behind.
    for (int i = 0; i < 20; ++i) {
        frames(1);
        const glm::vec3 b = ball().position();
        // The farthest the ball can get ahead in one physics step at its present speed, plus a
        // millimetre for rounding.
        const float lag = glm::length(ball().velocity()) * world().time().fixedDeltaTime() + 1e-3f;
        EXPECT_NEAR(shadow.position().x, b.x, lag);
        EXPECT_NEAR(shadow.position().z, b.z, lag);
        // The height stays fixed while the ball rises; only x and z follow it.
        EXPECT_FLOAT_EQ(shadow.position().y, 0.015f);
    }
}
