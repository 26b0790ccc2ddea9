// Cost of one animator frame on a keeper-sized rig: an 18-bone skeleton, a 3D dive blend tree of
// eight clips crossfading from a walk, both hands on IK, root motion, and optionally recording.
// Also counts heap allocations per frame, which the advance path is meant to avoid.

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorControllerBuilder.hpp"
#include "engine/core/World.hpp"
#include "tests/support/allocations/AllocationCount.hpp"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

using engine::AnimationClip;
using engine::SceneObject;

// The constructor builds the bones, add() records each bone's path, and clip() later keys every
// path recorded so far. A bone added after a clip is made is not animated by that clip.
struct KeeperRig {
    engine::World world;
    // Initialised from world, so world has to stay declared above it.
    SceneObject& root = world.createObject("keeper");
    std::vector<std::string> paths;
    SceneObject* bone(const std::string& path) { return root.find(path); }

    // Paths are relative to root without a leading slash, for example "Hips/Spine", so the same
    // string serves find() here and the keys in clip(). A parent has to be added before its
    // children, because it is looked up by path.
    void add(const std::string& parentPath, const std::string& name, glm::vec3 offset) {
        SceneObject* parent = parentPath.empty() ? &root : root.find(parentPath);
        SceneObject& b = world.createObject(name, parent);
        b.setLocalPosition(offset);
        b.setLocalRotation(glm::angleAxis(0.1f, glm::vec3(0, 1, 0)));
        paths.push_back(parentPath.empty() ? name : parentPath + "/" + name);
    }

    KeeperRig() {
        add("", "Hips", {0, 1, 0});
        add("Hips", "Spine", {0, 0.2f, 0});
        add("Hips/Spine", "Chest", {0, 0.25f, 0});
        add("Hips/Spine/Chest", "Neck", {0, 0.2f, 0});
        add("Hips/Spine/Chest/Neck", "Head", {0, 0.1f, 0});
        for (const char* side : {"Left", "Right"}) {
            const std::string s = side;
            // Mirrors the sideways offsets: left limbs go to +x and right limbs to -x.
            const float x = s == "Left" ? 1.0f : -1.0f;
            add("Hips/Spine/Chest", s + "Shoulder", {0.1f * x, 0.15f, 0});
            add("Hips/Spine/Chest/" + s + "Shoulder", s + "UpperArm", {0.1f * x, 0, 0});
            add("Hips/Spine/Chest/" + s + "Shoulder/" + s + "UpperArm", s + "Forearm", {0.3f * x, 0, 0});
            add("Hips/Spine/Chest/" + s + "Shoulder/" + s + "UpperArm/" + s + "Forearm", s + "Hand", {0.28f * x, 0, 0});
            add("Hips", s + "Thigh", {0.1f * x, -0.05f, 0});
            add("Hips/" + s + "Thigh", s + "Shin", {0, -0.45f, 0});
            add("Hips/" + s + "Thigh/" + s + "Shin", s + "Foot", {0, -0.45f, 0});
        }
    }

    // The bone's index and the phase both shift the sine, so bones and clips hold different poses
    // and a blend has something to mix. Swings stay within 0.3 radians.
    std::shared_ptr<AnimationClip> clip(const std::string& name, float length, bool looping, float phase) const {
        auto c = std::make_shared<AnimationClip>(name, length, looping);
        for (std::size_t b = 0; b < paths.size(); ++b)
            for (int k = 0; k <= 10; ++k) {
                // Eleven keys cover both ends of the clip: a 1.2 s dive gets one every 0.12 s.
                const float t = length * static_cast<float>(k) / 10.0f;
                c->addRotationKey(
                    paths[b], t,
                    glm::angleAxis(0.3f * std::sin(phase + t + static_cast<float>(b)), glm::vec3(1, 0, 0)));
            }
        c->addPositionKey("Hips", 0.0f, {0, 1, 0});
        c->addPositionKey("Hips", length, {0, 0.9f, 0});
        c->addRootMotionKey(0.0f, glm::vec3(0.0f), 0.0f);
        c->addRootMotionKey(length, {0.0f, 0.0f, 0.5f}, 10.0f);
        // Halfway through, at 0.6 s of a 1.2 s clip. The name has to match the method Reacher
        // exposes.
        c->addEvent(length * 0.5f, "onStep");
        return c;
    }
};

// Aims both hands again on each IK pass, at partial weights. The animator pointer has to be set
// before the first pass runs.
struct Reacher : engine::Component {
    engine::Animator* animator = nullptr;
    Reacher() {
        exposeMethod("onStep", [] {});
    }
    void onIkPass(int) override {
        animator->setIkPosition(engine::IkGoal::LeftHand, {0.4f, 1.3f, 0.3f});
        animator->setIkPositionWeight(engine::IkGoal::LeftHand, 0.8f);
        animator->setIkPosition(engine::IkGoal::RightHand, {-0.3f, 1.6f, 0.3f});
        animator->setIkPositionWeight(engine::IkGoal::RightHand, 0.5f);
    }
};

void animatorFrame(benchmark::State& state) {
    KeeperRig rig;
    auto tree = std::make_shared<engine::BlendTree>(std::vector<std::string>{"direction", "distance", "height"});
    // The three low bits of i pick a corner of the unit cube: i = 5 gives (1, 0, 1). The
    // parameters set below, 0.3, 0.6 and 0.4, lie inside that cube rather than on a clip.
    for (int i = 0; i < 8; ++i)
        tree->addChild(
            rig.clip("dive" + std::to_string(i), 1.2f, false, static_cast<float>(i)),
            glm::vec3(static_cast<float>(i & 1), static_cast<float>((i >> 1) & 1), static_cast<float>((i >> 2) & 1)));
    engine::AnimatorControllerBuilder b;
    // The three float names have to match the ones given to the blend tree.
    b.addFloat("direction", 0.3f).addFloat("distance", 0.6f).addFloat("height", 0.4f).addInteger("move");
    b.addState("move left", rig.clip("walk", 1.0f, true, 0.0f));
    b.addState("save", tree);
    // The huge duration keeps the crossfade from finishing during the run, so walk and dive tree
    // both stay in play in the measured frames.
    b.addTransition("move left", {.to = "save", .exitTime = 0.0f, .duration = 1e9f});
    auto& animator = rig.root.addComponent<engine::Animator>();
    animator.setController(b.build());
    auto& left = *rig.bone("Hips/Spine/Chest/LeftShoulder/LeftUpperArm");
    auto& right = *rig.bone("Hips/Spine/Chest/RightShoulder/RightUpperArm");
    animator.setIkChain(engine::IkGoal::LeftHand, left, *left.find("LeftForearm"), *left.find("LeftForearm/LeftHand"));
    animator.setIkChain(engine::IkGoal::RightHand, right, *right.find("RightForearm"),
                        *right.find("RightForearm/RightHand"));
    rig.root.addComponent<Reacher>().animator = &animator;
    // A frame of zero length, run before the animator is driven by hand; from here on the rest of
    // the world is not stepped.
    rig.world.frame(0.0f);
    const bool recording = state.range(0) != 0;
    for (int i = 0; i < 600; ++i)
        animator.advance(1.0f / 60.0f); // warm up: buffers sized, crossfade running
    // Starts after the warm-up, so whatever recording itself allocates while the loop runs is part
    // of the count.
    if (recording) animator.startRecording();

    const long before = testsupport::allocationCount();
    for (auto _ : state) {
        animator.advance(1.0f / 60.0f);
        benchmark::DoNotOptimize(rig.root.children().front()->localRotation());
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(testsupport::allocationCount() - before),
                                                        benchmark::Counter::kAvgIterations);
    state.SetLabel(recording ? "recording" : "live");
}
BENCHMARK(animatorFrame)->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
