// The "computer-kicks" scene left to itself for many turns: nothing a turn makes may outlive it.
// At the frame each new turn is prepared, every list of callbacks and everything in flight (the
// match callbacks' handlers, the world's hook walks, routines and delayed calls, tweens, objects,
// components, physics bodies, animators, sound sources, store observers) must be what it was at
// turn 100, and the allocator's live bytes at the last turn within 5 % of those at turn 100. The
// turn count is SETPIECE_SOAK_TURNS when set (the README gives the long form under the
// sanitizers), else this build's default.
#include "engine/anim/AnimationSystem.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Tracked.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/store/StoreService.hpp"
#include "engine/tween/TweenService.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/moments/CameraManagerMoments.hpp"
#include "game/moments/GoalDetermineMoments.hpp"
#include "game/moments/GoalKeeperMoments.hpp"
#include "game/moments/PoleMoments.hpp"
#include "game/moments/ShootAIMoments.hpp"
#include "game/moments/ShootMoments.hpp"
#include "game/moments/SoundManagerMoments.hpp"
#include "game/moments/WallMoments.hpp"
#include "game/shared/RunAfter.hpp"
#include "scenes/catalog/SceneCatalog.hpp"
#include "scenes/data/SceneOrder.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count; GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Counts and the heap are taken as settled here, and later turns held to them.
constexpr int kSettledTurn = 100;
// Far more than a turn takes (about 4 s of game time): a stalled cycle fails the run.
constexpr int kFramesPerTurnLimit = 60 * 60;

int turnsToPlay() {
    if (const char* turns = std::getenv("SETPIECE_SOAK_TURNS"); turns && *turns) return std::atoi(turns);
    return SETPIECE_SOAK_DEFAULT_TURNS;
}

// Bytes the program has allocated and not freed.
double liveHeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
#endif
}

double residentBytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

using Counts = std::map<std::string, std::size_t>;

Counts countsOf(engine::World& world) {
    namespace m = game::moments;
    Counts c;
    c["Shoot.EventShoot"] = m::Shoot::EventShoot.entries();
    c["Shoot.EventChangeSpeedZ"] = m::Shoot::EventChangeSpeedZ.entries();
    c["Shoot.EventChangeBallZ"] = m::Shoot::EventChangeBallZ.entries();
    c["Shoot.EventChangeBallX"] = m::Shoot::EventChangeBallX.entries();
    c["Shoot.EventChangeBallLimit"] = m::Shoot::EventChangeBallLimit.entries();
    c["Shoot.EventOnCollisionEnter"] = m::Shoot::EventOnCollisionEnter.entries();
    c["Shoot.EventDidPrepareNewTurn"] = m::Shoot::EventDidPrepareNewTurn.entries();
    c["Shoot.EventSwipeRejected"] = m::Shoot::EventSwipeRejected.entries();
    c["GoalDetermine.EventFinishShoot"] = m::GoalDetermine::EventFinishShoot.entries();
    c["CameraManager.EventReset"] = m::CameraManager::EventReset.entries();
    c["CameraManager.EventBeginIntroMovement"] = m::CameraManager::EventBeginIntroMovement.entries();
    c["CameraManager.EventEndIntroMovement"] = m::CameraManager::EventEndIntroMovement.entries();
    c["GoalKeeper.EventBallHitGK"] = m::GoalKeeper::EventBallHitGK.entries();
    c["Pole.EventBallHitPole"] = m::Pole::EventBallHitPole.entries();
    c["GoalKeeperLevel.EventChangeLevel"] = m::GoalKeeperLevel::EventChangeLevel.entries();
    c["GoalKeeperHorizontalFly.EventChangeFlyDistance"] = m::GoalKeeperHorizontalFly::EventChangeFlyDistance.entries();
    c["GoalKeeperHorizontalFly.EventChangeIsAIControl"] = m::GoalKeeperHorizontalFly::EventChangeIsAIControl.entries();
    c["ShootAI.EventChangeCurveRange"] = m::ShootAI::EventChangeCurveRange.entries();
    c["SoundManager.EventRecheckAllSound"] = m::SoundManager::EventRecheckAllSound.entries();
    c["Wall.EventSetWall"] = m::Wall::EventSetWall.entries();

    c["world.activationChanged"] = world.activationChanged.entries();
    c["time.timeScaleChanged"] = world.time().timeScaleChanged.entries();
    c["ui.textChanged"] = world.service<engine::UiSystem>().textChanged.entries();
    c["ui.widgets"] = world.service<engine::UiSystem>().widgets().size();
    c["audio.played"] = world.service<engine::AudioSystem>().played.entries();
    c["audio.sources"] = world.service<engine::AudioSystem>().trackedSources();
    c["audio.sourceComponents"] = world.activeComponents<engine::AudioSource>().size();
    c["store.observers"] = world.service<engine::StoreService>().store().observerCount();

    c["world.objects"] = world.objects().size();
    c["world.components"] = world.componentCount();
    c["world.hook.physicsStep"] = world.hookListSize(0);
    c["world.hook.frame"] = world.hookListSize(1);
    c["world.hook.afterFrame"] = world.hookListSize(2);
    c["world.routines"] = world.routineCount();
    c["world.delayedCalls"] = world.pendingInvokeCount();
    c["tweens"] = world.service<engine::TweenService>().size();
    c["animators"] = world.service<engine::AnimationSystem>().size();
    c["physics.bodies"] = world.service<engine::PhysicsWorld>().bodyCount();
    c["physics.bulletObjects"] = world.service<engine::PhysicsWorld>().bulletObjectCount();
    c["tracked"] = engine::Tracked::liveCount();
    std::size_t runners = 0;
    for (const auto& [owner, list] : game::RunAfter::Hash())
        runners += list.size();
    c["runAfter.owners"] = game::RunAfter::Hash().size();
    c["runAfter.runners"] = runners;
    return c;
}

std::string differences(const Counts& expected, const Counts& now) {
    std::string text;
    for (const auto& [name, count] : expected)
        if (now.at(name) != count)
            text += "\n  " + name + ": " + std::to_string(count) + " -> " + std::to_string(now.at(name));
    return text;
}

// Objects by name, for a failure to say which objects came or went.
std::map<std::string, int> objectNames(const engine::World& world) {
    std::map<std::string, int> names;
    for (const auto& object : world.objects())
        if (!object->isDestroyed()) ++names[object->name()];
    return names;
}

std::string namesChanged(const std::map<std::string, int>& before, const std::map<std::string, int>& now) {
    std::string text;
    std::map<std::string, int> all = before;
    all.insert(now.begin(), now.end());
    for (const auto& [name, unused] : all) {
        const int was = before.contains(name) ? before.at(name) : 0;
        const int is = now.contains(name) ? now.at(name) : 0;
        if (was != is) text += "\n  objects named " + name + ": " + std::to_string(was) + " -> " + std::to_string(is);
    }
    return text;
}

} // namespace

TEST(Soak, TurnsOfTheComputersKicksLeaveEveryCountAsItWasAndTheHeapFlat) {
    const int turns = turnsToPlay();
    ASSERT_GT(turns, kSettledTurn) << "SETPIECE_SOAK_TURNS must exceed " << kSettledTurn;

    engine::Log::setStandardErrorEnabled(false); // a line a turn, ten thousand times
    engine::World world;
    world.random().seed(1);
    world.screen().setSize(640, 960);
    scenes::SceneCatalog::openNow(world, scenes::SceneOrder::kComputerKicks);

    int verdicts = 0;
    int newTurns = 0;
    const auto verdictToken =
        game::moments::GoalDetermine::EventFinishShoot.subscribe([&](bool, game::Area) { ++verdicts; });
    const auto turnToken = game::moments::Shoot::EventDidPrepareNewTurn.subscribe([&] { ++newTurns; });

    Counts settled;
    std::map<std::string, int> settledNames;
    std::size_t mostTweens = 0;
    double heapSettled = 0.0;
    double residentSettled = 0.0;
    const auto started = std::chrono::steady_clock::now();
    for (int turn = 1; turn <= turns; ++turn) {
        // A turn runs from the frame its ball is placed to the frame the next one is.
        const int turnsBefore = newTurns;
        for (int frame = 0; newTurns == turnsBefore; ++frame) {
            ASSERT_LT(frame, kFramesPerTurnLimit) << "turn " << turn << " did not end";
            world.frame(kFrame);
        }
        Counts counts = countsOf(world);
        // Sounds still playing and the last goal's fading icon depend on how the last turn
        // went: each must stay within what the scene holds, not match a turn's figure.
        ASSERT_LE(counts["audio.sources"], counts["audio.sourceComponents"]) << "at turn " << turn;
        const std::size_t tweens = counts["tweens"];
        counts.erase("audio.sources");
        counts.erase("tweens");
        if (turn <= kSettledTurn) mostTweens = std::max(mostTweens, tweens);
        if (turn == kSettledTurn) {
            // By now every sound the scene plays has made its player, and the heap has its shape.
            settled = counts;
            settledNames = objectNames(world);
            heapSettled = liveHeapBytes();
            residentSettled = residentBytes();
        }
        if (turn > kSettledTurn) {
            ASSERT_LE(tweens, mostTweens) << "tweens alive at turn " << turn;
            const std::string changed = differences(settled, counts);
            ASSERT_TRUE(changed.empty()) << "at turn " << turn << " against turn " << kSettledTurn << ":" << changed
                                         << namesChanged(settledNames, objectNames(world));
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double heapAtEnd = liveHeapBytes();
    const double residentAtEnd = residentBytes();
    game::moments::GoalDetermine::EventFinishShoot.unsubscribe(verdictToken);
    game::moments::Shoot::EventDidPrepareNewTurn.unsubscribe(turnToken);

    EXPECT_GE(verdicts, turns - 1) << "every turn but the last ends in a verdict";
    const double growth = 100.0 * (heapAtEnd - heapSettled) / heapSettled;
    std::printf("%d turns in %.1f s: live heap %.2f MiB at turn %d, %.2f MiB at the last (%+.2f %%); resident %.1f -> "
                "%.1f MiB\n",
                turns, seconds, heapSettled / 1048576.0, kSettledTurn, heapAtEnd / 1048576.0, growth,
                residentSettled / 1048576.0, residentAtEnd / 1048576.0);
    EXPECT_LT(std::abs(growth), 5.0) << "live heap at turn " << kSettledTurn << " and at turn " << turns;
}

// Every scene of the build loaded in turn, round after round: what a scene leaves behind in the
// process-wide lists (the match callbacks, delayed work keyed by owner, tracked objects) would
// pile up here, one scene's worth a round, where a single scene's turns never show it.
TEST(Soak, LoadingEveryScene50TimesLeavesEveryCountAsItWasAndTheHeapFlat) {
    constexpr int kRounds = 50;
    constexpr int kSettledRound = 5;
    constexpr int kFramesInEach = 4; // the load, the set-up and start, and two frames of play

    engine::Log::setStandardErrorEnabled(false);
    engine::World world;
    world.random().seed(1);
    world.screen().setSize(640, 960);
    auto& scenes = scenes::SceneCatalog::openNow(world, scenes::SceneOrder::kComputerKicks);

    Counts settled;
    std::map<std::string, int> settledNames;
    double heapSettled = 0.0;
    for (int round = 1; round <= kRounds; ++round) {
        for (const auto& scene : scenes.registered()) {
            ASSERT_TRUE(scenes.load(scene.index));
            for (int frame = 0; frame < kFramesInEach; ++frame)
                world.frame(kFrame);
        }
        // Back where each round ends, on the same scene.
        ASSERT_TRUE(scenes.load(scenes::SceneOrder::kComputerKicks));
        for (int frame = 0; frame < kFramesInEach; ++frame)
            world.frame(kFrame);
        Counts counts = countsOf(world);
        counts.erase("audio.sources");
        counts.erase("tweens");
        if (round == kSettledRound) {
            settled = counts;
            settledNames = objectNames(world);
            heapSettled = liveHeapBytes();
        }
        if (round > kSettledRound) {
            const std::string changed = differences(settled, counts);
            ASSERT_TRUE(changed.empty()) << "after round " << round << " against round " << kSettledRound << ":"
                                         << changed << namesChanged(settledNames, objectNames(world));
        }
    }
    const double heapAtEnd = liveHeapBytes();
    const double growth = 100.0 * (heapAtEnd - heapSettled) / heapSettled;
    std::printf("%d rounds of %zu scenes: live heap %.2f MiB after round %d, %.2f MiB after the last (%+.2f %%)\n",
                kRounds, scenes.registered().size(), heapSettled / 1048576.0, kSettledRound, heapAtEnd / 1048576.0,
                growth);
    EXPECT_LT(std::abs(growth), 5.0);
}
