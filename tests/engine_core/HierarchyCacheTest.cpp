// The world keeps what it asks for every frame (active-in-hierarchy, who overrides a hook, world
// placements, the components of a type) instead of working it out each time; these check that
// every write reaches it.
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
    // The journal is held by reference and shared, so entries of several components line up in the
    // order they ran; the name tells them apart.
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
    // One object of this class must be reached by two hooks, one of them overridden in its base
    // class.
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

// Clears the journal, runs one frame and returns a copy, so the result holds that frame's entries
// alone.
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
    // Fills the kept state before the first write; without this frame the steps below would not
    // test an update.
    ASSERT_EQ(frameJournal(world, journal), runs);

    struct Step {
        const char* what;
        std::function<void()> write;
        bool active;
    };
    // Each step starts from the state the last one left, so their order matters. The parent stays
    // inactive from the third step on, which is why moving the child to the grandparent makes it
    // active again.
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
        // Asked before a frame has run: the answer must be right straight after the write. The
        // frame below then shows that the hook list agrees.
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
    // Stages come first and addition order second: b was added after a, yet b.frame comes before
    // a.after, because the frame stage ends before the after-frame stage begins.
    const std::vector<std::string> expected{"physics", "a.frame", "b.frame", "a.after"};
    for (int frame = 0; frame < 3; ++frame) {
        journal.clear();
        world.frame(kStep);
        EXPECT_EQ(journal, expected) << "frame " << frame;
    }
    // One added after the lists were pruned goes to the end of its hooks.
    object.addComponent<FrameAndAfterNote>(journal, "c");
    // The first frame of a new component is left out of the comparison; the journal is cleared
    // before the frame that counts.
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
    // The last column of the matrix is the position. Forward is the z axis with w = 0, so the
    // translation does not enter, and normalizing takes the scale out.
    return {glm::vec3(m[3]), glm::normalize(glm::vec3(m * glm::vec4(0, 0, 1, 0)))};
}

} // namespace

// Each step writes one placement in the chain and compares the child's cached position and forward
// with those from the matrices. The steps build on one another, so a failure in one can depend on
// the placements set before it.
TEST(HierarchyCache, EveryPlacementWriteReachesTheCachedPlacementsBelowIt) {
    World world;
    SceneObject& grand = world.createObject("grand");
    SceneObject& parent = world.createObject("parent", &grand);
    SceneObject& child = world.createObject("child", &parent);
    SceneObject& other = world.createObject("other");
    other.setPosition({0, 5, 0});
    other.setEulerAngles({0, 0, 90});
    // Off its parent's origin, so turning or scaling a parent moves the child's position as well
    // as its axes.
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
             // Nothing reads the child between the two writes, so the second one meets a cache
             // that is already stale and must still leave it to be worked out anew.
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
        // The version must change for a write to an ancestor as well as to the child itself, and
        // even for the move back under the parent, which keeps the world placement.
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
    // The child is a root by now, so its world and local positions are the same and what is read
    // is written back unchanged. Under a parent, the conversion could round to a slightly
    // different value and count as a move.
    child.setPosition(child.position());
    child.setLocalRotation(child.localRotation());
    child.setActive(false);
    child.setActive(true);
    EXPECT_EQ(child.placementVersion(), settled);
}

namespace {

// The three types give overlapping lists: a Derived must be listed under Base and Derived, an
// Other under neither.
class Base : public Component {};
class Derived : public Base {};
class Other : public Component {};
// Not a component: a Marked's Marker part sits away from its Component part.
struct Marker {
    virtual ~Marker() = default;
};
// Casting to Marker gives an address other than the Component's, so a list of markers has to hold
// pointers that were properly converted.
class Marked : public Component, public Marker {};

// Runs the test's code from inside the frame walk, once.
class InFrame : public Component {
public:
    std::function<void()> run;
    void onFrame() override {
        if (!run) return;
        // The function is taken out and the member cleared before the call, so the code runs once
        // and the test can tell from the empty member that it ran. A moved-from std::function has
        // no guaranteed state, hence the explicit reset.
        auto now = std::move(run);
        run = nullptr;
        now();
    }
};

// activeComponents<T>() as a walk of the whole scene finds them.
template <class T>
std::vector<T*> scan(const World& world) {
    // Works from the scene alone, object by object and then in component order, which is the order
    // the kept lists have to match. Destroyed and inactive objects are passed over, as are
    // components that are switched off.
    std::vector<T*> found;
    for (const auto& object : world.objects()) {
        if (object->isDestroyed() || !object->activeInHierarchy()) continue;
        for (const auto& c : object->components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->isActiveAndEnabled()) found.push_back(t);
    }
    return found;
}

// Every T the scene still holds, destroyed this frame or not: what the world keeps listed.
template <class T>
std::size_t held(const World& world) {
    // Applies no test for active, enabled or destroyed, so the count can be higher than what scan
    // finds.
    std::size_t count = 0;
    for (const auto& object : world.objects())
        for (const auto& c : object->components())
            count += dynamic_cast<T*>(c.get()) != nullptr;
    return count;
}

template <class T>
std::vector<std::string> labels(const std::vector<T*>& found) {
    // Turns pointers into names such as a#0, the object and the component's place on it, so a
    // failed comparison can be read.
    std::vector<std::string> out;
    for (T* t : found) {
        // T may be Marker, which is no Component, so the cast has to go across through the
        // complete object.
        const Component* c = dynamic_cast<const Component*>(t);
        const auto& siblings = c->sceneObject().components();
        std::size_t index = 0;
        // Ends because a component is in the list of its own object; one that was not would send
        // the index past the end.
        while (siblings[index].get() != c)
            ++index;
        out.push_back(c->sceneObject().name() + "#" + std::to_string(index));
    }
    return out;
}

template <class T>
void expectListMatchesScan(const World& world, const std::string& when, const char* type) {
    // Asks the world before scanning, so a list that does not exist yet is built here. The labels
    // are compared first for a readable message, then the pointers for identity, then the number
    // of entries kept, which includes inactive and destroyed ones.
    const std::vector<T*> listed = world.activeComponents<T>();
    const std::vector<T*> scanned = scan<T>(world);
    EXPECT_EQ(labels(listed), labels(scanned)) << type << ", " << when;
    EXPECT_EQ(listed, scanned) << type << " pointers, " << when;
    EXPECT_EQ(world.listedCount<T>(), held<T>(world)) << type << " listed, " << when;
}

} // namespace

// Builds the typed lists early, then changes the scene between frames and inside them, and
// compares each list with a full scan after each change. The steps share the objects and build on
// one another, so they must run in the order given.
TEST(HierarchyCache, TypedListsKeepSceneOrderThroughAdditionsDestructionsAndWalks) {
    World world;
    SceneObject& a = world.createObject("a");
    a.addComponent<Base>();
    SceneObject& b = world.createObject("b");
    b.addComponent<Derived>();
    b.addComponent<Marked>();
    b.setActive(false);       // listed, though not set up
    bool markerAsked = false; // first asked for from inside a frame, so its list is built mid-walk
    auto check = [&](const std::string& when) {
        expectListMatchesScan<Base>(world, when, "Base");
        expectListMatchesScan<Derived>(world, when, "Derived");
        expectListMatchesScan<Other>(world, when, "Other");
        expectListMatchesScan<Component>(world, when, "Component");
        // Just asking would build the Marker list, so it is left alone until the first step that
        // runs inside a frame has set the flag.
        if (markerAsked) expectListMatchesScan<Marker>(world, when, "Marker");
    };
    check("built");
    b.setActive(true);
    check("activated after the lists were built");
    SceneObject& c = world.createObject("c");
    c.addComponent<Other>();
    Base& cBase = c.addComponent<Base>();
    c.addComponent<Marked>().setEnabled(false); // stays off, yet listed
    auto& inFrame = world.createObject("runner").addComponent<InFrame>();
    world.frame(0.0f); // the runner starts

    struct Step {
        const char* what;
        bool duringFrame;
        std::function<void()> change;
    };
    // Taken before the steps add more to a. The object keeps its component alive until the sixth
    // step destroys it.
    Component* aFirst = a.components().front().get();
    // Set by the step that creates e and used by the last step to destroy it.
    SceneObject* e = nullptr;
    const Step steps[] = {
        {"added to an earlier object", false, [&] { a.addComponent<Derived>(), a.addComponent<Marked>(); }},
        {"one disabled", false, [&] { cBase.setEnabled(false); }},
        {"object deactivated", false, [&] { b.setActive(false); }},
        {"added to an inactive object, so not set up", false, [&] { b.addComponent<Base>(); }},
        {"object reactivated, one enabled again", false, [&] { b.setActive(true), cBase.setEnabled(true); }},
        {"a component destroyed, its object kept", true, [&] { world.destroy(*aFirst); }},
        {"an object destroyed", true, [&] { b.destroy(); }},
        {"an object created, and one added to an earlier object", true,
         [&] {
             // The object f is made a child of e so that the last step can destroy both through
             // the parent.
             e = &world.createObject("e");
             e->addComponent<Marked>();
             e->addComponent<Base>();
             world.createObject("f", e).addComponent<Derived>();
             // Placed on the first object, so its entry belongs ahead of those of later objects;
             // adding it at the end of the list would break scene order.
             a.addComponent<Base>();
         }},
        {"added while walking the list", true,
         [&] {
             // A Derived is also a Base, so the loop adds to the very kind it is walking. The walk
             // must keep to the components present when it began, or it would go on meeting its
             // own additions.
             for (Base* base : world.activeComponents<Base>())
                 base->sceneObject().addComponent<Derived>();
         }},
        {"a parent destroyed with its child, and one destroyed and one added on a kept object", true,
         [&] {
             e->destroy();
             // The front component of c is its first Other. Until the frame ends, both it and its
             // replacement are held, so two are listed but one is active.
             world.destroy(*c.components().front());
             c.addComponent<Other>();
         }},
    };
    for (const Step& step : steps) {
        if (step.duringFrame) {
            // The lambda refers to the loop's step, which is sound because the frame below runs it
            // before the loop moves on.
            inFrame.run = [&] {
                step.change();
                markerAsked = true;
                // Within the frame the destroyed components are still held, so the count is
                // checked with them in it; the check after the frame sees them gone.
                check(std::string(step.what) + ", within the frame");
            };
            world.frame(0.0f);
            // If the runner had not been called, the check inside the frame would have been
            // skipped without a failure.
            EXPECT_FALSE(inFrame.run) << step.what << ": the frame did not run the change";
        } else {
            step.change();
            check(step.what);
            // Changes made outside a frame get one as well, so the lists are compared again after
            // the world has done its own work on them.
            world.frame(0.0f);
        }
        check(std::string(step.what) + ", after the frame");
    }
    // The walk added one Derived for each active Base: two on a, one on c, one on e and one on f.
    // Those on e and f went with them and b's went with b, which leaves three on a and one on c.
    EXPECT_EQ(world.listedCount<Derived>(), 4u) << "a's first, and those added on a (twice) and c while walking";
}
