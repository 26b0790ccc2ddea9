#pragma once

#include "engine/core/Application.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Screen.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/WorldContext.hpp"
#include "engine/core/WorldService.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Drawn between the after-frame step and the end of the frame (the desktop app).
class FrameDrawer {
public:
    virtual ~FrameDrawer() = default;
    virtual void draw() = 0;
};

// One running game: its objects, components, clocks, services and frame loop. Everything here
// runs headless and deterministically; the desktop app only feeds input and draws. A world is
// current on the thread that creates it (see WorldContext), and again whenever that thread runs
// one of its frames or builds a scene in it; its hooks always run with it current.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Its handle table, its classes' slots and its moments.
    WorldContext& context() { return context_; }
    // Current on this thread from now on, for a driver that switches between worlds.
    void makeCurrent() { context_.makeCurrent(); }

    Time& time() { return time_; }
    Input& input() { return input_; }
    Screen& screen() { return screen_; }
    Random& random() { return random_; }
    Application& application() { return application_; }
    Resources& resources() { return resources_; }

    // The service of type T, created on first use from (World&).
    template <class T>
    T& service() {
        const void* key = &serviceKey<T>;
        for (auto& entry : services_)
            if (entry.key == key) return static_cast<T&>(*entry.service);
        auto created = std::make_unique<T>(*this);
        T& ref = *created;
        addService(key, std::move(created));
        return ref;
    }

    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    // Live objects in creation order (including those waiting to be destroyed this frame).
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
    // The first active object with this name / tag.
    SceneObject* find(std::string_view name) const;
    SceneObject* findWithTag(std::string_view tag) const;
    // Every active, enabled component of type T in scene order (objects as created, each
    // object's components as added). Valid until the end of the frame.
    template <class T>
    std::vector<T*> activeComponents() const {
        std::vector<T*> found;
        for (const TypedEntry& entry : typedList(&typeKey<T>, &castTo<T>))
            if (entry.component->isActiveAndEnabled()) found.push_back(static_cast<T*>(entry.typed));
        return found;
    }
    template <class T>
    T* findComponent() const {
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c); t && !c->isDestroyed()) return t;
        return nullptr;
    }

    void destroy(SceneObject& object) { object.destroy(); }
    void destroy(Component& component);
    // Destroys every object not kept across loads, now, with its hooks.
    void destroyAllExceptKept();

    // While a batch is open, added components wait; closing it sets them all up in order, as a
    // scene load does, so that every set-up sees the whole scene.
    void beginSetUpBatch();
    void endSetUpBatch();

    // One frame in the order the components rely on; while paused, a frame that only draws.
    void frame(float realStep);
    void setDrawer(FrameDrawer* drawer) { drawer_ = drawer; }
    FrameDrawer* drawer() const { return drawer_; }

    // What the world holds, for checks that nothing piles up over a long run.
    std::size_t componentCount() const;
    // Components in the walk of one hook (0 physics step, 1 frame, 2 after frame).
    std::size_t hookListSize(unsigned hook) const { return hookComponents_.at(hook).size(); }
    // Components listed for activeComponents<T>(), active or not (built if not yet asked for).
    template <class T>
    std::size_t listedCount() const {
        return typedList(&typeKey<T>, &castTo<T>).size();
    }
    std::size_t routineCount() const { return routines_.size(); }
    std::size_t pendingInvokeCount() const { return invokes_.size(); }

    // Raised when an object's own active flag changes (panels shown and hidden).
    Event<SceneObject&, bool> activationChanged;

    // Application focus and quit, delivered to every component. Pausing freezes the game until it
    // is resumed: see frame().
    void setPaused(bool paused);
    void quit();

private:
    friend class Component;
    friend class SceneObject;
    friend struct WaitAwaitable;

    template <class T>
    static constexpr char serviceKey = 0;
    template <class T>
    static constexpr char typeKey = 0;

    // The component as a T (which need not derive from Component), or null.
    using TypedCast = void* (*)(Component&);
    template <class T>
    static void* castTo(Component& component) {
        return dynamic_cast<T*>(&component);
    }
    // One component that is a T, under its place in scene order: its object's creation, then
    // its own addition.
    struct TypedEntry {
        uint64_t objectOrder;
        uint64_t componentOrder;
        Component* component;
        void* typed; // the T*, as cast when listed
        bool before(uint64_t otherObject, uint64_t otherComponent) const {
            return objectOrder < otherObject || (objectOrder == otherObject && componentOrder < otherComponent);
        }
    };
    // Every live component that is a T, in scene order, active or not: built on the first
    // request for T, then kept up to date as components are added and disposed.
    struct TypedList {
        const void* key;
        TypedCast cast;
        std::vector<TypedEntry> entries;
    };

    struct ServiceEntry {
        const void* key;
        std::unique_ptr<WorldService> service;
    };
    struct RoutineEntry {
        Component* owner;
        Routine::Handle handle;
    };
    struct InvokeEntry {
        Component* owner;
        int method;
        double due;
        int notBeforeFrame;
        uint64_t sequence;
    };

    void addService(const void* key, std::unique_ptr<WorldService> service);
    void registerComponent(Component& component);
    void setUpComponent(Component& component);
    void startPending();
    // Started, enabled and on an active object: what the hook walks call.
    static bool runs(const Component& c);
    void pausedFrame();
    void runPhysicsStep();
    void resumeRoutines(bool endOfFrame);
    void runDueInvokes();
    void destroyPending();
    void resumeRoutine(std::size_t index);
    void disposeComponent(Component& component);
    void startRoutine(Component& owner, Routine routine);
    void stopRoutines(const Component& owner);
    void scheduleInvoke(Component& owner, int method, float delay);
    void cancelInvokes(const Component& owner, int method); // -1: all
    bool hasInvoke(const Component& owner, int method) const;
    void compactComponents();
    const std::vector<TypedEntry>& typedList(const void* key, TypedCast cast) const;
    void listTyped(Component& component);
    void unlistTyped(const Component& component);

    template <class Hook>
    void forEachRunning(Hook hook);
    template <class Call>
    void runHook(unsigned hook, Call call);
    template <class Hook>
    void forEachService(Hook hook);

    WorldContext context_; // before the objects and services: it outlives them
    Time time_;
    Input input_;
    Screen screen_;
    Random random_;
    Application application_;
    Resources resources_;
    std::vector<ServiceEntry> services_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Component*> components_;        // addition order; nullptr once removed
    mutable std::vector<TypedList> typedLists_; // few: one per type asked for
    uint64_t nextObjectOrder_ = 0;
    uint64_t nextComponentOrder_ = 0;
    // Per walked hook, the components in addition order, less those known not to override it.
    std::array<std::vector<Component*>, Component::kWalkedHooks> hookComponents_;
    std::vector<Component*> pendingSetUp_; // waiting for the open set-up batch
    std::vector<Component*> pendingStart_;
    std::vector<Component*> pendingComponentDestroy_;
    std::vector<RoutineEntry> routines_;
    std::vector<InvokeEntry> invokes_; // sorted by (due, sequence)
    uint64_t invokeSequence_ = 0;
    int setUpBatchDepth_ = 0;
    bool hasPendingDestroy_ = false;
    bool componentsToCompact_ = false;
    uint64_t activationEpoch_ = 1; // bumped by every activation or parent change
    FrameDrawer* drawer_ = nullptr;
};

} // namespace engine
