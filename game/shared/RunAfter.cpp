#include "game/shared/RunAfter.hpp"

#include "engine/core/World.hpp"
#include "engine/core/WorldService.hpp"

#include <algorithm>
#include <iterator>

namespace game {

RunAfter::RunAfter() {
    exposeMethod("_runTask", [this] { _runTask(); });
}

// Each world's owners and their runners.
struct RunAfter::Owners : engine::WorldService {
    explicit Owners(engine::World&) {}
    Table table;
};

RunAfter::Table& RunAfter::Hash() {
    if (engine::WorldContext* context = engine::WorldContext::current()) return Hash(context->world());
    thread_local Table none;
    return none;
}

RunAfter::Table& RunAfter::Hash(engine::World& world) {
    return world.service<Owners>().table;
}

void RunAfter::runAfter(engine::SceneObject& owner, Task task, float time) {
    Table& table = Hash(owner.world());
    // Runners destroyed with their scene never reach removeTask, and their owners are gone too:
    // drop those entries here, or every scene load would leave its owners' lists behind.
    for (auto it = table.begin(); it != table.end();) {
        std::erase_if(it->second, [](const engine::Handle<RunAfter>& runner) { return !runner; });
        it = it->second.empty() ? table.erase(it) : std::next(it);
    }
    auto& runner = owner.world().createObject("RunAfter").addComponent<RunAfter>();
    table[owner.trackedId()].push_back(&runner);
    runner.runTask(owner, std::move(task), time);
}

void RunAfter::removeTask(engine::SceneObject& owner, RunAfter* task) {
    Table& table = Hash(owner.world());
    auto it = table.find(owner.trackedId());
    if (it == table.end()) return;
    auto& runners = it->second;
    auto match = std::find(runners.begin(), runners.end(), engine::Handle<RunAfter>(task));
    if (match != runners.end()) runners.erase(match);
}

void RunAfter::removeTasks(engine::SceneObject& owner) {
    Table& table = Hash(owner.world());
    auto it = table.find(owner.trackedId());
    if (it == table.end()) return;
    // Clean-ups cannot reach this array, but take it first so the walk never sees it change.
    std::vector<engine::Handle<RunAfter>> runners;
    runners.swap(it->second);
    for (auto& runner : runners)
        if (RunAfter* r = runner.get()) r->cleanUp();
}

void RunAfter::runTask(engine::SceneObject& owner, Task task, float time) {
    _owner = &owner;
    _task = std::move(task);
    invoke("_runTask", time);
}

void RunAfter::_runTask() {
    // A task belongs to its owner: once the owner is gone the task would reach into it.
    if (_task && _owner) _task();
    if (engine::SceneObject* owner = _owner.get()) removeTask(*owner, this);
    cleanUp();
}

void RunAfter::cleanUp() {
    cancelInvoke();
    sceneObject().destroy();
}

} // namespace game
