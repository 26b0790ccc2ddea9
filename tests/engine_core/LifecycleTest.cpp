/*
 * Drives a small World frame by frame and checks which hooks its components receive, in what
 * order, and what is left of objects and handles after destruction. A component that journals its
 * hooks sits on one or two objects, and the whole journal is compared, so an extra or misplaced
 * hook fails just as a missing one does. Tests of a single transition first run a frame and clear
 * the journal, which leaves only that transition's hooks. The closing test is separate and checks
 * placements through a parent.
 */
#include "engine/core/World.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::Component;
using engine::SceneObject;
using engine::World;

namespace {

// Writes every hook it receives to a shared journal.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void onSetUp() override { note("setUp"); }
    void onEnabled() override { note("enabled"); }
    void onStart() override { note("start"); }
    void onPhysicsStep() override { note("physics"); }
    void onFrame() override { note("frame"); }
    void onAfterFrame() override { note("afterFrame"); }
    void onDisabled() override { note("disabled"); }
    void onDestroyed() override { note("destroyed"); }

private:
    void note(const char* hook) { journal_.push_back(name_ + "." + hook); }
    // Shared by reference, so the entries of several recorders interleave in call order; the name
    // prefix, as in "a.setUp", tells them apart.
    std::vector<std::string>& journal_;
    std::string name_;
};

} // namespace

TEST(Lifecycle, BatchSetsUpEveryComponentBeforeAnyStartsThenRunsHooksInAdditionOrder) {
    std::vector<std::string> journal; // outlives the world, whose end still reports hooks
    World world;
    world.beginSetUpBatch();
    world.createObject("a").addComponent<Recorder>(journal, "a");
    world.createObject("b").addComponent<Recorder>(journal, "b");
    EXPECT_TRUE(journal.empty());
    world.endSetUpBatch();
    // A frame of this length brings one physics step, while the zero-length frames in the tests
    // below bring none.
    world.frame(0.008f);
    // Set-up and enabling go in pairs, component by component; from start onwards each stage
    // passes over both objects before the next stage begins.
    const std::vector<std::string> expected{"a.setUp", "a.enabled", "b.setUp",      "b.enabled",
                                            "a.start", "b.start",   "a.physics",    "b.physics",
                                            "a.frame", "b.frame",   "a.afterFrame", "b.afterFrame"};
    EXPECT_EQ(journal, expected);
}

TEST(Lifecycle, InactiveObjectIsSetUpOnFirstActivationAndDestroyedAtEndOfFrame) {
    std::vector<std::string> journal; // outlives the world, whose end still reports hooks
    World world;
    SceneObject& parent = world.createObject("parent");
    SceneObject& child = world.createObject("child", &parent);
    // Only the parent is switched off, and before the component is added, so the child is inactive
    // purely through its parent and even its set-up is held back.
    parent.setActive(false);
    child.addComponent<Recorder>(journal, "c");
    world.frame(0.0f);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child.activeInHierarchy());

    parent.setActive(true);
    world.frame(0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.setUp", "c.enabled", "c.start", "c.frame", "c.afterFrame"}));

    journal.clear();
    engine::Handle<SceneObject> handle(child);
    // Destroying the parent takes the child with it: the handle to the child dies and the world
    // ends up empty.
    parent.destroy();
    EXPECT_TRUE(handle.alive()) << "destruction waits for the end of the frame";
    world.frame(0.0f);
    // A destroyed object gets no more frame hooks, only its closing ones.
    EXPECT_EQ(journal, (std::vector<std::string>{"c.disabled", "c.destroyed"}));
    EXPECT_FALSE(handle.alive());
    EXPECT_TRUE(world.objects().empty());
}

TEST(Lifecycle, HandlesToDestroyedComponentsReadAbsentAndSlotsAreNotConfused) {
    World world;
    auto& first = world.createObject("first").addComponent<Component>();
    engine::Handle<Component> firstHandle(first);
    first.sceneObject().destroy();
    world.frame(0.0f);
    // A new object may reuse the slot; the old handle must not see it.
    auto& second = world.createObject("second").addComponent<Component>();
    EXPECT_FALSE(firstHandle.alive());
    EXPECT_EQ(firstHandle.get(), nullptr);
    // A fresh handle does find its component, so the null above comes from the old handle being
    // stale and not from lookup failing in general.
    EXPECT_EQ(engine::Handle<Component>(second).get(), &second);
}

TEST(Lifecycle, DisablingAComponentStopsItsFrameHooksButNotItsObject) {
    std::vector<std::string> journal; // outlives the world, whose end still reports hooks
    World world;
    auto& rec = world.createObject("a").addComponent<Recorder>(journal, "a");
    world.frame(0.0f);
    journal.clear();
    rec.setEnabled(false);
    world.frame(0.0f);
    // No frame follows before the journal is compared, so the "enabled" entry has to come from
    // this call itself.
    rec.setEnabled(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.disabled", "a.enabled"}));
}

TEST(Lifecycle, DestroyingAComponentAloneKeepsItsObject) {
    std::vector<std::string> journal; // outlives the world, whose end still reports hooks
    World world;
    SceneObject& object = world.createObject("a");
    auto& rec = object.addComponent<Recorder>(journal, "a");
    world.frame(0.0f);
    journal.clear();
    world.destroy(rec);
    world.frame(0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.disabled", "a.destroyed"}));
    EXPECT_EQ(object.getComponent<Recorder>(), nullptr);
    EXPECT_EQ(world.objects().size(), 1u);
}

TEST(Placement, WorldAndLocalPlacementsAgreeThroughAParent) {
    World world;
    SceneObject& parent = world.createObject("parent");
    parent.setPosition({1, 0, 0});
    parent.setEulerAngles({0, 90, 0});
    SceneObject& child = world.createObject("child", &parent);
    // The parent's yaw turns this local +z offset of 2 into +x, so the child's world x is 1 + 2 =
    // 3 and its z is 0.
    child.setLocalPosition({0, 0, 2});
    const glm::vec3 p = child.position();
    EXPECT_NEAR(p.x, 3.0f, 1e-5f); // +z turned by yaw 90 points to +x
    EXPECT_NEAR(p.z, 0.0f, 1e-5f);
    EXPECT_NEAR(child.inverseTransformPoint(p).z, 0.0f, 1e-5f);
    child.setParent(nullptr);
    EXPECT_NEAR(child.position().x, 3.0f, 1e-5f) << "reparenting keeps the world placement";
    // The tolerance is wider here because neighbouring floats near 90 lie about 7.6e-6 apart, so
    // 1e-5 would leave room for barely one rounding step.
    EXPECT_NEAR(parent.eulerAngles().y, 90.0f, 1e-3f);
}
