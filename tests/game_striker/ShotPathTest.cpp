#include "StrikerFixture.hpp"

#include "engine/core/Random.hpp"
#include "game/striker/EasedBezier.hpp"
#include "game/wall/Wall.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using game::Direction;

// One row of the height table as the game's design gives it.
struct Heights {
    float midMin, endMinAtMidMin, endMaxAtMidMin, midMax, endMinAtMidMax, endMaxAtMidMax;
};
constexpr Heights kRow16_5{2.6f, 2.1f, 2.4f, 4.3f, 0.145f, 0.76f};
constexpr Heights kRow20{2.8f, 2.2f, 2.4f, 4.3f, 0.145f, 1.65f}; // halfway between the 19 m and 21 m rows
constexpr Heights kRow35{3.2f, 1.6f, 2.8f, 4.3f, 0.145f, 2.8f};

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

class ShotPath : public StrikerFixture {
protected:
    struct Shot {
        std::vector<glm::vec3> path;
        std::array<glm::vec3, 3> controls; // goal end, middle, ball
        std::vector<float> offsets;        // the curve-range events it raised
    };

    // One generated path from `ball`, and its control points read back from the curve's samples.
    Shot generate(Direction side, float curveLevel, float difficulty, glm::vec3 ball) {
        std::vector<float> offsets;
        const auto token = game::ShootAI::EventChangeCurveRange.subscribe([&](float v) { offsets.push_back(v); });
        Shot shot;
        shot.path = striker().createPath(side, curveLevel, difficulty, ball);
        game::ShootAI::EventChangeCurveRange.unsubscribe(token);
        shot.offsets = offsets;
        const auto& samples = striker()._debugPath;
        EXPECT_EQ(samples.size(), 12u);
        const glm::vec3 p0 = samples.front();
        const glm::vec3 p2 = samples.back();
        // The middle control from one inner sample of the plain quadratic at the eased parameter.
        const float s = engine::easeInOutCubic(0.0f, 1.0f, 5.0f / 11.0f, 1.0f);
        const glm::vec3 p1 = (samples[5] - (1.0f - s) * (1.0f - s) * p0 - s * s * p2) / (2.0f * s * (1.0f - s));
        shot.controls = {p0, p1, p2};
        return shot;
    }
    Shot generate(Direction side, float curveLevel, float difficulty, glm::vec2 groundSpot) {
        return generate(side, curveLevel, difficulty, glm::vec3(groundSpot.x, 0.16f, groundSpot.y));
    }
    // The scene's wall gone, as in a scene that has none.
    void withoutWall() {
        world().destroy(*game::Wall::share);
        frames(1);
        ASSERT_FALSE(game::Wall::share);
    }
};

} // namespace

TEST_F(ShotPath, StartsAtThreeMetresOutThenRunsOutwardThroughTheSamplesBeyondTheControlLimit) {
    const glm::vec2 spots[] = {{0.0f, -16.5f}, {-13.0f, -15.0f}, {9.0f, -24.0f}, {0.0f, -40.0f}};
    for (float limit : {0.0f, 5.0f}) {
        striker()._ballControlLimit = limit;
        for (glm::vec2 spot : spots) {
            world().random().seed(7);
            const Shot shot = generate(Direction::Both, 0.5f, 0.5f, spot);
            const auto& samples = striker()._debugPath;
            const std::string where =
                "limit " + std::to_string(limit) + " spot " + std::to_string(spot.x) + ", " + std::to_string(spot.y);

            ASSERT_GE(shot.path.size(), 2u) << where;
            // The entry point lies at z = -3 on the straight piece between the samples around that depth.
            const glm::vec3 entry = shot.path.front();
            EXPECT_NEAR(entry.z, -3.0f, 1e-5f) << where;
            const auto beyond = std::find_if(samples.begin(), samples.end(), [](glm::vec3 p) { return p.z < -3.0f; });
            ASSERT_TRUE(beyond != samples.begin() && beyond != samples.end()) << where;
            const glm::vec3 a = *beyond;
            const glm::vec3 b = *(beyond - 1);
            const float s = (entry.z - a.z) / (b.z - a.z);
            EXPECT_NEAR(entry.x, a.x + (b.x - a.x) * s, 1e-4f) << where;
            EXPECT_NEAR(entry.y, a.y + (b.y - a.y) * s, 1e-4f) << where;

            // Then every sample farther out than the limit, nearest the goal first, the ball's own spot left out.
            std::vector<glm::vec3> expected;
            for (glm::vec3 p : samples)
                if (p.z < -limit) expected.push_back(p);
            expected.pop_back();
            const std::vector<glm::vec3> rest(shot.path.begin() + 1, shot.path.end());
            EXPECT_EQ(rest, expected) << where;
            for (std::size_t i = 1; i + 1 < shot.path.size(); ++i)
                EXPECT_GT(shot.path[i].z, shot.path[i + 1].z) << where << " point " << i;
            // The curve ends on the ball, which the path leaves out.
            const glm::vec3 ball(spot.x, 0.16f, spot.y);
            EXPECT_LT(glm::length(samples.back() - ball), 1e-5f) << where;
            EXPECT_GT(glm::length(shot.path.back() - ball), 0.01f) << where;
        }
    }
}

// Replays the shared generator from the same seed in the order the draws are made: side (only
// for Both), middle height, end height, end x, left bend, right bend, which bend; then, with the
// wall down, the end and middle heights again. The curve must come out of exactly those numbers.
TEST_F(ShotPath, DrawsItsRandomNumbersInOrderAndTakesHeightsFromTheTable) {
    struct Case {
        const char* what;
        glm::vec2 spot;
        Direction side;
        Heights row;
        std::optional<bool> wallUp; // absent: the scene has no wall
    };
    // The scene's wall first up, then down, then gone: without a wall the table shapes every kick.
    const Case cases[] = {
        {"20 m, wall up", {0.0f, -20.0f}, Direction::Right, kRow20, true},
        {"16.5 m, wall up", {0.0f, -16.5f}, Direction::Left, kRow16_5, true},
        // The table's heights are drawn and then replaced.
        {"35 m, wall down", {0.0f, -35.0f}, Direction::Right, kRow35, false},
        {"16.5 m", {0.0f, -16.5f}, Direction::Right, kRow16_5, std::nullopt},
        {"nearer than 16.5 m", {-6.0f, -14.0f}, Direction::Left, kRow16_5, std::nullopt},
        {"20 m", {0.0f, -20.0f}, Direction::Both, kRow20, std::nullopt},
        {"35 m", {0.0f, -35.0f}, Direction::Left, kRow35, std::nullopt},
        {"40 m", {8.0f, -39.2f}, Direction::Both, kRow35, std::nullopt},
    };
    const float curveLevel = 0.4f;
    const float difficulty = 0.6f;
    for (const Case& c : cases) {
        if (c.wallUp) {
            game::Wall::share->IsWall(*c.wallUp);
        } else if (game::Wall::share) {
            withoutWall();
        }
        for (unsigned seed : {3u, 17u, 101u}) {
            world().random().seed(seed);
            const Shot shot = generate(c.side, curveLevel, difficulty, c.spot);
            const glm::vec3 ball(c.spot.x, 0.16f, c.spot.y);

            engine::Random replay(seed);
            Direction side = c.side;
            if (side == Direction::Both) side = replay.range(0, 2) == 0 ? Direction::Left : Direction::Right;
            const Heights& h = c.row;
            float yMid = replay.range(h.midMin, h.midMax);
            const float u = std::min(std::abs((yMid - h.midMin) / (h.midMax - h.midMin)), 1.0f);
            float yEnd =
                replay.range(lerp(h.endMinAtMidMin, h.endMinAtMidMax, u), lerp(h.endMaxAtMidMin, h.endMaxAtMidMax, u));
            const float k = 3.3f * difficulty;
            const float xEnd = side == Direction::Right ? replay.range(k, 3.45f) : replay.range(-3.45f, -k);
            const float g = 0.95f * curveLevel;
            const float left = replay.range(striker()._maxLeft, g * striker()._maxLeft);
            const float right = replay.range(g * striker()._maxRight, striker()._maxRight);
            const float offset = replay.range(0, 2) == 0 ? left : right;
            float zMid = ball.z < -22.0f ? ball.z + 11.0f : ball.z * 0.5f;
            if (c.wallUp == false) {
                yEnd = replay.range(0.145f, 2.8f);
                yMid = replay.range(0.145f, 4.3f);
                zMid = ball.z * 0.5f;
            }
            const std::array<glm::vec3, 3> controls{glm::vec3(xEnd, yEnd, 0.0f),
                                                    glm::vec3((ball.x + xEnd) * 0.5f + offset, yMid, zMid), ball};
            const auto expected = game::EasedBezier::sample(engine::easeInOutCubic, controls, 10);

            ASSERT_EQ(shot.offsets.size(), 1u) << c.what;
            EXPECT_FLOAT_EQ(shot.offsets[0], offset) << c.what << " seed " << seed;
            for (std::size_t i = 0; i < expected.size(); ++i) {
                EXPECT_NEAR(striker()._debugPath[i].x, expected[i].x, 1e-4f) << c.what << " seed " << seed;
                EXPECT_NEAR(striker()._debugPath[i].y, expected[i].y, 1e-4f) << c.what << " seed " << seed;
                EXPECT_NEAR(striker()._debugPath[i].z, expected[i].z, 1e-4f) << c.what << " seed " << seed;
            }
        }
    }
}

TEST_F(ShotPath, TheEndPointMovesTowardThePostWithDifficulty) {
    struct Case {
        Direction side;
        float difficulty;
        float low, high; // x of the end point
    };
    const Case cases[] = {
        {Direction::Right, 1.0f, 3.3f, 3.45f},  {Direction::Left, 1.0f, -3.45f, -3.3f},
        {Direction::Right, 0.0f, 0.0f, 3.45f},  {Direction::Left, 0.0f, -3.45f, 0.0f},
        {Direction::Right, 0.5f, 1.65f, 3.45f}, {Direction::Right, 7.0f, 3.3f, 3.45f}, // held to 1
        {Direction::Left, -2.0f, -3.45f, 0.0f},                                        // held to 0
    };
    world().random().seed(11);
    for (const Case& c : cases) {
        float lowest = 10.0f;
        float highest = -10.0f;
        for (int i = 0; i < 300; ++i) {
            const float x = generate(c.side, 0.5f, c.difficulty, glm::vec2(-4.0f, -19.0f)).controls[0].x;
            lowest = std::min(lowest, x);
            highest = std::max(highest, x);
        }
        const std::string what = "difficulty " + std::to_string(c.difficulty);
        EXPECT_GE(lowest, c.low - 1e-5f) << what;
        EXPECT_LE(highest, c.high + 1e-5f) << what;
        // The whole range is used, not a corner of it.
        EXPECT_LT(lowest, c.low + 0.05f * (c.high - c.low)) << what;
        EXPECT_GT(highest, c.high - 0.05f * (c.high - c.low)) << what;
    }
}

TEST_F(ShotPath, TheBendStaysWithinTheLimitsAndCurveLevelOneForcesNearlyAllOfIt) {
    world().random().seed(5);
    const glm::vec2 spots[] = {{0.0f, -16.5f}, {-7.0f, -24.25f}, {5.0f, -31.0f}, {0.0f, -40.0f}};
    for (glm::vec2 spot : spots) {
        for (float curveLevel : {0.0f, 1.0f}) {
            float smallest = 10.0f;
            int leftward = 0;
            for (int i = 0; i < 300; ++i) {
                const Shot shot = generate(Direction::Both, curveLevel, 0.5f, spot);
                const float offset = shot.offsets.at(0);
                const float limit = offset < 0.0f ? striker()._maxLeft : striker()._maxRight;
                ASSERT_LE(std::abs(offset), std::abs(limit) + 1e-5f) << spot.y;
                if (curveLevel == 1.0f) {
                    ASSERT_GE(std::abs(offset), 0.95f * std::abs(limit) - 1e-5f) << spot.y;
                }
                // The chosen bend is where the middle control point was pushed off the halfway line.
                const glm::vec3 middle = shot.controls[1];
                EXPECT_NEAR(middle.x, (spot.x + shot.controls[0].x) * 0.5f + offset, 2e-3f);
                smallest = std::min(smallest, std::abs(offset));
                leftward += offset < 0.0f;
            }
            if (curveLevel == 0.0f) {
                EXPECT_LT(smallest, 0.1f) << "curve level 0 allows a nearly straight shot";
            }
            // Either way round, whichever side the end point is on.
            EXPECT_GT(leftward, 100);
            EXPECT_LT(leftward, 200);
        }
    }
}

TEST_F(ShotPath, OnlyTheLimitOnTheEndPointsSideShrinksWithTheAuthoredCurve) {
    // The scene's curve: 0.4 at 16.5 m rising to 1 at 32 m, so c = 3.5 x that.
    struct Case {
        glm::vec2 spot;
        float c;
    };
    const Case cases[] = {{{0.0f, -16.5f}, 1.4f}, {{-3.0f, -24.25f}, 2.45f}, {{2.0f, -12.0f}, 1.4f}};
    world().random().seed(9);
    for (const Case& c : cases) {
        for (Direction side : {Direction::Left, Direction::Right}) {
            for (int i = 0; i < 20; ++i) {
                const float xEnd = generate(side, 0.5f, 0.5f, c.spot).controls[0].x;
                if (side == Direction::Right) {
                    EXPECT_NEAR(striker()._maxRight, lerp(3.5f, c.c, std::min(xEnd / 3.4f, 1.0f)), 1e-4f);
                    EXPECT_FLOAT_EQ(striker()._maxLeft, -3.5f);
                } else {
                    EXPECT_NEAR(striker()._maxLeft, lerp(-3.5f, -c.c, std::min(-xEnd / 3.4f, 1.0f)), 1e-4f);
                    EXPECT_FLOAT_EQ(striker()._maxRight, 3.5f);
                }
            }
        }
    }
    // Beyond 32 m the curve is not asked: the full width both ways.
    generate(Direction::Right, 0.5f, 1.0f, glm::vec2(0.0f, -33.0f));
    EXPECT_FLOAT_EQ(striker()._maxLeft, -3.5f);
    EXPECT_FLOAT_EQ(striker()._maxRight, 3.5f);
}

TEST_F(ShotPath, TheMiddlePointStandsElevenMetresOutOrHalfwayAndAnyHeightWithTheWallDown) {
    struct Case {
        float z;
        float zMid;
    };
    const Case withTable[] = {{-30.0f, -19.0f}, {-20.0f, -10.0f}, {-21.0f, -10.5f}, {-23.0f, -12.0f}, {-40.0f, -29.0f}};
    world().random().seed(21);
    game::Wall::share->IsWall(true);
    for (const Case& c : withTable)
        EXPECT_NEAR(generate(Direction::Both, 0.5f, 0.5f, glm::vec2(1.0f, c.z)).controls[1].z, c.zMid, 2e-3f) << c.z;

    game::Wall::share->IsWall(false);
    for (float z : {-16.5f, -25.0f, -30.0f, -38.0f}) {
        float endLow = 10.0f, endHigh = 0.0f, midLow = 10.0f, midHigh = 0.0f;
        for (int i = 0; i < 400; ++i) {
            const Shot shot = generate(Direction::Both, 0.5f, 0.5f, glm::vec2(-2.0f, z));
            ASSERT_NEAR(shot.controls[1].z, z * 0.5f, 2e-3f) << z;
            endLow = std::min(endLow, shot.controls[0].y);
            endHigh = std::max(endHigh, shot.controls[0].y);
            midLow = std::min(midLow, shot.controls[1].y);
            midHigh = std::max(midHigh, shot.controls[1].y);
        }
        EXPECT_GE(endLow, 0.145f - 1e-5f) << z;
        EXPECT_LE(endHigh, 2.8f + 1e-5f) << z;
        EXPECT_GE(midLow, 0.145f - 2e-3f) << z;
        EXPECT_LE(midHigh, 4.3f + 2e-3f) << z;
        // Spread over the whole range, far beyond what the table allows at that distance.
        EXPECT_LT(endLow, 0.3f) << z;
        EXPECT_GT(endHigh, 2.65f) << z;
        EXPECT_LT(midLow, 0.4f) << z;
        EXPECT_GT(midHigh, 4.1f) << z;
    }

    // A scene without a wall: the table's depths again.
    withoutWall();
    for (const Case& c : withTable)
        EXPECT_NEAR(generate(Direction::Both, 0.5f, 0.5f, glm::vec2(1.0f, c.z)).controls[1].z, c.zMid, 2e-3f) << c.z;
}

TEST_F(ShotPath, EveryPathRaisesOneCurveRangeEvent) {
    world().random().seed(2);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(generate(Direction::Both, 0.3f, 0.3f, glm::vec2(0.0f, -18.0f)).offsets.size(), 1u);
    int raised = 0;
    const auto token = game::ShootAI::EventChangeCurveRange.subscribe([&](float) { ++raised; });
    newTurn(0.0f, -18.0f);
    striker().shoot();
    striker().shoot();
    game::ShootAI::EventChangeCurveRange.unsubscribe(token);
    EXPECT_EQ(raised, 2);
}

TEST_F(ShotPath, MirroredSpotsAndSidesGiveMirroredPaths) {
    // The heights are drawn before the side matters, so a mirrored shot from the same seed has the
    // very same heights and depths; the end point and bend come from mirrored ranges.
    const int shots = 1000;
    float sums[2][2] = {}; // [right, left][end x, middle x]
    for (int i = 0; i < shots; ++i) {
        world().random().seed(static_cast<unsigned>(1000 + i));
        const Shot right = generate(Direction::Right, 0.5f, 0.5f, glm::vec2(6.0f, -24.0f));
        world().random().seed(static_cast<unsigned>(1000 + i));
        const Shot left = generate(Direction::Left, 0.5f, 0.5f, glm::vec2(-6.0f, -24.0f));
        for (int p = 0; p < 3; ++p) {
            ASSERT_NEAR(right.controls[p].y, left.controls[p].y, 2e-3f);
            ASSERT_NEAR(right.controls[p].z, left.controls[p].z, 2e-3f);
        }
        sums[0][0] += right.controls[0].x;
        sums[0][1] += right.controls[1].x;
        sums[1][0] += left.controls[0].x;
        sums[1][1] += left.controls[1].x;
    }
    EXPECT_NEAR(sums[0][0] / shots, -sums[1][0] / shots, 0.08f) << "end points";
    EXPECT_NEAR(sums[0][1] / shots, -sums[1][1] / shots, 0.3f) << "middle points";
    EXPECT_GT(sums[0][0] / shots, 2.0f);
}
