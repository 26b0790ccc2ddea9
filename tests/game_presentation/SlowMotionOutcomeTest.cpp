#include "tests/game_kick/SwipeFixture.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "game/kick/Shoot.hpp"
#include "game/presentation/SlowMotion.hpp"
#include "headless/scenario/Scenario.hpp"
#include "headless/scenario/ScenarioSession.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// One computer kick as the trace and the ball told it.
struct Kick {
    bool slowed = false;
    bool touched = false;          // keeper or frame
    std::optional<double> outcome; // real time the outcome was known
    std::optional<double> verdict; // real time of the verdict
    double slowedAt = 0.0;         // real time slow motion began
    bool goal = false;
    std::optional<float> scaleAtVerdict;
};

// Computer kicks against the AI keeper, every kick chosen for slow motion, played until `count`
// kicks have their verdict.
std::vector<Kick> computerKicks(unsigned seed, int count) {
    headless::Scenario scenario;
    scenario.scene = "computer-kicks";
    scenario.seed = seed;
    scenario.frames = 1 << 30;
    headless::ScenarioSession session(scenario);
    const auto error = session.prepare();
    EXPECT_FALSE(error.has_value()) << *error;
    if (error) return {};
    session.step();
    game::SlowMotion::share->_slowMotionAfterCount = 0;

    std::vector<Kick> kicks;
    std::size_t read = 0;
    for (int frame = 0; frame < 200000 && (kicks.size() < static_cast<std::size_t>(count) || !kicks.back().verdict);
         ++frame) {
        session.step();
        // Before this frame's lines: the verdict on a goal comes in the frame the ball crossed.
        if (!kicks.empty() && !kicks.back().verdict && !kicks.back().outcome &&
            game::Shoot::share->ballObject()->position().z >= 0.0f)
            kicks.back().outcome = session.world().time().realTime();
        const auto& lines = session.trace().lines();
        for (; read < lines.size(); ++read) {
            const auto& line = lines[read];
            const std::string event = line["event"];
            const double real = line["real"];
            if (event == "Shoot.EventShoot") kicks.emplace_back();
            if (kicks.empty() || kicks.back().verdict) continue;
            Kick& kick = kicks.back();
            const bool touch =
                event == "GoalKeeper.EventBallHitGK" || (event == "sound" && line["name"] == "Sound/ball_hit_bar");
            if (touch) kick.touched = true;
            if (touch && !kick.outcome) kick.outcome = real;
            if (event == "timeScale" && line["value"].get<float>() < 1.0f && !kick.slowed) {
                kick.slowed = true;
                kick.slowedAt = real;
            }
            if (event == "GoalDetermine.EventFinishShoot") {
                kick.verdict = real;
                kick.goal = line["isGoal"];
                kick.scaleAtVerdict = session.world().time().timeScale();
            }
        }
    }
    return kicks;
}

// Judging at normal speed takes up to a second after the ball stops heading for the goal, and a
// touched ball may roll on over the line first; slowed to the end, a kick would take 6 s.
constexpr double kVerdictAfterOutcome = 2.5;

TEST(SlowMotionOutcome, ASlowedKickIsJudgedSoonAfterItsOutcomeAndAWideKickIsNeverSlowed) {
    int slowed = 0;
    for (unsigned seed : {1u, 2u, 3u}) {
        const std::vector<Kick> kicks = computerKicks(seed, 25);
        for (std::size_t i = 0; i < kicks.size(); ++i) {
            const Kick& k = kicks[i];
            SCOPED_TRACE("seed " + std::to_string(seed) + " kick " + std::to_string(i + 1));
            ASSERT_TRUE(k.verdict);
            const bool isWide = !k.goal && !k.touched;
            if (isWide) {
                EXPECT_FALSE(k.slowed) << "a kick off target";
            }
            if (!k.slowed) continue;
            ++slowed;
            // Judged as hopeless before it reached anything: it was never heading in.
            ASSERT_TRUE(k.outcome) << "a slowed kick reached the keeper, the frame or the line";
            EXPECT_LE(*k.verdict - *k.outcome, kVerdictAfterOutcome);
            EXPECT_EQ(k.scaleAtVerdict, 1.0f);
        }
    }
    // Not a run of kicks that slowed nothing.
    EXPECT_GT(slowed, 10);
}

// The player's kicks at the empty goal, every one chosen: slowed only on target.
class SlowedPlayerKicks : public SwipeFixture {};

TEST_F(SlowedPlayerKicks, OnlyAKickHeadingIntoTheMouthIsSlowed) {
    game::SlowMotion::share->_slowMotionAfterCount = 0;
    const std::pair<glm::vec2, bool> cases[] = {
        {{0.0f, 1.0f}, true},   {{1.5f, 2.0f}, true},   {{0.0f, 2.75f}, false},
        {{-1.0f, 2.9f}, false}, {{-4.2f, 1.0f}, false},
    };
    for (const auto& [at, slowed] : cases) {
        SCOPED_TRACE("through " + std::to_string(at.x) + ", " + std::to_string(at.y));
        placeBall(0.0f, -16.0f);
        const std::size_t scales = count("timeScale");
        const std::size_t judged = verdicts().size();
        kickAt(at);
        for (int i = 0; i < 1200 && verdicts().size() == judged; ++i)
            frames(1);
        ASSERT_GT(verdicts().size(), judged);
        EXPECT_EQ(verdicts().back()["isGoal"].get<bool>(), slowed) << "the kick went where it was aimed";
        frames(30);
        EXPECT_EQ(count("timeScale") > scales, slowed);
    }
}

TEST_F(SlowedPlayerKicks, StrikingTheBarEndsSlowMotionAtOnce) {
    // Aimed just under the bar: heading in, but the ball's top meets the bar's underside.
    game::SlowMotion::share->_mode = "Always";
    placeBall(0.0f, -16.0f);
    kickAt({0.0f, 2.4f});
    for (int i = 0; i < 1200 && verdicts().empty(); ++i)
        frames(1);
    int hitFrame = -1;
    for (const auto& line : session->trace().linesOf("sound"))
        if (line["name"] == "Sound/ball_hit_bar") hitFrame = line["frame"];
    ASSERT_GE(hitFrame, 0) << "the ball struck the bar";
    const auto scales = session->trace().linesOf("timeScale");
    ASSERT_EQ(scales.size(), 2u);
    EXPECT_FLOAT_EQ(scales[0]["value"].get<float>(), 0.1f);
    EXPECT_LT(scales[0]["frame"].get<int>(), hitFrame);
    EXPECT_EQ(scales[1]["value"].get<float>(), 1.0f);
    EXPECT_EQ(scales[1]["frame"].get<int>(), hitFrame);
}

} // namespace
