#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"

#include <functional>
#include <unordered_map>
#include <vector>

namespace game {

// The one facility for delayed work: run a task some seconds of game time later unless its
// owner's tasks are cancelled first. Each task is a runner alone on a scene object "RunAfter".
class RunAfter : public engine::Component {
public:
    using Task = std::function<void()>;

    struct OwnerKey {
        std::size_t operator()(engine::TrackedId id) const { return (std::size_t{id.index} << 32) ^ id.generation; }
    };
    // Owner object -> its runners in scheduling order. Owners are keyed by identity (slot and
    // generation), so a new object never inherits a destroyed one's runners.
    using Table = std::unordered_map<engine::TrackedId, std::vector<engine::Handle<RunAfter>>, OwnerKey>;

    RunAfter();

    // The table of the current world (with none current, one of this thread's own that no
    // world's runner reaches), and of a given world.
    static Table& Hash();
    static Table& Hash(engine::World& world);

    static void runAfter(engine::SceneObject& owner, Task task, float time);
    static void removeTask(engine::SceneObject& owner, RunAfter* task);
    static void removeTasks(engine::SceneObject& owner);

    void runTask(engine::SceneObject& owner, Task task, float time);
    void _runTask();
    // Cancels this runner's pending call and destroys its object; safe to repeat.
    void cleanUp();

private:
    struct Owners;

    engine::Handle<engine::SceneObject> _owner;
    Task _task;
};

} // namespace game
