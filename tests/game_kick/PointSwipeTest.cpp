#include "SwipeFixture.hpp"

#include "engine/physics/PhysicsWorld.hpp"
#include "engine/store/StoreService.hpp"
#include "game/kick/SwipeStyle.hpp"
#include "game/presentation/SlowMotion.hpp"
#include "headless/scenario/Scenario.hpp"
#include "tests/support/TempDir.hpp"

#include <cmath>
#include <cstdio>
#include <optional>

namespace {

using game::SwipeStyle;

// Kicks on a real swipe scene with no keeper, driven as a player's finger would: a press on the
// ball, a few moves, a release.
class Swipes : public SwipeFixture {
public:
    explicit Swipes(glm::ivec2 screen, bool classic = false) : SwipeFixture(screen, classic) {
        // Many kicks in a row: the slowed ones would not reach the line in the frames given.
        game::SlowMotion::share->_mode = "Never";
    }
    void TestBody() override {}
    using SwipeFixture::ball;
    using SwipeFixture::count;
    using SwipeFixture::drag;
    using SwipeFixture::frames;
    using SwipeFixture::pixelOf;
    using SwipeFixture::placeBall;
    using SwipeFixture::release;
    using SwipeFixture::session;
    using SwipeFixture::shoot;

    glm::vec2 ballPixel() { return pixelOf(ball().position()); }

    // A press on the ball and six moves to `end`, bowed sideways by `bow` pixels at the middle
    // (positive to the screen's right), then a release. With `guide` the finger then steers the
    // flight toward `target` as a newcomer watching the guide's crossing would.
    void swipe(glm::vec2 end, float bow = 0.0f, std::optional<glm::vec2> guide = std::nullopt) {
        const glm::vec2 from = ballPixel();
        crossed_.reset();
        world().input().pressPointer(from);
        tick();
        const glm::vec2 chord = end - from;
        const glm::vec2 right = glm::normalize(glm::vec2(chord.y, -chord.x));
        constexpr int kMoves = 6;
        glm::vec2 finger = from;
        for (int i = 1; i <= kMoves; ++i) {
            const float s = static_cast<float>(i) / kMoves;
            finger = from + chord * s + right * (bow * 4.0f * s * (1.0f - s));
            world().input().movePointer(finger);
            tick();
        }
        if (guide) steer(*guide, finger);
        world().input().releasePointer();
        tick();
    }

    // The guide's rule: every frame while the ball can still be bent, the finger moves by half of
    // the gap seen on screen between the crossing the guide shows (the ball's flight under
    // gravity, held forward speed, no further bend) and the target.
    void steer(glm::vec2 target, glm::vec2 finger) {
        const float g = -world().service<engine::PhysicsWorld>().gravity().y;
        for (int i = 0; i < 120 && shoot().isShoot() && shoot().canControlBall(); ++i) {
            const glm::vec3 p = ball().position();
            const glm::vec3 v = ball().velocity();
            if (p.z >= -0.5f || v.z <= 0.0f) break;
            const float t = -p.z / v.z;
            const glm::vec2 predicted{p.x + v.x * t, p.y + v.y * t - 0.5f * g * t * t};
            finger += 0.5f * (pixelOf({target, 0.0f}) - pixelOf({predicted, 0.0f}));
            world().input().movePointer(finger);
            tick();
        }
    }

    // One frame, watching for the ball crossing the goal line's plane.
    void tick() {
        const glm::vec3 before = ball().position();
        frames(1);
        const glm::vec3 now = ball().position();
        if (path_) path_->push_back(now);
        if (!crossed_ && before.z < plane_ && now.z >= plane_) {
            const float t = (plane_ - before.z) / (now.z - before.z);
            const glm::vec3 at = before + (now - before) * t;
            crossed_ = glm::vec2{at.x, at.y};
        }
    }
    // Where the ball crossed the goal line's plane since the swipe began, if it did within two
    // seconds of its end.
    std::optional<glm::vec2> crossing() {
        for (int i = 0; i < 120 && !crossed_; ++i)
            tick();
        path_ = nullptr;
        return crossed_;
    }
    std::optional<glm::vec2> crossed_;
    float plane_ = 0.0f;
    std::vector<glm::vec3>* path_ = nullptr;

    // A straight swipe from the ball to the target's picture on screen; where the ball crossed.
    std::optional<glm::vec2> straightAt(glm::vec2 spot, glm::vec2 target, SwipeStyle style, bool guided = false) {
        shoot()._swipeStyle = style;
        placeBall(spot.x, spot.y);
        const std::size_t judged = verdicts().size();
        swipe(pixelOf({target.x, target.y, 0.0f}), 0.0f, guided ? std::optional(target) : std::nullopt);
        const auto at = crossing();
        // The kick's verdict before the next turn, so that none lands in it.
        for (int i = 0; i < 200 && verdicts().size() == judged; ++i)
            frames(1);
        return at;
    }
};

// The campaign's distance, a free kick and a wide angle.
constexpr glm::vec2 kSpots[] = {{0.0f, -12.5f}, {-3.0f, -18.0f}, {10.0f, -14.0f}};

std::vector<glm::vec2> targetsInsideTheGoal() {
    std::vector<glm::vec2> targets;
    for (float y : {0.3f, 0.9f, 1.5f, 2.1f})
        for (float x : {-3.0f, -1.5f, 0.0f, 1.5f, 3.0f})
            targets.push_back({x, y});
    return targets;
}

} // namespace

// A straight swipe that ends on a point of the goal sends the ball there, on either screen shape.
TEST(PointSwipe, AStraightSwipeEndingOnAGoalPointCrossesTheLineWithinHalfAMetreOfIt) {
    const glm::vec2 targets[] = {{0.0f, 0.5f}, {-3.0f, 2.1f}, {3.2f, 0.3f}, {1.2f, 1.0f}, {-2.0f, 1.2f}};
    for (glm::ivec2 screen : {glm::ivec2{540, 960}, glm::ivec2{960, 540}}) {
        Swipes kicks(screen);
        for (glm::vec2 spot : kSpots) {
            for (glm::vec2 target : targets) {
                const auto at = kicks.straightAt(spot, target, SwipeStyle::Point);
                SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y << " from " << spot.x << "," << spot.y
                                                << " to " << target.x << "," << target.y);
                ASSERT_TRUE(at.has_value());
                EXPECT_LT(glm::length(*at - target), 0.5f) << "crossed at " << at->x << "," << at->y;
            }
        }
    }
}

TEST(PointSwipe, OnlyTheSwipesEndKicksAndARejectedOneIsReported) {
    Swipes kicks({540, 960});
    kicks.shoot()._swipeStyle = SwipeStyle::Point;
    kicks.placeBall(0.0f, -16.0f);
    const glm::vec2 b = kicks.ballPixel();
    const glm::vec2 goal = kicks.pixelOf({1.0f, 1.0f, 0.0f});
    // Well past the classic launch distance, still moving: no kick until it ends.
    kicks.drag(b, {b + 0.3f * (goal - b), b + 0.6f * (goal - b), goal});
    EXPECT_FALSE(kicks.shoot().isShoot());
    // The finger resting a tenth of a second kicks without the release.
    kicks.frames(7);
    EXPECT_TRUE(kicks.shoot().isShoot());
    kicks.release();
    EXPECT_EQ(kicks.count("Shoot.EventShoot"), 1u);

    kicks.placeBall(0.0f, -16.0f);
    kicks.drag(b, {b + glm::vec2(300.0f, 0.0f)}); // sideways
    kicks.release();
    EXPECT_FALSE(kicks.shoot().isShoot());
    EXPECT_EQ(kicks.count("Shoot.EventSwipeRejected"), 1u);
}

// A swipe bowed to one side bows the flight to that side and still ends near its target; the
// mirrored swipe from the mirrored spot mirrors it.
TEST(PointSwipe, ACurvedSwipeBendsTheFlightToTheSideOfItsCurveAndAMirroredOneMirrors) {
    Swipes kicks({540, 960});
    kicks.shoot()._swipeStyle = SwipeStyle::Point;
    struct Flight {
        glm::vec2 crossing;
        float bowed; // the flight's farthest reach right of its start-to-crossing line (m)
    };
    const auto fly = [&](float spotX, float targetX, float bow) {
        kicks.placeBall(spotX, -16.0f);
        std::vector<glm::vec3> path;
        kicks.path_ = &path;
        kicks.swipe(kicks.pixelOf({targetX, 1.0f, 0.0f}), bow);
        const auto at = kicks.crossing();
        EXPECT_TRUE(at.has_value());
        const glm::vec2 start{spotX, -16.0f};
        const glm::vec2 chord = glm::vec2(at->x, 0.0f) - start;
        const glm::vec2 right = glm::normalize(glm::vec2(chord.y, -chord.x)); // +x side seen from the ball
        float bowed = 0.0f;
        for (const glm::vec3& p : path) {
            const float off = glm::dot(glm::vec2(p.x, p.z) - start, right);
            if (std::abs(off) > std::abs(bowed)) bowed = off;
        }
        return Flight{at.value_or(glm::vec2(99.0f)), bowed};
    };
    const Flight straight = fly(-4.0f, 1.0f, 0.0f);
    const Flight right = fly(-4.0f, 1.0f, 120.0f);
    const Flight left = fly(-4.0f, 1.0f, -120.0f);
    const Flight mirrored = fly(4.0f, -1.0f, -120.0f);
    EXPECT_LT(std::abs(straight.bowed), 0.15f) << "a straight swipe does not bend";
    EXPECT_GT(right.bowed, 0.8f);
    EXPECT_LT(left.bowed, -0.8f);
    EXPECT_NEAR(mirrored.bowed, -right.bowed, 0.05f);
    EXPECT_NEAR(mirrored.crossing.x, -right.crossing.x, 0.05f);
    EXPECT_NEAR(mirrored.crossing.y, right.crossing.y, 0.05f);
    for (const Flight& f : {right, left})
        EXPECT_LT(glm::length(f.crossing - glm::vec2(1.0f, 1.0f)), 0.5f) << f.crossing.x << "," << f.crossing.y;
}

// The choice made in the main menu's settings is in the store file the next launch opens, and
// the kick of a play scene started then swipes in that style.
TEST(PointSwipe, TheStoredStyleIsHonouredByTheNextLaunchsKick) {
    testsupport::TempDir folder;
    const auto run = [&](const std::string& text) {
        auto parsed = headless::parseScenario(text, "s.json");
        EXPECT_TRUE(std::holds_alternative<headless::Scenario>(parsed));
        auto session = std::make_unique<headless::ScenarioSession>(std::get<headless::Scenario>(parsed));
        session->useDataFolder(folder.path());
        EXPECT_FALSE(session->prepare().has_value());
        session->run();
        return session;
    };
    const auto kickStyle = [&] {
        auto play = run(R"({"scene": "swipe", "frames": 2})");
        return game::Shoot::share->_swipeStyle;
    };
    EXPECT_EQ(kickStyle(), SwipeStyle::Classic) << "Classic until chosen";
    auto menu = run(R"({"scene": "menu", "frames": 60, "script": [{"frame": 20, "click": "SettingsButton"},
                        {"frame": 30, "click": "SwipeStyleButton"}]})");
    EXPECT_EQ(menu->world().service<engine::StoreService>().store().getInt(game::SwipeStyles::kStoreKey), 1);
    menu.reset();
    EXPECT_EQ(kickStyle(), SwipeStyle::Point);
    run(R"({"scene": "menu", "frames": 60, "script": [{"frame": 20, "click": "SettingsButton"},
            {"frame": 30, "click": "SwipeStyleButton"}]})");
    EXPECT_EQ(kickStyle(), SwipeStyle::Classic) << "a second tap goes back";
}

// The same classic swipe, measured against the goal as each screen shows it, lifts the ball to
// the same height upright and lying down.
TEST(FairLift, TheSameSwipeAgainstTheGoalOnScreenRisesAlikeInPortraitAndLandscape) {
    const float goalHeight = 2.44f;
    for (glm::vec2 spot : kSpots) {
        for (glm::vec2 target : {glm::vec2{0.0f, 0.3f}, glm::vec2{0.0f, 0.8f}, glm::vec2{0.0f, 1.4f}}) {
            Swipes portrait({540, 960});
            Swipes landscape({960, 540});
            // A metre short of the line, before any bar or post can turn the ball.
            portrait.plane_ = landscape.plane_ = -1.0f;
            const auto upright = portrait.straightAt(spot, target, SwipeStyle::Classic);
            const auto lying = landscape.straightAt(spot, target, SwipeStyle::Classic);
            ASSERT_TRUE(upright && lying);
            EXPECT_NEAR(upright->y, lying->y, 0.1f * goalHeight)
                << "from " << spot.x << "," << spot.y << " to " << target.x << "," << target.y;
        }
    }
}

TEST(FairLift, TheReferenceScreenKeepsTheTunedFactorsAtEverySpotAndClassicKeepsThemEverywhere) {
    Swipes reference({640, 960});
    for (glm::vec2 spot : {glm::vec2{0.0f, -11.5f}, kSpots[0], kSpots[1], kSpots[2]}) {
        reference.placeBall(spot.x, spot.y);
        EXPECT_EQ(reference.shoot().factorUp, 0.017f * 960.0f / 960.0f) << spot.y;
        EXPECT_EQ(reference.shoot().factorDown, 0.006f * 960.0f / 960.0f) << spot.y;
        EXPECT_EQ(reference.shoot().factorLeftRight, 0.0235f * 640.0f / 640.0f) << spot.y;
        EXPECT_EQ(reference.shoot().minDistance, 100.0f) << spot.y;
    }
    Swipes classic({960, 540}, true);
    classic.placeBall(0.0f, -12.5f);
    EXPECT_EQ(classic.shoot().factorUp, 0.017f * 960.0f / 540.0f);
    EXPECT_EQ(classic.shoot().factorDown, 0.006f * 960.0f / 540.0f);
    EXPECT_EQ(classic.shoot().factorLeftRight, 0.0235f * 640.0f / 960.0f);
    EXPECT_EQ(classic.shoot().minDistance, 540.0f * 100.0f / 960.0f);
}

// The newcomer's table: straight swipes from the ball to 20 points inside the goal as the screen
// shows them, from three spots, on an upright and a lying screen; the share that crosses within
// 0.5 m of its point, for Point, for Classic, and for Classic steered by the guide's crossing.
TEST(Newcomer, PointSwipesReachMostTargetsOnBothScreenShapes) {
    const auto targets = targetsInsideTheGoal();
    std::printf("| screen | Point | Classic | Classic with the guide |\n|---|---|---|---|\n");
    for (glm::ivec2 screen : {glm::ivec2{540, 960}, glm::ivec2{960, 540}}) {
        Swipes kicks(screen);
        int hits[3] = {0, 0, 0};
        int total = 0;
        for (glm::vec2 spot : kSpots) {
            for (glm::vec2 target : targets) {
                ++total;
                const auto near = [&](std::optional<glm::vec2> at) { return at && glm::length(*at - target) <= 0.5f; };
                hits[0] += near(kicks.straightAt(spot, target, SwipeStyle::Point));
                hits[1] += near(kicks.straightAt(spot, target, SwipeStyle::Classic));
                hits[2] += near(kicks.straightAt(spot, target, SwipeStyle::Classic, true));
            }
        }
        const auto pct = [&](int n) { return 100.0 * n / total; };
        std::printf("| %dx%d | %.0f %% | %.0f %% | %.0f %% |\n", screen.x, screen.y, pct(hits[0]), pct(hits[1]),
                    pct(hits[2]));
        EXPECT_GE(pct(hits[0]), 70.0) << screen.x << "x" << screen.y;
    }
}
