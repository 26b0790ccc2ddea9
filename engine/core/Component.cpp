/*
 * Keeps a component's enabled flag and its list of methods callable by name, and forwards routines
 * and delayed calls to the world. The world is given a method's index in that list, not its name,
 * so entries must keep their positions while calls are scheduled.
 */
#include "engine/core/Component.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"

namespace engine {

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    // Stored before the hook runs, so a hook reading enabled() sees the new value, and setting
    // that value again inside it returns early.
    enabled_ = enabled;
    if (!setUp_ || destroyed_ || !object_->activeInHierarchy()) return;
    if (enabled) {
        onEnabled();
    } else {
        onDisabled();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && setUp_ && !destroyed_ && !object_->isDestroyed() && object_->activeInHierarchy();
}

void Component::startRoutine(Routine routine) {
    world_->startRoutine(*this, std::move(routine));
}

void Component::stopAllRoutines() {
    world_->stopRoutines(*this);
}

void Component::exposeMethod(std::string name, std::function<void()> method) {
    methods_.push_back({std::move(name), std::move(method)});
}

// The first match wins: a second method exposed under the same name can't be reached by name.
int Component::methodIndex(std::string_view name) const {
    for (std::size_t i = 0; i < methods_.size(); ++i)
        if (methods_[i].name == name) return static_cast<int>(i);
    return -1;
}

void Component::invoke(std::string_view method, float delay) {
    const int index = methodIndex(method);
    if (index < 0) {
        Log::error("Trying to invoke method " + std::string(method) + " on " + object_->name() +
                   ", which has no method of that name.");
        return;
    }
    world_->scheduleInvoke(*this, index, delay);
}

void Component::cancelInvoke() {
    world_->cancelInvokes(*this, -1);
}

void Component::cancelInvoke(std::string_view method) {
    const int index = methodIndex(method);
    // The overload without a name passes -1 for no particular method, so an unknown name must stop
    // here.
    if (index >= 0) world_->cancelInvokes(*this, index);
}

bool Component::isInvoking(std::string_view method) const {
    const int index = methodIndex(method);
    return index >= 0 && world_->hasInvoke(*this, index);
}

bool Component::callMethod(std::string_view method) {
    const int index = methodIndex(method);
    if (index < 0) return false;
    methods_[static_cast<std::size_t>(index)].call();
    return true;
}

} // namespace engine
