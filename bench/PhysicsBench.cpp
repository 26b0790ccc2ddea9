// Cost of one physics step of a play scene: ground, a ball in flight with continuous collision,
// the goal frame (two posts and the bar), three net boxes, a wall of six capsules, a keeper of 15
// kinematic parts that sways every step, and two trigger volumes. The same world is stepped
// through the engine and in bare Bullet, so their ratio is the wrapper's overhead: pose sync,
// write-back, contact diffing, trigger tests and callbacks. Also counts heap allocations per step,
// both C++ ones and Bullet's own, in steady state.

#include "engine/core/World.hpp"
#include "engine/physics/AddCollider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/SphereCollider.hpp"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

// The counting operator new below hands out malloc'd memory that the matching delete frees; GCC
// cannot see that they pair up once both are inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

// Two separate counts: C++ allocations come through the operator new below, while Bullet's go
// straight to malloc and so never show up in the first. Relaxed order is enough, since nothing
// else is synchronised through them.
std::atomic<long> allocations{0};
std::atomic<long> bulletAllocations{0};

void* countedBulletAlloc(std::size_t size) {
    bulletAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
void bulletFree(void* p) {
    std::free(p);
}

// Before any Bullet object exists.
[[maybe_unused]] const bool bulletCounted = (btAlignedAllocSetCustom(&countedBulletAlloc, &bulletFree), true);

} // namespace

// Replaces the global operator for the whole program; the standard array and nothrow forms forward
// here by default, so they count too. A size of zero is raised to one, because malloc(0) may
// return null and that would be taken for a failure.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
// The size is not needed. Both forms end in free, so whichever one the compiler picks matches the
// malloc above.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using engine::ColliderAxis;

constexpr float kStep = 0.008f;
// At 75 steps a kick, 2000 steps start 27 kicks, so each of the four kicks in the table has been
// played at least six times.
constexpr int kWarmUpSteps = 2000; // several kicks, so every pool and list has grown
// 75 steps of 0.008 s make 0.6 s.
constexpr int kStepsPerKick = 75;

// The scene, described once for both worlds.
using Shape = engine::ColliderShape::Kind;
struct Part {
    Shape shape;
    glm::vec3 size; // box: full size; sphere: radius in x; capsule, cylinder: radius in x, height in y
    ColliderAxis axis;
    glm::vec3 position; // world, or relative to the keeper's root for keeper parts
};

// One unit thick and centred at -0.5, so its top face lies at y = 0.
const Part kGround{Shape::Box, {60.0f, 1.0f, 60.0f}, ColliderAxis::Y, {0.0f, -0.5f, 0.0f}};
// Positions are centres: a post 2.44 high at y = 1.22 stands on the ground, and the bar, 7.32 long
// on the x axis, reaches from post to post at -3.66 and 3.66.
const Part kScenery[] = {
    {Shape::Cylinder, {0.06f, 2.44f, 0.0f}, ColliderAxis::Y, {-3.66f, 1.22f, 0.0f}}, // posts
    {Shape::Cylinder, {0.06f, 2.44f, 0.0f}, ColliderAxis::Y, {3.66f, 1.22f, 0.0f}},
    {Shape::Cylinder, {0.06f, 7.32f, 0.0f}, ColliderAxis::X, {0.0f, 2.44f, 0.0f}}, // bar
    {Shape::Box, {7.32f, 2.44f, 0.05f}, ColliderAxis::Y, {0.0f, 1.22f, 2.0f}},     // net
    {Shape::Box, {0.05f, 2.44f, 2.0f}, ColliderAxis::Y, {-3.7f, 1.22f, 1.0f}},
    {Shape::Box, {0.05f, 2.44f, 2.0f}, ColliderAxis::Y, {3.7f, 1.22f, 1.0f}},
};
// The ball flies towards +z from z = -11, so it meets the kick volume, z -10.25 to -9.75, soon
// after the start, and the goal volume, z 0.1 to 1.1, behind the posts.
const Part kTriggers[] = {
    {Shape::Box, {7.32f, 2.44f, 1.0f}, ColliderAxis::Y, {0.0f, 1.22f, 0.6f}}, // goal volume
    {Shape::Box, {3.0f, 2.0f, 0.5f}, ColliderAxis::Y, {0.0f, 1.0f, -10.0f}},  // kick volume
};
const Part kKeeper[] = {
    {Shape::Box, {0.4f, 0.5f, 0.25f}, ColliderAxis::Y, {0.0f, 1.25f, 0.0f}}, // chest
    {Shape::Sphere, {0.12f, 0.0f, 0.0f}, ColliderAxis::Y, {0.0f, 1.65f, 0.0f}},
    {Shape::Box, {0.35f, 0.25f, 0.22f}, ColliderAxis::Y, {0.0f, 0.9f, 0.0f}},
    {Shape::Capsule, {0.06f, 0.3f, 0.0f}, ColliderAxis::X, {-0.38f, 1.4f, 0.0f}}, // arms
    {Shape::Capsule, {0.06f, 0.3f, 0.0f}, ColliderAxis::X, {0.38f, 1.4f, 0.0f}},
    {Shape::Capsule, {0.05f, 0.28f, 0.0f}, ColliderAxis::X, {-0.66f, 1.45f, 0.0f}},
    {Shape::Capsule, {0.05f, 0.28f, 0.0f}, ColliderAxis::X, {0.66f, 1.45f, 0.0f}},
    {Shape::Sphere, {0.07f, 0.0f, 0.0f}, ColliderAxis::Y, {-0.85f, 1.5f, 0.0f}}, // hands
    {Shape::Sphere, {0.07f, 0.0f, 0.0f}, ColliderAxis::Y, {0.85f, 1.5f, 0.0f}},
    {Shape::Capsule, {0.08f, 0.45f, 0.0f}, ColliderAxis::Y, {-0.12f, 0.6f, 0.0f}}, // legs
    {Shape::Capsule, {0.08f, 0.45f, 0.0f}, ColliderAxis::Y, {0.12f, 0.6f, 0.0f}},
    {Shape::Capsule, {0.06f, 0.45f, 0.0f}, ColliderAxis::Y, {-0.12f, 0.23f, 0.0f}},
    {Shape::Capsule, {0.06f, 0.45f, 0.0f}, ColliderAxis::Y, {0.12f, 0.23f, 0.0f}},
    {Shape::Box, {0.1f, 0.08f, 0.25f}, ColliderAxis::Y, {-0.12f, 0.04f, 0.05f}}, // feet
    {Shape::Box, {0.1f, 0.08f, 0.25f}, ColliderAxis::Y, {0.12f, 0.04f, 0.05f}},
};
constexpr glm::vec3 kKeeperSpot{0.0f, 0.0f, -0.5f};
// The height equals the ball's radius, so the ball starts just touching the ground.
constexpr glm::vec3 kKickSpot{0.0f, 0.11f, -11.0f};
constexpr float kBallRadius = 0.11f;

// The keeper sways and turns; a new kick starts every 0.6 s, to the side, the middle or the bar.
glm::vec3 keeperPosition(int step) {
    // A pure function of the step number, as are the rotation and the kicks, so both worlds follow
    // the same script without sharing state. The sway reaches 1.5 to each side.
    return kKeeperSpot + glm::vec3(1.5f * std::sin(static_cast<float>(step) * 0.03f), 0.0f, 0.0f);
}
glm::quat keeperRotation(int step) {
    return glm::angleAxis(0.2f * std::sin(static_cast<float>(step) * 0.05f), glm::vec3(0.0f, 1.0f, 0.0f));
}
// Writes velocity only when it returns true. Step 0 already kicks; step 150 gives 150 / 75 = 2,
// the third entry, and step 300 starts the table over.
bool kickAt(int step, glm::vec3& velocity) {
    if (step % kStepsPerKick != 0) return false;
    static const glm::vec3 kKicks[] = {
        {-4.0f, 4.0f, 24.0f}, {0.5f, 3.0f, 26.0f}, {5.5f, 5.5f, 22.0f}, {0.0f, 6.5f, 25.0f}};
    velocity = kKicks[(step / kStepsPerKick) % 4];
    return true;
}

// Through the engine: scene objects, components, PhysicsWorld.
class EngineScene {
public:
    // Values such as mass 0.43 and restitutions 0.6 and 0.3 are repeated in BareScene. Change them
    // in both, or the two worlds no longer do the same work.
    EngineScene() {
        add(world_.createObject("Ground"), kGround, false);
        for (const Part& p : kScenery)
            add(world_.createObject("Scenery"), p, false);
        for (const Part& p : kTriggers)
            add(world_.createObject("Volume"), p, true);
        SceneObject& ball = world_.createObject("Ball");
        ball.setPosition(kKickSpot);
        auto& sphere = ball.addComponent<engine::SphereCollider>();
        sphere.setRadius(kBallRadius);
        sphere.setRestitution(0.6f);
        ball_ = &ball.addComponent<engine::RigidBody>();
        ball_->setMass(0.43f);
        ball_->setContinuousCollision(true);
        ball.addComponent<ContactCounter>();
        keeper_ = &world_.createObject("Keeper");
        for (const Part& p : kKeeper) {
            SceneObject& bone = world_.createObject("Part", keeper_);
            add(bone, p, false);
            // add() has just set p.position as a world position; this sets it as the offset from
            // the keeper, so the part follows when step() moves the keeper.
            bone.setLocalPosition(p.position);
            bone.addComponent<engine::RigidBody>().setKinematic(true);
        }
    }

    // The keeper's pose and the kick are set before the physics step so that this step already
    // sees them. The step counter moves last, as in BareScene, which keeps the scripts aligned.
    void step() {
        keeper_->setPosition(keeperPosition(step_));
        keeper_->setRotation(keeperRotation(step_));
        glm::vec3 kick;
        if (kickAt(step_, kick)) {
            ball_->setPosition(kKickSpot);
            ball_->setVelocity(kick);
            // Clears the spin left from the last flight, so that it does not carry into the new
            // kick.
            ball_->setAngularVelocity(glm::vec3(0.0f));
        }
        // Calls the physics directly instead of running a world frame, so the figure covers the
        // physics step alone.
        physics_.physicsStep(kStep);
        ++step_;
    }

    int contacts() const { return ball_->sceneObject().getComponent<ContactCounter>()->count; }

private:
    using SceneObject = engine::SceneObject;

    // Gives the engine's contact and trigger callbacks a receiver, so their dispatch is part of
    // the measured cost.
    struct ContactCounter : engine::Component {
        int count = 0;
        void onCollision(const engine::Collision&) override { ++count; }
        void onTriggerEnter(engine::Collider&) override { ++count; }
    };

    static void add(SceneObject& o, const Part& p, bool trigger) {
        o.setPosition(p.position);
        engine::Collider* c = &engine::addCollider(o, p.shape, p.size, p.axis);
        c->setTrigger(trigger);
        c->setRestitution(0.3f);
    }

    engine::World world_;
    engine::PhysicsWorld& physics_ = world_.service<engine::PhysicsWorld>();
    engine::RigidBody* ball_ = nullptr;
    SceneObject* keeper_ = nullptr;
    int step_ = 0;
};

btVector3 bt(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
// Bullet takes w last, while glm's quaternion constructor takes it first, so the parts are passed
// by name.
btQuaternion bt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}

// The same world built and stepped on Bullet directly, set up as the engine sets it up.
class BareScene {
public:
    BareScene() : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
        world_.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        // Bullet then refreshes bounding boxes for active bodies only, which spares the ground,
        // goal and net on each step.
        world_.setForceUpdateAllAabbs(false);
        add(kGround, Kind::Static);
        for (const Part& p : kScenery)
            add(p, Kind::Static);
        for (const Part& p : kTriggers)
            add(p, Kind::Trigger);
        shapes_.push_back(std::make_unique<btSphereShape>(kBallRadius));
        btVector3 inertia;
        // A moving body needs its own inertia, since Bullet treats zero as one that cannot be
        // spun. For this solid sphere it is 0.4 * 0.43 * 0.11 squared, about 0.0021.
        shapes_.back()->calculateLocalInertia(0.43f, inertia);
        ball_ = makeBody(0.43f, *shapes_.back(), inertia, kKickSpot);
        ball_->setRestitution(0.6f);
        // Bullet scales spin by (1 - damping) to the power of the time step, so this value amounts
        // to exp(-0.05 t): about 5 percent of the spin is lost in one second.
        ball_->setDamping(0.0f, 1.0f - std::exp(-0.05f));
        // Bullet sweeps the ball when it moves more than this, 0.055, in one step. A kick at about
        // 25 units per second covers 0.2, enough to pass through the thin net between two steps.
        ball_->setCcdMotionThreshold(0.5f * kBallRadius);
        ball_->setCcdSweptSphereRadius(0.9f * kBallRadius);
        world_.addRigidBody(ball_);
        for (const Part& p : kKeeper)
            keeper_.push_back({add(p, Kind::Kinematic), p.position});
    }

    void step() {
        const btTransform root(bt(keeperRotation(step_)), bt(keeperPosition(step_)));
        // Bare bodies have no parent, so each part's world pose is rebuilt from the root: the
        // offset is turned with the keeper, then moved to its spot.
        for (const KeeperPart& part : keeper_)
            part.body->setWorldTransform(root * btTransform(btQuaternion::getIdentity(), bt(part.local)));
        glm::vec3 kick;
        if (kickAt(step_, kick)) {
            const btTransform spot(btQuaternion::getIdentity(), bt(kKickSpot));
            ball_->setWorldTransform(spot);
            // Bullet keeps a second transform for interpolation; left alone, it would still hold
            // the end of the last flight.
            ball_->setInterpolationWorldTransform(spot);
            ball_->setLinearVelocity(bt(kick));
            ball_->setAngularVelocity(btVector3(0, 0, 0));
            // Wakes the ball: Bullet may have put it to sleep, and a sleeping body does not move
            // even when given a velocity.
            ball_->activate(true);
        }
        // With zero substeps Bullet takes one step of exactly kStep and keeps no leftover time, so
        // one call is one step.
        world_.stepSimulation(kStep, 0);
        ++step_;
    }

    // Members are destroyed in reverse order, so the bodies go before world_. They have to leave
    // the world here, or its destructor would reach for freed bodies.
    ~BareScene() {
        for (auto& body : bodies_)
            world_.removeRigidBody(body.get());
    }

private:
    enum class Kind { Static, Kinematic, Trigger };
    struct KeeperPart {
        btRigidBody* body;
        glm::vec3 local;
    };

    // Keeps the collision margin within half of the thinnest half-size. A net box 0.05 thick has a
    // half-size of 0.025 and gets 0.0125; the ground, with 0.5, gets the cap of 0.04.
    static float marginFor(float smallestHalf) { return std::min(0.04f, 0.5f * smallestHalf); }

    static std::unique_ptr<btCollisionShape> makeShape(const Part& p) {
        const btVector3 half = bt(p.size * 0.5f);
        switch (p.shape) {
        case Shape::Box: {
            auto box = std::make_unique<btBoxShape>(half);
            box->setMargin(marginFor(half[half.minAxis()]));
            return box;
        }
        case Shape::Sphere:
            return std::make_unique<btSphereShape>(p.size.x);
        case Shape::Capsule: {
            // Part gives a capsule's full height, while Bullet wants the length between the cap
            // centres: an arm of 0.3 with radius 0.06 has 0.18. The max stops a short, wide
            // capsule from going negative.
            const float straight = std::max(0.0f, p.size.y - 2.0f * p.size.x);
            if (p.axis == ColliderAxis::X) return std::make_unique<btCapsuleShapeX>(p.size.x, straight);
            return std::make_unique<btCapsuleShape>(p.size.x, straight);
        }
        case Shape::Cylinder: {
            std::unique_ptr<btCylinderShape> cylinder;
            if (p.axis == ColliderAxis::X) {
                // Bullet takes half extents along the axes, so the half length goes first for a
                // cylinder lying on x: the bar becomes (3.66, 0.06, 0.06).
                cylinder = std::make_unique<btCylinderShapeX>(btVector3(0.5f * p.size.y, p.size.x, p.size.x));
            } else {
                cylinder = std::make_unique<btCylinderShape>(btVector3(p.size.x, 0.5f * p.size.y, p.size.x));
            }
            cylinder->setMargin(marginFor(std::min(p.size.x, 0.5f * p.size.y)));
            return cylinder;
        }
        }
        return nullptr;
    }

    // bodies_ owns the body, and the returned pointer stays valid as the vector grows because the
    // body itself is on the heap. A mass of zero makes Bullet treat it as immovable. The shape is
    // only referred to, so shapes_ has to outlive the body.
    btRigidBody* makeBody(float mass, btCollisionShape& shape, const btVector3& inertia, glm::vec3 at) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
        info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), bt(at));
        bodies_.push_back(std::make_unique<btRigidBody>(info));
        return bodies_.back().get();
    }

    btRigidBody* add(const Part& p, Kind kind) {
        shapes_.push_back(makeShape(p));
        btRigidBody* body = makeBody(0.0f, *shapes_.back(), btVector3(0, 0, 0), p.position);
        body->setRestitution(0.3f);
        switch (kind) {
        case Kind::Static:
            world_.addRigidBody(body);
            break;
        case Kind::Kinematic:
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            // Set before the body is added, because Bullet puts bodies of zero mass to sleep on
            // adding unless this state is already there. Asleep, a part would keep its old
            // bounding box while the keeper sways.
            body->setActivationState(DISABLE_DEACTIVATION);
            world_.addRigidBody(body);
            break;
        case Kind::Trigger:
            // Overlaps are still found, but the ball passes through without being pushed.
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
            world_.addRigidBody(body);
            break;
        }
        return body;
    }

    // The order matters: world_ is built from the four members above it and destroyed before them,
    // and shapes_ stands before bodies_ so that shapes go last.
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<KeeperPart> keeper_;
    btRigidBody* ball_ = nullptr;
    int step_ = 0;
};

template <class Scene>
void stepScene(benchmark::State& state) {
    Scene scene;
    // Runs before the counters are read, so building the scene and growing its buffers stay out of
    // the result.
    for (int i = 0; i < kWarmUpSteps; ++i)
        scene.step();
    const long before = allocations.load();
    const long bulletBefore = bulletAllocations.load();
    long steps = 0;
    for (auto _ : state) {
        scene.step();
        ++steps;
    }
    // Divides by the steps counted in the loop, so a fraction such as 0.01 means one allocation in
    // a hundred steps.
    const auto perStep = [&](long count) {
        return benchmark::Counter(static_cast<double>(count) / static_cast<double>(steps));
    };
    state.counters["allocs_per_step"] = perStep(allocations.load() - before);
    state.counters["bullet_allocs_per_step"] = perStep(bulletAllocations.load() - bulletBefore);
}

void EngineStep(benchmark::State& state) {
    stepScene<EngineScene>(state);
}
void BareBulletStep(benchmark::State& state) {
    stepScene<BareScene>(state);
}
BENCHMARK(EngineStep);
BENCHMARK(BareBulletStep);

// Both worlds in one run, in alternating stretches of the same script, so that their ratio is
// measured under the same machine conditions.
void EngineOverBare(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    EngineScene engineScene;
    BareScene bareScene;
    // Each scene keeps its own step number, so both leave the warm-up at step 2000 of the same
    // script.
    for (int i = 0; i < kWarmUpSteps; ++i) {
        engineScene.step();
        bareScene.step();
    }
    // 300 is a multiple of 75, so every stretch holds each of the four kicks once, wherever in the
    // script it begins.
    const int stretch = 300; // four kicks
    Clock::duration engineTime{}, bareTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < stretch; ++i)
            engineScene.step();
        // One reading ends the engine's stretch and starts the bare one, so nothing falls between
        // them.
        const auto t1 = Clock::now();
        for (int i = 0; i < stretch; ++i)
            bareScene.step();
        engineTime += t1 - t0;
        bareTime += Clock::now() - t1;
    }
    // A ratio of summed times: 1.5 would mean that the engine takes half as long again as bare
    // Bullet.
    state.counters["engine_over_bare"] = benchmark::Counter(std::chrono::duration<double>(engineTime).count() /
                                                            std::chrono::duration<double>(bareTime).count());
    // Includes the contacts of the warm-up. A figure of zero would show that the ball had met
    // nothing.
    state.counters["ball_contacts"] = benchmark::Counter(engineScene.contacts());
}
BENCHMARK(EngineOverBare)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
