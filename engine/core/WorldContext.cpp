#include "engine/core/WorldContext.hpp"

#include <algorithm>
#include <mutex>

namespace engine {

namespace {

std::atomic<uint32_t> lastSerial{0};
std::atomic<uint32_t> lastKey{0};

// The live worlds and every thread's "current", so that a world going away is current nowhere
// after. Touched only when a world is made, destroyed or first made current on a thread.
struct Registry {
    std::mutex mutex;
    std::vector<WorldContext*> live;
    std::vector<std::atomic<WorldContext*>*> threads;
};

Registry& registry() {
    // Never destroyed: threads may still end after the process's statics are gone.
    static Registry* const r = new Registry;
    return *r;
}

// Lists this thread's "current" while the thread lives.
class ThreadEntry {
public:
    explicit ThreadEntry(std::atomic<WorldContext*>& current) : current_(&current) {
        Registry& r = registry();
        const std::lock_guard lock(r.mutex);
        r.threads.push_back(current_);
    }
    ~ThreadEntry() {
        Registry& r = registry();
        const std::lock_guard lock(r.mutex);
        std::erase(r.threads, current_);
    }
    ThreadEntry(const ThreadEntry&) = delete;
    ThreadEntry& operator=(const ThreadEntry&) = delete;

private:
    std::atomic<WorldContext*>* current_;
};

} // namespace

WorldContext::WorldContext(World& world) : world_(world), serial_(++lastSerial), previous_(current()) {
    Registry& r = registry();
    const std::lock_guard lock(r.mutex);
    r.live.push_back(this);
}

WorldContext::~WorldContext() {
    Registry& r = registry();
    const std::lock_guard lock(r.mutex);
    std::erase(r.live, this);
    for (WorldContext* other : r.live)
        if (other->previous_ == this) other->previous_ = previous_;
    // This thread goes back to the world current before this one was made; others to none.
    for (std::atomic<WorldContext*>* thread : r.threads) {
        WorldContext* expected = this;
        thread->compare_exchange_strong(expected, thread == &current_ ? previous_ : nullptr, std::memory_order_relaxed);
    }
    for (Scope* scope = innermost_; scope; scope = scope->outer_)
        if (scope->previous_ == this) scope->previous_ = previous_;
}

void WorldContext::setCurrent(WorldContext* context) {
    if (context) {
        thread_local ThreadEntry entry(current_);
    }
    current_.store(context, std::memory_order_relaxed);
}

void WorldContext::makeCurrent() {
    setCurrent(this);
}

WorldContext::Scope::Scope(WorldContext& context) : previous_(current()), outer_(innermost_) {
    innermost_ = this;
    setCurrent(&context);
}

WorldContext::Scope::~Scope() {
    innermost_ = outer_;
    setCurrent(previous_);
}

TrackedId WorldContext::track(Tracked& object) {
    if (handles_.empty()) handles_.emplace_back();
    uint32_t index;
    if (!freeHandles_.empty()) {
        index = freeHandles_.back();
        freeHandles_.pop_back();
    } else {
        index = static_cast<uint32_t>(handles_.size());
        handles_.emplace_back();
    }
    handles_[index].object = &object;
    return {index, handles_[index].generation, serial_};
}

void WorldContext::untrack(TrackedId id) {
    if (id.table != serial_ || id.index == 0 || id.index >= handles_.size()) return;
    HandleSlot& slot = handles_[id.index];
    if (slot.generation != id.generation) return;
    slot.object = nullptr;
    ++slot.generation;
    freeHandles_.push_back(id.index);
}

std::size_t WorldContext::trackedCount() const {
    return handles_.empty() ? 0 : handles_.size() - 1 - freeHandles_.size();
}

uint32_t WorldContext::newKey() {
    return ++lastKey;
}

void WorldContext::setSlot(uint32_t key, TrackedId id) {
    if (key >= slots_.size()) slots_.resize(key + 1);
    slots_[key] = id;
}

WorldContext::Moment& WorldContext::setMoment(uint32_t key, std::unique_ptr<Moment> moment) {
    if (key >= moments_.size()) moments_.resize(key + 1);
    moments_[key] = std::move(moment);
    return *moments_[key];
}

} // namespace engine
