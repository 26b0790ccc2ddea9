#pragma once

#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Tracked.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;
class World;
class Collider;
struct Collision;

// Behaviour attached to a scene object. The world calls the hooks below in the order components
// were added; a game class overrides the ones it needs.
class Component : public Tracked {
public:
    Component() = default;
    ~Component() override = default;

    SceneObject& sceneObject() const { return *object_; }
    World& world() const { return *world_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool isSetUp() const { return setUp_; }
    bool isStarted() const { return started_; }
    bool isDestroyed() const { return destroyed_; }

    // Lifecycle hooks.
    virtual void onSetUp() {}
    virtual void onEnabled() {}
    virtual void onStart() {}
    // The world walks only the components that override these three; the base versions tell it
    // that one does not (see World::runHook), so an override never calls them.
    virtual void onPhysicsStep() { markHookUnused(kPhysicsStepHook); }
    virtual void onFrame() { markHookUnused(kFrameHook); }
    virtual void onAfterFrame() { markHookUnused(kAfterFrameHook); }
    virtual void onCollision(const Collision&) {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onRootMotion() {}
    virtual void onIkPass(int /*layer*/) {}
    virtual void onDisabled() {}
    virtual void onDestroyed() {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onQuit() {}

    // Routines run until their first wait at once, then resume on later frames; they end with the
    // component or when its object is deactivated.
    void startRoutine(Routine routine);
    void stopAllRoutines();

    // Calls a method exposed by name `delay` seconds of game time from now (0 or less: next frame).
    void invoke(std::string_view method, float delay);
    void cancelInvoke();
    void cancelInvoke(std::string_view method);
    bool isInvoking(std::string_view method) const;

    // Runs the exposed method now; false when this component exposes no such name.
    bool callMethod(std::string_view method);
    bool exposesMethod(std::string_view method) const { return methodIndex(method) >= 0; }

protected:
    // Makes a method callable by name (delayed calls, animation events, messages).
    void exposeMethod(std::string name, std::function<void()> method);

private:
    friend class SceneObject;
    friend class World;

    int methodIndex(std::string_view name) const;

    static constexpr unsigned kPhysicsStepHook = 0;
    static constexpr unsigned kFrameHook = 1;
    static constexpr unsigned kAfterFrameHook = 2;
    static constexpr unsigned kWalkedHooks = 3;
    void markHookUnused(unsigned hook) { unusedHooks_ |= 1u << hook; }
    bool hookUnused(unsigned hook) const { return (unusedHooks_ >> hook) & 1u; }

    struct NamedMethod {
        std::string name;
        std::function<void()> call;
    };

    SceneObject* object_ = nullptr;
    World* world_ = nullptr;
    std::vector<NamedMethod> methods_;
    bool enabled_ = true;
    bool setUp_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool retired_ = false; // its closing hooks have run
    unsigned unusedHooks_ = 0;
    uint64_t sceneOrder_ = 0; // its addition among the world's components
};

} // namespace engine
