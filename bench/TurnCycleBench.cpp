// The turn cycle left to itself: the headless "computer-kicks" scene (the computer kicks 1.5 s
// after each new turn, the AI keeps, the next turn follows 1.5 s after each verdict) played for
// 1,000 turns at the scenario runner's 1/60 s frames, without a trace. It reports how many
// seconds of game time one second of wall time plays (one thread), and the resident memory at
// turn 10 and at the last turn, which should stay flat: nothing a turn makes may outlive its turn.
// Run as the scene comes (every fourth kick in slow motion, whose 6 real seconds play 0.6 s of
// game time in 360 frames) and with slow motion off, which measures the plain simulation; and
// once for 10,000 turns, to show the memory stays flat.
// Beside the engine, a bare Bullet world holding a copy of the scene's bodies (the same shapes,
// settings and filters; the run fails if the scene's bodies change) plays each frame again: the
// same number of steps from the bodies' state at the frame's start, the keeper's kinematic parts
// pushed from where they stood to where the engine put them. The whole headless frame over those
// bare steps is the engine's cost around physics (the game, animation and the wrapper together).
#include "engine/core/SceneManager.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "game/moments/GoalDetermineMoments.hpp"
#include "game/presentation/SlowMotion.hpp"
#include "scenes/catalog/SceneCatalog.hpp"
#include "scenes/data/SceneOrder.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kEarlyTurn = 10;
// Far more than any turn takes (about 4 s of game time): a stalled cycle fails the run.
constexpr int kFramesPerTurnLimit = 60 * 60;

// Resident memory of this process, bytes.
double residentBytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// The scene's Bullet bodies copied into a world of their own.
class BareCopy {
public:
    explicit BareCopy(const btDiscreteDynamicsWorld& source)
        : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
        world_.setGravity(source.getGravity());
        world_.setForceUpdateAllAabbs(false);
        const btCollisionObjectArray& objects = source.getCollisionObjectArray();
        for (int i = 0; i < objects.size(); ++i) {
            const btRigidBody* from = btRigidBody::upcast(objects[i]);
            if (!from) continue;
            const btScalar mass = from->getInvMass() > 0.0f ? 1.0f / from->getInvMass() : 0.0f;
            btRigidBody::btRigidBodyConstructionInfo info(
                mass, nullptr, const_cast<btCollisionShape*>(from->getCollisionShape()), from->getLocalInertia());
            auto copy = std::make_unique<btRigidBody>(info);
            copy->setCollisionFlags(from->getCollisionFlags());
            copy->setCcdMotionThreshold(from->getCcdMotionThreshold());
            copy->setCcdSweptSphereRadius(from->getCcdSweptSphereRadius());
            copy->setDamping(from->getLinearDamping(), from->getAngularDamping());
            copy->setFriction(from->getFriction());
            copy->setRestitution(from->getRestitution());
            copy->setFlags(from->getFlags());
            copy->forceActivationState(from->getActivationState());
            const btBroadphaseProxy* proxy = from->getBroadphaseHandle();
            world_.addRigidBody(copy.get(), proxy->m_collisionFilterGroup, proxy->m_collisionFilterMask);
            if (from->getFlags() & BT_DISABLE_WORLD_GRAVITY) copy->setGravity(from->getGravity());
            bodies_.push_back({from, std::move(copy)});
        }
    }

    // Before the engine's frame: each body's state at the frame's start.
    void takeStart() {
        for (Body& b : bodies_) {
            b.start = b.from->getWorldTransform();
            b.startLinear = b.from->getLinearVelocity();
            b.startAngular = b.from->getAngularVelocity();
            b.startActivation = b.from->getActivationState();
        }
    }

    // After it: the same frame again from the same start, the keeper's kinematic parts moved as the
    // engine moved them (from where they stood at the start to where its sync put them, so that
    // Bullet works out the same push velocities); returns the seconds the steps took. The engine
    // moves a kinematic body once a frame, in the sync before its first step (the animation runs
    // after the steps), so the bare copy's first step sees the same move and the others none.
    double step(int steps, float step) {
        for (Body& b : bodies_) {
            btRigidBody& copy = *b.copy;
            if (copy.isKinematicObject()) {
                copy.setInterpolationWorldTransform(b.start);
                copy.setWorldTransform(b.from->getWorldTransform());
            } else {
                copy.setWorldTransform(b.start);
                copy.setInterpolationWorldTransform(b.start);
            }
            copy.setLinearVelocity(b.startLinear);
            copy.setAngularVelocity(b.startAngular);
            copy.forceActivationState(b.startActivation);
            world_.updateSingleAabb(&copy);
        }
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < steps; ++i)
            world_.stepSimulation(step, 0);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    // The engine's world still holds exactly the bodies copied (none added or removed since).
    bool sameBodiesAs(const btDiscreteDynamicsWorld& source) const {
        const btCollisionObjectArray& objects = source.getCollisionObjectArray();
        if (objects.size() != static_cast<int>(bodies_.size())) return false;
        return std::all_of(bodies_.begin(), bodies_.end(), [&](const Body& b) {
            const int at = b.from->getWorldArrayIndex();
            return at >= 0 && at < objects.size() && objects[at] == b.from;
        });
    }

    int bodies() const { return static_cast<int>(bodies_.size()); }

private:
    struct Body {
        const btRigidBody* from;
        std::unique_ptr<btRigidBody> copy;
        btTransform start = btTransform::getIdentity();
        btVector3 startLinear{0, 0, 0};
        btVector3 startAngular{0, 0, 0};
        int startActivation = ACTIVE_TAG;
    };
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::vector<Body> bodies_;
};

struct Verdicts {
    int count = 0;
    game::GoalEvent::Token token =
        game::moments::GoalDetermine::EventFinishShoot.subscribe([this](bool, game::Area) { ++count; });
    ~Verdicts() { game::moments::GoalDetermine::EventFinishShoot.unsubscribe(token); }
};

void ComputerKicksTurns(benchmark::State& state) {
    const int turns = static_cast<int>(state.range(1));
    for (auto _ : state) {
        engine::World world;
        world.random().seed(1);
        world.screen().setSize(640, 960);
        scenes::SceneCatalog::openNow(world, scenes::SceneOrder::kComputerKicks);
        Verdicts verdicts;
        world.frame(kFrame);
        if (state.range(0) == 0) game::SlowMotion::share->_mode = "Never";
        const btDiscreteDynamicsWorld& bullet = world.service<engine::PhysicsWorld>().bullet();
        BareCopy bare(bullet);
        const bool besideBare = turns <= 1000;

        double earlyResident = 0.0;
        double engineSeconds = 0.0; // the frames that the bare copy stepped beside
        double bareSeconds = 0.0;
        long steps = 0;
        const double startGameTime = world.time().time();
        const auto start = std::chrono::steady_clock::now();
        for (int turn = 1; turn <= turns; ++turn) {
            for (int frame = 0; verdicts.count < turn; ++frame) {
                if (frame == kFramesPerTurnLimit) {
                    state.SkipWithError("a turn did not end");
                    return;
                }
                if (!besideBare) {
                    world.frame(kFrame);
                    continue;
                }
                const double physicsBefore = world.time().physicsTime();
                bare.takeStart();
                const auto frameStart = std::chrono::steady_clock::now();
                world.frame(kFrame);
                engineSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count();
                const float fixed = world.time().fixedDeltaTime();
                const int frameSteps =
                    static_cast<int>(std::lround((world.time().physicsTime() - physicsBefore) / fixed));
                if (!bare.sameBodiesAs(bullet)) {
                    state.SkipWithError("the scene's bodies changed: the bare copy no longer matches");
                    return;
                }
                bareSeconds += bare.step(frameSteps, fixed);
                steps += frameSteps;
            }
            if (turn == kEarlyTurn) earlyResident = residentBytes();
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double played = world.time().time() - startGameTime;
        const double lateResident = residentBytes();

        // With the bare copy beside it, the figure is that of the engine's frames alone.
        state.counters["game_s_per_wall_s"] = played / (besideBare ? engineSeconds : wall);
        state.counters["game_s_played"] = played;
        state.counters["rss_turn10_MiB"] = earlyResident / (1024.0 * 1024.0);
        state.counters["rss_last_turn_MiB"] = lateResident / (1024.0 * 1024.0);
        state.counters["rss_growth_percent"] = 100.0 * (lateResident - earlyResident) / earlyResident;
        if (besideBare) {
            state.counters["frame_over_bare_steps"] = engineSeconds / bareSeconds;
            state.counters["bare_us_per_step"] = 1e6 * bareSeconds / static_cast<double>(steps);
            state.counters["bodies"] = bare.bodies();
        }
    }
}
BENCHMARK(ComputerKicksTurns)
    ->ArgNames({"slowMotion", "turns"})
    ->Args({1, 1000})
    ->Args({0, 1000})
    ->Args({1, 10000})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
