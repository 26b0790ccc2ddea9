// The world keeps what it asks for every frame (active-in-hierarchy, who overrides a hook, world
// placements) instead of working it out each time; these check that every write reaches it.
#include "engine/core/World.hpp"

#include <functional>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::Component;
using engine::SceneObject;
using engine::World;

namespace {

// Overrides one frame hook and notes when it runs.
class FrameNote : public Component {
public:
    FrameNote(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void onFrame() override { journal_.push_back(name_ + ".frame"); }

protected:
    std::vector<std::string>& journal_;
    std::string name_;
};

// Inherits onFrame and adds the after-frame hook.
class FrameAndAfterNote : public FrameNote {
public:
    using FrameNote::FrameNote;
    void onAfterFrame() override { journal_.push_back(name_ + ".after"); }
};

// Overrides only the physics step.
class PhysicsNote : public Component {
public:
    explicit PhysicsNote(std::vector<std::string>& journal) : journal_(journal) {}
    void onPhysicsStep() override { journal_.push_back("physics"); }

private:
    std::vector<std::string>& journal_;
};

std::vector<std::string> frameJournal(World& world, std::vector<std::string>& journal) {
    journal.clear();
    world.frame(1.0f / 60.0f);
    return journal;
}

} // namespace

TEST(HierarchyCache, ActiveInHierarchyAndFrameHooksFollowEveryActivationAndParentChange) {
    World world;
    std::vector<std::string> journal;
    SceneObject& grand = world.createObject("grand");
    SceneObject& parent = world.createObject("parent", &grand);
    SceneObject& child = world.createObject("child", &parent);
    SceneObject& off = world.createObject("off");
    off.setActive(false);
    child.addComponent<FrameNote>(journal, "child");
    const std::vector<std::string> runs{"child.frame"};
    const std::vector<std::string> none;
    ASSERT_EQ(frameJournal(world, journal), runs);

    struct Step {
        const char* what;
        std::function<void()> write;
        bool active;
    };
    const Step steps[] = {
        {"grandparent off", [&] { grand.setActive(false); }, false},
        {"grandparent on", [&] { grand.setActive(true); }, true},
        {"parent off", [&] { parent.setActive(false); }, false},
        {"moved out from under the inactive parent", [&] { child.setParent(&grand); }, true},
        {"moved under an inactive object", [&] { child.setParent(&off); }, false},
        {"that object on", [&] { off.setActive(true); }, true},
        {"own flag off", [&] { child.setActive(false); }, false},
        {"own flag on, object off again", [&] { child.setActive(true), off.setActive(false); }, false},
        {"to the root", [&] { child.setParent(nullptr); }, true},
    };
    for (const Step& step : steps) {
        step.write();
        EXPECT_EQ(child.activeInHierarchy(), step.active) << step.what;
        EXPECT_EQ(frameJournal(world, journal), step.active ? runs : none) << step.what;
    }
}

TEST(HierarchyCache, EachHookStillReachesEveryOverrideInAdditionOrderFrameAfterFrame) {
    World world;
    constexpr float kStep = 1.0f / 64.0f; // exact: one physics step a frame
    world.time().setFixedDeltaTime(kStep);
    std::vector<std::string> journal;
    SceneObject& object = world.createObject("object");
    object.addComponent<FrameAndAfterNote>(journal, "a");
    object.addComponent<PhysicsNote>(journal);
    object.addComponent<FrameNote>(journal, "b");
    const std::vector<std::string> expected{"physics", "a.frame", "b.frame", "a.after"};
    for (int frame = 0; frame < 3; ++frame) {
        journal.clear();
        world.frame(kStep);
        EXPECT_EQ(journal, expected) << "frame " << frame;
    }
    // One added after the lists were pruned goes to the end of its hooks.
    object.addComponent<FrameAndAfterNote>(journal, "c");
    world.frame(kStep); // c starts
    journal.clear();
    world.frame(kStep);
    EXPECT_EQ(journal, (std::vector<std::string>{"physics", "a.frame", "b.frame", "c.frame", "a.after", "c.after"}));
}

namespace {

// The world placement worked out from the matrices, which keep no cache.
struct Expected {
    glm::vec3 position;
    glm::vec3 forward;
};
Expected uncached(const SceneObject& o) {
    const glm::mat4 m = o.localToWorld();
    return {glm::vec3(m[3]), glm::normalize(glm::vec3(m * glm::vec4(0, 0, 1, 0)))};
}

} // namespace

TEST(HierarchyCache, EveryPlacementWriteReachesTheCachedPlacementsBelowIt) {
    World world;
    SceneObject& grand = world.createObject("grand");
    SceneObject& parent = world.createObject("parent", &grand);
    SceneObject& child = world.createObject("child", &parent);
    SceneObject& other = world.createObject("other");
    other.setPosition({0, 5, 0});
    other.setEulerAngles({0, 0, 90});
    child.setLocalPosition({0, 0, 1});

    struct Step {
        const char* what;
        std::function<void()> write;
    };
    const Step steps[] = {
        {"parent local position",
         [&] {
             parent.setLocalPosition({1, 2, 3});
         }},
        {"parent local rotation", [&] { parent.setLocalRotation(glm::angleAxis(0.5f, glm::vec3(0, 1, 0))); }},
        {"parent local scale",
         [&] {
             parent.setLocalScale({2, 2, 2});
         }},
        {"parent local angles",
         [&] {
             parent.setLocalEulerAngles({10, 20, 30});
         }},
        {"grandparent position",
         [&] {
             grand.setPosition({-4, 0, 1});
         }},
        {"grandparent rotation", [&] { grand.setRotation(glm::angleAxis(1.0f, glm::vec3(1, 0, 0))); }},
        {"grandparent angles",
         [&] {
             grand.setEulerAngles({0, 45, 0});
         }},
        {"grandparent scale",
         [&] {
             grand.setLocalScale({3, 3, 3});
         }},
        {"own local position",
         [&] {
             child.setLocalPosition({0, 1, 0});
         }},
        {"reparented, local placement kept", [&] { child.setParent(&other, false); }},
        {"the new parent moved",
         [&] {
             other.setLocalPosition({0, -5, 0});
         }},
        {"back under parent, world placement kept", [&] { child.setParent(&parent); }},
        {"parent and then, with the child stale, grandparent moved",
         [&] {
             parent.setLocalPosition({7, 0, 0}), grand.setLocalPosition({0, 9, 0});
         }},
        {"to the root", [&] { child.setParent(nullptr, false); }},
        {"own world position",
         [&] {
             child.setPosition({1, 1, 1});
         }},
    };
    for (const Step& step : steps) {
        const uint64_t before = child.placementVersion();
        (void)child.position(); // fresh before the write, so the write must reach it
        (void)child.rotation();
        step.write();
        EXPECT_NE(child.placementVersion(), before) << step.what;
        const Expected expected = uncached(child);
        const glm::vec3 position = child.position();
        const glm::vec3 forward = child.forward();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(position[axis], expected.position[axis], 1e-4f) << step.what << ", axis " << axis;
            EXPECT_NEAR(forward[axis], expected.forward[axis], 1e-4f) << step.what << ", axis " << axis;
        }
    }
    // Writing what is already there keeps the cache, and activation never moves anything.
    const uint64_t settled = child.placementVersion();
    child.setPosition(child.position());
    child.setLocalRotation(child.localRotation());
    child.setActive(false);
    child.setActive(true);
    EXPECT_EQ(child.placementVersion(), settled);
}
