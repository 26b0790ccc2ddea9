#include "engine/core/World.hpp"

#include "engine/core/Log.hpp"

#include <algorithm>

namespace engine {

World::World() : context_(*this) {
    context_.makeCurrent();
}

World::~World() {
    // The objects' last hooks, and the services going, still see this world's slots and moments.
    const WorldContext::Scope scope(context_);
    for (auto& object : objects_)
        object->destroy();
    destroyPending();
    for (auto& entry : routines_)
        if (entry.handle) entry.handle.destroy();
    routines_.clear();
    while (!services_.empty())
        services_.pop_back();
}

void World::addService(const void* key, std::unique_ptr<WorldService> service) {
    const int order = service->order();
    auto at = std::find_if(services_.begin(), services_.end(),
                           [order](const ServiceEntry& e) { return e.service->order() > order; });
    services_.insert(at, ServiceEntry{key, std::move(service)});
}

SceneObject& World::createObject(std::string name, SceneObject* parent) {
    objects_.push_back(std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name))));
    SceneObject& object = *objects_.back();
    object.sceneOrder_ = nextObjectOrder_++;
    if (parent) object.setParent(parent, false);
    return object;
}

std::size_t World::componentCount() const {
    return static_cast<std::size_t>(
        std::count_if(components_.begin(), components_.end(), [](const Component* c) { return c != nullptr; }));
}

SceneObject* World::find(std::string_view name) const {
    for (const auto& o : objects_)
        if (o && !o->destroyed_ && o->name_ == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

SceneObject* World::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o && !o->destroyed_ && o->tag_ == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

void World::registerComponent(Component& component) {
    component.sceneOrder_ = nextComponentOrder_++;
    components_.push_back(&component);
    listTyped(component);
    for (auto& list : hookComponents_)
        list.push_back(&component);
    if (setUpBatchDepth_ > 0) {
        pendingSetUp_.push_back(&component);
    } else if (component.object_->activeInHierarchy()) {
        setUpComponent(component);
    }
}

void World::setUpComponent(Component& component) {
    component.setUp_ = true;
    component.onSetUp();
    if (component.enabled_ && !component.destroyed_ && component.object_->activeInHierarchy()) component.onEnabled();
    pendingStart_.push_back(&component);
}

void World::beginSetUpBatch() {
    ++setUpBatchDepth_;
}

void World::endSetUpBatch() {
    if (setUpBatchDepth_ == 0 || --setUpBatchDepth_ > 0) return;
    const WorldContext::Scope scope(context_);
    // Set-ups may add components; those are set up at once, since the batch is closed.
    for (std::size_t i = 0; i < pendingSetUp_.size(); ++i) {
        Component* c = pendingSetUp_[i];
        if (c && !c->setUp_ && !c->destroyed_ && c->object_->activeInHierarchy()) setUpComponent(*c);
    }
    pendingSetUp_.clear();
}

// A service first used inside a hook is inserted by its order, possibly before the one running:
// the walk finds its place again, so that no service runs a hook twice in one walk.
template <class Hook>
void World::forEachService(Hook hook) {
    for (std::size_t i = 0; i < services_.size(); ++i) {
        WorldService* running = services_[i].service.get();
        hook(*running);
        while (services_[i].service.get() != running)
            ++i;
    }
}

// Component::isActiveAndEnabled, inline for the walks.
inline bool World::runs(const Component& c) {
    return c.started_ && c.enabled_ && c.setUp_ && !c.destroyed_ && !c.object_->destroyed_ &&
           c.object_->activeInHierarchy();
}

template <class Hook>
void World::forEachRunning(Hook hook) {
    // Components added during the walk have not started, so they are skipped this time.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && runs(*c)) hook(*c);
    }
}

// As forEachRunning, over the components that may override the hook: once the base version runs,
// the component is known not to, and is dropped from the list (its type never changes).
template <class Call>
void World::runHook(unsigned hook, Call call) {
    std::vector<Component*>& list = hookComponents_[hook];
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c || !runs(*c)) continue;
        call(*c);
        // Still listed means still alive: disposal clears the entry.
        if (list[i] == c && c->hookUnused(hook)) {
            list[i] = nullptr;
            componentsToCompact_ = true;
        }
    }
}

void World::startPending() {
    const std::size_t count = pendingStart_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = pendingStart_[i];
        if (!c || !c->isActiveAndEnabled()) continue;
        pendingStart_[i] = nullptr;
        c->started_ = true;
        c->onStart();
    }
    std::erase_if(pendingStart_, [](Component* c) { return c == nullptr || c->started_; });
}

void World::runPhysicsStep() {
    time_.inPhysicsStep_ = true;
    forEachService([](WorldService& s) { s.beforePhysicsStep(); });
    runHook(Component::kPhysicsStepHook, [](Component& c) { c.onPhysicsStep(); });
    forEachService([step = time_.fixedDeltaTime()](WorldService& s) { s.physicsStep(step); });
    time_.inPhysicsStep_ = false;
}

void World::frame(float realStep) {
    context_.makeCurrent();
    if (application_.paused_) {
        pausedFrame();
        return;
    }
    const int physicsSteps = time_.beginFrame(realStep);
    input_.sample();
    forEachService([](WorldService& s) { s.inputStep(); });
    startPending();
    for (int i = 0; i < physicsSteps; ++i)
        runPhysicsStep();
    runHook(Component::kFrameHook, [](Component& c) { c.onFrame(); });
    resumeRoutines(false);
    runDueInvokes();
    forEachService([step = time_.deltaTime()](WorldService& s) { s.animate(step); });
    runHook(Component::kAfterFrameHook, [](Component& c) { c.onAfterFrame(); });
    if (drawer_) drawer_->draw();
    resumeRoutines(true);
    forEachService([](WorldService& s) { s.endFrame(); });
    destroyPending();
    compactComponents();
}

// A paused game is frozen as a whole, like a phone game sent to the background: no clock moves
// (real time included, so a real-time span such as slow motion's resumes where it was rather than
// running out unseen), and nothing that follows a clock runs: physics, routines, delayed calls,
// animation, tweens, sound. Input waits for the resume. The app still draws the frozen frame.
void World::pausedFrame() {
    time_.holdFrame();
    if (drawer_) drawer_->draw();
}

// Routines.

void World::startRoutine(Component& owner, Routine routine) {
    Routine::Handle handle = routine.release();
    if (!handle) return;
    if (owner.destroyed_ || !owner.object_->activeInHierarchy()) {
        Log::error("A routine could not be started because " + owner.object_->name() + " is inactive.");
        handle.destroy();
        return;
    }
    handle.promise().world = this;
    routines_.push_back({&owner, handle});
    resumeRoutine(routines_.size() - 1);
}

void World::resumeRoutine(std::size_t index) {
    Routine::Handle handle = routines_[index].handle;
    handle.promise().running = true;
    handle.resume();
    handle.promise().running = false;
    // The vector may have grown during the resume; index still names this routine.
    RoutineEntry& entry = routines_[index];
    if (handle.done() || entry.owner == nullptr) {
        handle.destroy();
        entry.handle = {};
        entry.owner = nullptr;
    }
}

void World::resumeRoutines(bool endOfFrame) {
    const std::size_t count = routines_.size();
    const int frame = time_.frameCount();
    for (std::size_t i = 0; i < count; ++i) {
        if (!routines_[i].handle || !routines_[i].owner) continue;
        const RoutineWait& wait = routines_[i].handle.promise().wait;
        bool ready = false;
        switch (wait.kind) {
        case RoutineWait::Kind::EndOfFrame:
            ready = endOfFrame;
            break;
        case RoutineWait::Kind::NextFrame:
            ready = !endOfFrame && wait.suspendedFrame < frame;
            break;
        case RoutineWait::Kind::GameSeconds:
            ready = !endOfFrame && time_.time() >= wait.until;
            break;
        case RoutineWait::Kind::RealSeconds:
            ready = !endOfFrame && time_.realTime() >= wait.until;
            break;
        }
        if (ready) resumeRoutine(i);
    }
    std::erase_if(routines_, [](const RoutineEntry& e) { return !e.handle; });
}

void World::stopRoutines(const Component& owner) {
    for (auto& entry : routines_) {
        if (entry.owner != &owner || !entry.handle) continue;
        entry.owner = nullptr;
        // A routine cannot be destroyed while it runs (it may have started the one stopping it);
        // resumeRoutine finishes the job.
        if (!entry.handle.promise().running) {
            entry.handle.destroy();
            entry.handle = {};
        }
    }
}

// Delayed calls.

void World::scheduleInvoke(Component& owner, int method, float delay) {
    InvokeEntry entry{&owner, method, time_.time() + std::max(0.0f, delay), delay <= 0.0f ? time_.frameCount() + 1 : 0,
                      ++invokeSequence_};
    auto at = std::upper_bound(invokes_.begin(), invokes_.end(), entry, [](const InvokeEntry& a, const InvokeEntry& b) {
        return a.due < b.due || (a.due == b.due && a.sequence < b.sequence);
    });
    invokes_.insert(at, entry);
}

void World::runDueInvokes() {
    for (;;) {
        auto due = std::find_if(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& e) {
            return e.due <= time_.time() && e.notBeforeFrame <= time_.frameCount();
        });
        if (due == invokes_.end() || due->due > time_.time()) return;
        const InvokeEntry entry = *due;
        invokes_.erase(due);
        entry.owner->methods_[static_cast<std::size_t>(entry.method)].call();
    }
}

void World::cancelInvokes(const Component& owner, int method) {
    std::erase_if(invokes_,
                  [&](const InvokeEntry& e) { return e.owner == &owner && (method < 0 || e.method == method); });
}

bool World::hasInvoke(const Component& owner, int method) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const InvokeEntry& e) { return e.owner == &owner && e.method == method; });
}

// Destruction.

void World::destroy(Component& component) {
    if (component.destroyed_) return;
    component.destroyed_ = true;
    pendingComponentDestroy_.push_back(&component);
    hasPendingDestroy_ = true;
}

void World::destroyAllExceptKept() {
    const WorldContext::Scope scope(context_);
    for (auto& object : objects_)
        if (object && !object->keepAcrossLoads()) object->destroy();
    destroyPending();
}

void World::disposeComponent(Component& component) {
    stopRoutines(component);
    cancelInvokes(component, -1);
    for (auto* list : {&components_, &pendingStart_, &pendingSetUp_})
        std::replace(list->begin(), list->end(), &component, static_cast<Component*>(nullptr));
    for (auto& list : hookComponents_)
        std::replace(list.begin(), list.end(), &component, static_cast<Component*>(nullptr));
    unlistTyped(component);
    componentsToCompact_ = true;
}

namespace {
// The hooks a component gets on its way out, once, if it ever ran.
void retire(Component& c, bool wasActive, bool& retired) {
    if (retired) return;
    retired = true;
    if (!c.isSetUp()) return;
    if (wasActive && c.enabled()) c.onDisabled();
    c.onDestroyed();
}
} // namespace

void World::destroyPending() {
    // Hooks may destroy more; repeat until nothing is left waiting.
    while (hasPendingDestroy_) {
        hasPendingDestroy_ = false;

        // Components destroyed on their own; those on a doomed object go with it below.
        std::vector<Component*> components;
        components.swap(pendingComponentDestroy_);
        for (Component* c : components) {
            if (c->object_->destroyed_) continue;
            retire(*c, c->object_->activeInHierarchy(), c->retired_);
            disposeComponent(*c);
            std::erase_if(c->object_->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }

        std::vector<SceneObject*> doomed;
        for (auto& o : objects_)
            if (o && o->destroyed_) doomed.push_back(o.get());
        for (SceneObject* o : doomed) {
            const bool wasActive = o->activeInHierarchy();
            for (std::size_t i = 0; i < o->components_.size(); ++i) {
                Component& c = *o->components_[i];
                c.destroyed_ = true;
                retire(c, wasActive, c.retired_);
            }
        }
        // Hooks above may have flagged more objects; they are retired in the next round, so only
        // delete what was retired now.
        for (SceneObject* o : doomed) {
            for (auto& c : o->components_)
                disposeComponent(*c);
            std::erase_if(pendingComponentDestroy_, [o](Component* c) { return c->object_ == o; });
            if (o->parent_ && !o->parent_->destroyed_) std::erase(o->parent_->children_, o);
            for (SceneObject* child : o->children_) {
                child->parent_ = nullptr;
                child->placementChanged();
            }
            ++activationEpoch_;
        }
        std::erase_if(objects_, [&](const std::unique_ptr<SceneObject>& o) {
            return std::find(doomed.begin(), doomed.end(), o.get()) != doomed.end();
        });
    }
}

void World::compactComponents() {
    if (!componentsToCompact_) return;
    componentsToCompact_ = false;
    std::erase(components_, nullptr);
    for (auto& list : hookComponents_)
        std::erase(list, nullptr);
}

// Typed lists. Objects keep their creation order in objects_ and components their addition order
// on their object, so (object order, component order) sorts a list as a walk of the scene would.

const std::vector<World::TypedEntry>& World::typedList(const void* key, TypedCast cast) const {
    for (const TypedList& list : typedLists_)
        if (list.key == key) return list.entries;
    TypedList& list = typedLists_.emplace_back(TypedList{key, cast, {}});
    for (const auto& object : objects_)
        for (const auto& component : object->components_)
            if (void* typed = cast(*component))
                list.entries.push_back({object->sceneOrder_, component->sceneOrder_, component.get(), typed});
    return list.entries;
}

void World::listTyped(Component& component) {
    const uint64_t objectOrder = component.object_->sceneOrder_;
    const uint64_t componentOrder = component.sceneOrder_;
    for (TypedList& list : typedLists_) {
        void* typed = list.cast(component);
        if (!typed) continue;
        const TypedEntry entry{objectOrder, componentOrder, &component, typed};
        // Usually the newest object's: then it goes last.
        if (list.entries.empty() || list.entries.back().before(objectOrder, componentOrder)) {
            list.entries.push_back(entry);
            continue;
        }
        auto at = std::partition_point(list.entries.begin(), list.entries.end(),
                                       [&](const TypedEntry& e) { return e.before(objectOrder, componentOrder); });
        list.entries.insert(at, entry);
    }
}

void World::unlistTyped(const Component& component) {
    const uint64_t objectOrder = component.object_->sceneOrder_;
    const uint64_t componentOrder = component.sceneOrder_;
    for (TypedList& list : typedLists_) {
        auto at = std::partition_point(list.entries.begin(), list.entries.end(),
                                       [&](const TypedEntry& e) { return e.before(objectOrder, componentOrder); });
        if (at != list.entries.end() && at->component == &component) list.entries.erase(at);
    }
}

// Application.

void World::setPaused(bool paused) {
    if (paused == application_.paused_) return;
    const WorldContext::Scope scope(context_);
    application_.paused_ = paused;
    forEachRunning([paused](Component& c) { c.onPause(paused); });
}

void World::quit() {
    const WorldContext::Scope scope(context_);
    forEachRunning([](Component& c) { c.onQuit(); });
    application_.quit();
}

} // namespace engine
