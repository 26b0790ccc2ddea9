// The world keeps what it asks for every frame (active-in-hierarchy, who overrides a hook, world
// placements) instead of working it out each time; these check that every write reaches it.
#include "engine/core/World.hpp"

#include <functional>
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
