#include "headless/fuzz/InputFuzz.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collider.hpp"
#include "game/judging/GoalDetermine.hpp"
#include "game/keeper/GoalKeeper.hpp"
#include "game/kick/Shoot.hpp"
#include "game/moments/ShootMoments.hpp"
#include "game/shared/TurnReset.hpp"
#include "headless/jobs/JobPool.hpp"
#include "scenes/data/SceneOrder.hpp"

#include <gmock/gmock.h>
#include <limits>
#include <optional>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

// Seeded input storms over every play scene, with the game's invariants checked at every frame
// (InputFuzz). The frames are split evenly across the scenes: SETPIECE_FUZZ_FRAMES of them, or the
// build's own count (a million; fewer under the sanitizers). SETPIECE_FUZZ_SEED moves every run's
// seed. A failure names its scene, seed and frame; SETPIECE_FUZZ_REPLAY=scene:seed:frames plays
// that one run again alone, and SETPIECE_FUZZ_TRACE=FILE writes its trace with every input given.
// Beside those kept seeds, every commit plays runs of its own: a seed base read from the commit at
// build time (FuzzSeedBase.hpp), SETPIECE_FUZZ_COMMIT_FRAMES of them over the scenes. A scene's
// runs play SETPIECE_FUZZ_JOBS at once (by default as many as the process has cores), each in a
// world of its own; the totals and the failure reported are those of one job.

#include "FuzzSeedBase.hpp"

#ifndef SETPIECE_FUZZ_FRAMES_DEFAULT
#define SETPIECE_FUZZ_FRAMES_DEFAULT 1000000
#endif
#ifndef SETPIECE_FUZZ_COMMIT_FRAMES_DEFAULT
#define SETPIECE_FUZZ_COMMIT_FRAMES_DEFAULT 300000
#endif

using headless::InputFuzz;

namespace {

// The game's play scenes, in build order (a scene's place sets its seeds).
const std::vector<std::string> kScenes = [] {
    std::vector<std::string> names;
    for (const scenes::SceneRow& row : scenes::SceneOrder::kScenes)
        if (row.kind == scenes::SceneRow::Kind::Play) names.emplace_back(row.name);
    return names;
}();

// Long enough for many turns and a few trips to other scenes; short enough that a failure
// replays quickly.
constexpr int kFramesPerRun = 5000;

long long environmentNumber(const char* name, long long fallback) {
    const char* value = std::getenv(name);
    if (!value || !*value) return fallback;
    char* end = nullptr;
    const long long number = std::strtoll(value, &end, 10);
    return *end == '\0' && number >= 0 ? number : fallback;
}

std::string replayHint(const InputFuzz::Settings& run) {
    return "  (alone: SETPIECE_FUZZ_REPLAY=" + run.scene + ":" + std::to_string(run.seed) + ":" +
           std::to_string(run.frames) + " headless_tests --gtest_filter='PlayScenes/InputFuzzScenes.*')";
}

struct Totals {
    InputFuzz::Report sum;
    int runs = 0;

    void add(const InputFuzz::Report& r) {
        ++runs;
        sum.frames += r.frames;
        sum.kicks += r.kicks;
        sum.replacedKicks += r.replacedKicks;
        sum.verdicts += r.verdicts;
        sum.newTurns += r.newTurns;
        sum.sceneLoads += r.sceneLoads;
        sum.swipes += r.swipes;
        sum.presses += r.presses;
        sum.widgetActions += r.widgetActions;
        sum.resizes += r.resizes;
        sum.pauses += r.pauses;
        sum.touchChanges += r.touchChanges;
        sum.keeperOverlaps += r.keeperOverlaps;
        sum.deepestKeeperOverlap = std::max(sum.deepestKeeperOverlap, r.deepestKeeperOverlap);
        if (sum.keeperOverlapAt.empty()) sum.keeperOverlapAt = r.keeperOverlapAt;
        for (const auto& [holder, count] : r.clockHolds)
            sum.clockHolds[holder] += count;
        for (const auto& [line, count] : r.loggedErrors)
            sum.loggedErrors[line] += count;
    }

    std::string summary(const std::string& scene, double seconds) const {
        std::ostringstream out;
        out << scene << ": " << sum.frames << " frames in " << runs << " runs, " << seconds << " s ("
            << static_cast<int>(sum.frames / std::max(seconds, 1e-9)) << " frames/s); " << sum.kicks << " kicks ("
            << sum.replacedKicks << " replaced in flight), " << sum.verdicts << " verdicts, " << sum.newTurns
            << " new turns, " << sum.sceneLoads << " scene loads, " << sum.swipes << " swipes, " << sum.presses
            << " presses, " << sum.widgetActions << " widget actions, " << sum.resizes << " resizes, " << sum.pauses
            << " pauses, " << sum.touchChanges << " touch changes";
        for (const auto& [holder, count] : sum.clockHolds)
            out << "; clock held by " << holder << " after " << count << " new turns";
        out << "; " << sum.keeperOverlaps << " shallow keeper overlaps, deepest " << sum.deepestKeeperOverlap
            << " of the way to a bone's middle";
        if (!sum.keeperOverlapAt.empty()) out << " (first: " << sum.keeperOverlapAt << ")";
        for (const auto& [line, count] : sum.loggedErrors)
            out << "\n  logged " << count << "x: " << line;
        return out.str();
    }
};

// SETPIECE_FUZZ_JOBS, or the cores available; or why the setting is refused.
std::variant<int, std::string> fuzzJobs() {
    const char* value = std::getenv("SETPIECE_FUZZ_JOBS");
    if (!value || !*value) return headless::JobPool::coresAvailable();
    return headless::JobPool::parse("SETPIECE_FUZZ_JOBS", value);
}

// The scene's runs from a seed base, `frames` frames in all.
std::vector<InputFuzz::Settings> stormRuns(const std::string& scene, unsigned base, long long frames) {
    const auto sceneIndex = static_cast<unsigned>(std::find(kScenes.begin(), kScenes.end(), scene) - kScenes.begin());
    std::vector<InputFuzz::Settings> runs;
    for (long long given = 0; given < frames; given += kFramesPerRun) {
        InputFuzz::Settings run;
        run.scene = scene;
        run.seed = base + sceneIndex * 1000000u + static_cast<unsigned>(runs.size());
        run.frames = static_cast<int>(std::min<long long>(kFramesPerRun, frames - given));
        runs.push_back(run);
    }
    return runs;
}

struct Storm {
    Totals totals;
    std::optional<std::string> failure; // the first failing run's line with its replay key
};

// The runs, `jobs` at once. The first run (in order) that breaks an invariant ends the storm: the
// runs after it are not counted (nor started, once it is known), as if played one after another.
Storm playStorm(const std::vector<InputFuzz::Settings>& runs, int jobs) {
    std::atomic<std::size_t> firstFailure{runs.size()};
    const std::vector<std::optional<InputFuzz::Report>> reports =
        headless::JobPool(jobs).map(runs.size(), [&](std::size_t i) -> std::optional<InputFuzz::Report> {
            if (i > firstFailure.load()) return std::nullopt;
            InputFuzz::Report report = InputFuzz::run(runs[i]);
            if (report.failure) {
                std::size_t known = firstFailure.load();
                while (i < known && !firstFailure.compare_exchange_weak(known, i)) {}
            }
            return report;
        });
    Storm storm;
    for (std::size_t i = 0; i < runs.size() && !storm.failure; ++i) {
        storm.totals.add(*reports[i]);
        if (reports[i]->failure) storm.failure = *reports[i]->failure + replayHint(runs[i]);
    }
    return storm;
}

// A scene's storm as the tests play it: a failure fails the test; else what it reached is printed.
Totals playSceneStorm(const std::string& scene, unsigned base, long long frames) {
    const auto jobs = fuzzJobs();
    if (const auto* refused = std::get_if<std::string>(&jobs)) {
        ADD_FAILURE() << *refused;
        return {};
    }
    const auto start = std::chrono::steady_clock::now();
    const Storm storm = playStorm(stormRuns(scene, base, frames), std::get<int>(jobs));
    if (storm.failure) {
        ADD_FAILURE() << *storm.failure;
        return storm.totals;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << storm.totals.summary(scene, seconds) << " (" << std::get<int>(jobs) << " jobs)\n";
    return storm.totals;
}

// The storm reached what it is meant to: kicks judged, new turns, other scenes, every kind of
// input. (Rates from runs of the whole count, with a wide margin.)
void expectReach(const InputFuzz::Report& sum, long long frames) {
    if (frames < 50000) return;
    EXPECT_GT(sum.kicks, frames / 2000);
    EXPECT_GT(sum.verdicts, frames / 2000);
    EXPECT_GT(sum.newTurns, frames / 2000);
    EXPECT_GT(sum.sceneLoads, 0);
    EXPECT_GT(sum.widgetActions, frames / 1000);
    EXPECT_GT(sum.resizes, frames / 2000);
    EXPECT_GT(sum.pauses, frames / 2000);
    EXPECT_GT(sum.touchChanges, frames / 1000);
}

bool replaying() {
    const char* replay = std::getenv("SETPIECE_FUZZ_REPLAY");
    return replay && *replay;
}

class InputFuzzScenes : public ::testing::TestWithParam<std::string> {};

} // namespace

TEST_P(InputFuzzScenes, EveryInvariantHoldsUnderAStormOfInput) {
    const std::string& scene = GetParam();
    if (replaying()) {
        const std::string replay = std::getenv("SETPIECE_FUZZ_REPLAY");
        std::string text(replay);
        for (char& c : text)
            if (c == ':') c = ' ';
        std::istringstream fields(text);
        InputFuzz::Settings run;
        fields >> run.scene >> run.seed >> run.frames;
        ASSERT_TRUE(fields && run.frames > 0) << "SETPIECE_FUZZ_REPLAY: expected scene:seed:frames, not " << replay;
        if (run.scene != scene) GTEST_SKIP() << "replaying a run of " << run.scene;
        std::ofstream trace;
        if (const char* file = std::getenv("SETPIECE_FUZZ_TRACE"); file && *file) {
            trace.open(file);
            run.trace = &trace;
        }
        const InputFuzz::Report report = InputFuzz::run(run);
        EXPECT_FALSE(report.failure) << *report.failure;
        return;
    }

    const long long total = environmentNumber("SETPIECE_FUZZ_FRAMES", SETPIECE_FUZZ_FRAMES_DEFAULT);
    const long long frames = total / static_cast<long long>(kScenes.size());
    const auto base = static_cast<unsigned>(environmentNumber("SETPIECE_FUZZ_SEED", 1));
    const Totals totals = playSceneStorm(scene, base, frames);
    if (!HasFailure()) expectReach(totals.sum, frames);
}

// Seeds no earlier commit played (unless it had the same first digits), so that faults the kept
// seeds miss are met as the code changes; a failure prints its replay key like the kept runs.
TEST_P(InputFuzzScenes, EveryInvariantHoldsUnderAStormFromThisCommitsSeeds) {
    if (replaying()) GTEST_SKIP() << "replaying one run";
    const long long total = environmentNumber("SETPIECE_FUZZ_COMMIT_FRAMES", SETPIECE_FUZZ_COMMIT_FRAMES_DEFAULT);
    const long long frames = total / static_cast<long long>(kScenes.size());
    std::cout << "seed base " << SETPIECE_FUZZ_COMMIT_BASE << " from commit " << SETPIECE_FUZZ_COMMIT << "\n";
    const Totals totals = playSceneStorm(GetParam(), SETPIECE_FUZZ_COMMIT_BASE, frames);
    if (!HasFailure()) expectReach(totals.sum, frames);
}

INSTANTIATE_TEST_SUITE_P(PlayScenes, InputFuzzScenes, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             std::string name = param.param;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

// Runs that once found a fault in the game, replayed to the frame it showed.
TEST(InputFuzz, RunsThatFoundFaultsStayClean) {
    const struct {
        InputFuzz::Settings run;
        const char* fault;
    } cases[] = {
        {{"swipe", 18, 1065, {}, nullptr}, "a drag far past the screen's edge bent the ball out of the stadium"},
        {{"computer-kicks", 1000009, 2290, {}, nullptr},
         "a drag far past the screen's edge bent the ball out of the stadium"},
        {{"duel-2p", 4000005, 4410, {}, nullptr}, "a drag far past the screen's edge bent the ball out of the stadium"},
        {{"duel-2p", 4000208, 800, {}, nullptr}, "a tap in a scene's first frame reached a keeper not yet started"},
        {{"duel", 10000008, 5000, {}, nullptr}, "the computer shot from the net"},
        {{"duel-2p", 11000044, 5000, {}, nullptr}, "the computer shot from the net"},
        {{"swipe", 31000029, 5000, {}, nullptr}, "the computer shot from the net"},
        {{"computer-kicks", 32000019, 5000, {}, nullptr}, "the computer shot from the net"},
        {{"player-keeps", 33000071, 5000, {}, nullptr}, "the computer shot from the net"},
        {{"duel-2p", 59000075, 5000, {}, nullptr}, "the computer shot from the net"},
        {{"computer-kicks", 8000006, 5000, {}, nullptr},
         "a replay put the ball back a metre before the line, where slow motion fired on it at rest"},
        {{"duel", 34000006, 5000, {}, nullptr},
         "a keeper's glove placed anew between two steps came down over the ball"},
        {{"duel", 58000036, 5000, {}, nullptr},
         "a keeper's glove placed anew between two steps came down over the ball"},
        {{"player-keeps", 2000026, 5000, {}, nullptr},
         "a glove came down over the ball with other rounding of the keeper's placements"},
    };
    for (const auto& c : cases) {
        const InputFuzz::Report report = InputFuzz::run(c.run);
        EXPECT_FALSE(report.failure) << c.fault << ": " << *report.failure;
        EXPECT_EQ(report.frames, c.run.frames) << c.fault;
    }
}

namespace {

// The game broken on purpose, one way per component, from its first frame on (once the driver's
// body watch has started).
class Breakage : public engine::Component {
public:
    enum Kind {
        NoVerdicts,
        SecondVerdict,
        EndlessSlowMotion,
        KeeperNaN,
        BarLetsThrough,
        GroundLetsThrough,
        KeeperLetsThrough,
        TurnBehindTheGoal,
        KickFromTheNet
    };
    explicit Breakage(Kind kind) : kind_(kind) {}

    void onFrame() override {
        if (!broken_) breakOnce();
        if (kind_ == KeeperNaN && world().time().frameCount() > 300)
            game::GoalKeeper::share->sceneObject().setPosition(glm::vec3(std::numeric_limits<float>::quiet_NaN()));
    }
    void onPhysicsStep() override {
        if (kind_ == EndlessSlowMotion) world().time().setTimeScale(0.5f);
    }
    void onDestroyed() override {
        if (kind_ == SecondVerdict) game::moments::GoalDetermine::EventFinishShoot.unsubscribe(token_);
    }

private:
    void breakOnce() {
        broken_ = true;
        const auto letThrough = [this](auto matches) {
            for (const auto& object : world().objects())
                if (object && matches(*object))
                    if (auto* collider = object->getComponent<engine::Collider>()) collider->setTrigger(true);
        };
        switch (kind_) {
        case NoVerdicts:
            game::GoalDetermine::share->setEnabled(false);
            break;
        case SecondVerdict:
            token_ = game::moments::GoalDetermine::EventFinishShoot.subscribe([this](bool, game::Area) {
                if (again_) return;
                again_ = true;
                game::moments::GoalDetermine::EventFinishShoot.raise(false, game::Area::None);
                again_ = false;
            });
            break;
        case BarLetsThrough: // and lowered to where kicks fly, so that the watch sees one through it
            letThrough([](const engine::SceneObject& o) { return o.name() == "Crossbar"; });
            world().find("Crossbar")->setPosition({0.0f, 1.0f, 0.0f});
            break;
        case GroundLetsThrough:
            letThrough([](const engine::SceneObject& o) { return o.compareTag("Ground"); });
            break;
        case KeeperLetsThrough:
            letThrough([](const engine::SceneObject& o) { return o.compareTag("Player"); });
            break;
        case TurnBehindTheGoal:
            world().service<game::TurnReset>().run(glm::vec2(0.0f, 2.0f));
            break;
        case KickFromTheNet:
            game::Shoot::share->ballObject()->setPosition({0.0f, 0.5f, 2.0f});
            game::moments::Shoot::EventShoot.raise();
            break;
        default:
            break;
        }
    }

    Kind kind_;
    bool broken_ = false;
    bool again_ = false;
    engine::Event<bool, game::Area>::Token token_{};
};

} // namespace

TEST(InputFuzz, EachInvariantBrokenOnPurposeIsReportedWithItsRun) {
    const struct {
        Breakage::Kind kind;
        const char* scene;
        const char* report;
    } cases[] = {
        {Breakage::NoVerdicts, "computer-kicks", "has had no verdict for 30 s"},
        {Breakage::SecondVerdict, "computer-kicks", "a verdict with no kick waiting"},
        {Breakage::EndlessSlowMotion, "swipe", "the clock runs at 0.5"},
        {Breakage::KeeperNaN, "swipe", "is placed at (nan, nan, nan)"},
        {Breakage::BarLetsThrough, "computer-kicks", "inside Crossbar"},
        {Breakage::GroundLetsThrough, "swipe", "below Ground"},
        {Breakage::KeeperLetsThrough, "computer-kicks", "of the way to the middle of a keeper bone"},
        {Breakage::TurnBehindTheGoal, "swipe", "a new turn put the ball on or behind the goal line, at (0, 2)"},
        {Breakage::KickFromTheNet, "swipe", "a kick launched from on or behind the goal line, the ball at (0, 0.5, 2)"},
    };
    for (const auto& c : cases) {
        InputFuzz::Settings run{c.scene, 77, 20000, {}, nullptr};
        run.tamper = [kind = c.kind](engine::World& world) {
            world.createObject("Breakage").addComponent<Breakage>(kind);
        };
        const InputFuzz::Report report = InputFuzz::run(run);
        ASSERT_TRUE(report.failure) << c.report;
        EXPECT_THAT(*report.failure, ::testing::HasSubstr(c.report));
        EXPECT_THAT(*report.failure,
                    ::testing::StartsWith("input fuzz \"" + std::string(c.scene) + "\" seed 77 frame "));
        EXPECT_EQ(report.failure->find('\n'), std::string::npos);
    }
}

// A storm's runs on four jobs add up to what they do on one, clean or with a run that breaks an
// invariant: then the same failure ends it and the runs after it count for nothing.
TEST(InputFuzz, AStormOnFourJobsReportsWhatItDoesOnOne) {
    std::vector<InputFuzz::Settings> clean = stormRuns("swipe", 5, 2 * kFramesPerRun + 1500);
    ASSERT_EQ(clean.size(), 3u);
    std::vector<InputFuzz::Settings> broken = stormRuns("swipe", 5, 4 * kFramesPerRun);
    broken[1].tamper = [](engine::World& world) {
        world.createObject("Breakage").addComponent<Breakage>(Breakage::TurnBehindTheGoal);
    };
    for (const auto* runs : {&clean, &broken}) {
        const Storm one = playStorm(*runs, 1);
        const Storm four = playStorm(*runs, 4);
        EXPECT_EQ(one.totals.summary("swipe", 1.0), four.totals.summary("swipe", 1.0));
        EXPECT_EQ(one.failure, four.failure);
        EXPECT_EQ(four.totals.runs, runs == &clean ? 3 : 2);
        EXPECT_EQ(four.failure.has_value(), runs == &broken);
    }
    const Storm one = playStorm(clean, 1);
    EXPECT_EQ(one.totals.sum.frames, 2 * kFramesPerRun + 1500);
    EXPECT_GT(one.totals.sum.kicks, 0);
}

// A run that ends while another still plays leaves standard error quiet for that one: the game's
// lines go to its report, not the terminal.
TEST(InputFuzz, RunsSideBySideKeepStandardErrorQuietUntilTheLastEnds) {
    const std::vector<InputFuzz::Settings> runs{{"swipe", 3, 20, {}, nullptr},
                                                {"computer-kicks", 4, 4000, {}, nullptr}};
    ::testing::internal::CaptureStderr();
    const auto reports = headless::JobPool(2).map(runs.size(), [&](std::size_t i) { return InputFuzz::run(runs[i]); });
    const std::string printed = ::testing::internal::GetCapturedStderr();
    for (const auto& report : reports)
        EXPECT_FALSE(report.failure) << *report.failure;
    EXPECT_GT(reports[1].resizes, 0); // a resize logs a line
    EXPECT_TRUE(printed.empty()) << printed.substr(0, 300);
}

namespace {

// Crashes its run at frame 200, once the other run (on another thread) has begun.
class CrashLater : public engine::Component {
public:
    explicit CrashLater(std::atomic<bool>& otherBegun) : otherBegun_(otherBegun) {}
    void onFrame() override {
        if (world().time().frameCount() < 200) return;
        for (int i = 0; i < 10000 && !otherBegun_.load(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::raise(SIGSEGV);
    }

private:
    std::atomic<bool>& otherBegun_;
};

} // namespace

// The crash line names the run that crashed, not the one that began last on another thread.
TEST(InputFuzzDeathTest, ACrashNamesTheRunOfItsOwnThread) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto crashSideBySide = [] {
        std::atomic<bool> otherBegun{false};
        std::vector<InputFuzz::Settings> runs{{"swipe", 21, 5000, {}, nullptr}, {"duel", 22, 5000, {}, nullptr}};
        runs[0].tamper = [&](engine::World& world) {
            world.createObject("CrashLater").addComponent<CrashLater>(otherBegun);
        };
        runs[1].tamper = [&](engine::World&) { otherBegun = true; };
        headless::JobPool(2).forEach(runs.size(), [&](std::size_t i) { InputFuzz::run(runs[i]); });
    };
    EXPECT_DEATH(crashSideBySide(), "input fuzz \"swipe\" seed 21 frame [0-9]+ crashed");
}
