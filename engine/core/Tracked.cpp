/*
 * Ties a slot in a world's handle table to the object's lifetime.
 */
#include "engine/core/Tracked.hpp"

namespace engine {

Tracked::Tracked() : context_(WorldContext::current()) {
    if (context_) id_ = context_->track(*this);
}

Tracked::Tracked(WorldContext& context) : context_(&context), id_(context.track(*this)) {}

Tracked::~Tracked() {
    // Goes to the context kept at construction, since another world may be current by now.
    if (context_) context_->untrack(id_);
}

std::size_t Tracked::liveCount() {
    const WorldContext* context = WorldContext::current();
    return context ? context->trackedCount() : 0;
}

} // namespace engine
