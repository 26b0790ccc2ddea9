/*
 * Records each watched object's pose on both sides of a physics step and blends the two for
 * drawing. beforePhysicsStep must run first: it advances the step counter and stamps the entries
 * that physicsStep then completes or drops. The drawing queries only read these entries, and fall
 * back to the object's current placement when no blend applies.
 */
#include "engine/render/InterpolatedPlacements.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

InterpolatedPlacements::Pose InterpolatedPlacements::Pose::of(const SceneObject& object) {
    return {object.position(), object.rotation(), object.lossyScale()};
}

void InterpolatedPlacements::watch(SceneObject& object) {
    Watched& w = watched_[&object];
    // Set anew each time, since an entry left under this address may belong to an earlier object.
    w.object = &object;
    w.before = Pose::of(object);
    w.step = step_;
}

void InterpolatedPlacements::beforePhysicsStep() {
    ++step_;
    // An object with both a renderer and a trail is watched twice, which just rewrites the same
    // entry before anything has moved.
    for (MeshRenderer* renderer : world_.activeComponents<MeshRenderer>())
        watch(renderer->sceneObject());
    for (TrailRenderer* trail : world_.activeComponents<TrailRenderer>())
        watch(trail->sceneObject());
}

void InterpolatedPlacements::physicsStep(float) {
    for (auto entry = watched_.begin(); entry != watched_.end();) {
        Watched& w = entry->second;
        // Not seen before this step, or gone (the pointer may name another object by now).
        if (w.step != step_ || w.object.get() != entry->first) {
            entry = watched_.erase(entry);
        } else {
            w.after = Pose::of(*w.object);
            ++entry;
        }
    }
}

float InterpolatedPlacements::shareOfStep() const {
    const Time& time = world_.time();
    const double ahead = time.time() - time.physicsTime();
    // With a step of 0.02 and the clock 0.005 past the last step, the share is 0.25. The clamp
    // keeps drawing from running beyond the recorded poses.
    return static_cast<float>(std::clamp(ahead / time.fixedDeltaTime(), 0.0, 1.0));
}

// Leaves drawn untouched when it returns false, so callers must check the result.
bool InterpolatedPlacements::interpolated(const SceneObject& object, Pose& drawn) const {
    const auto entry = watched_.find(&object);
    if (entry == watched_.end() || entry->second.object.get() != &object) return false;
    const Watched& w = entry->second;
    // The comparison is exact: any difference from the pose recorded after the step means
    // something else has moved the object since, and blending would hide that.
    if (w.before == w.after || !(Pose::of(object) == w.after)) return false;
    const float t = shareOfStep();
    drawn.position = glm::mix(w.before.position, w.after.position, t);
    drawn.rotation = glm::slerp(w.before.rotation, w.after.rotation, t);
    drawn.scale = glm::mix(w.before.scale, w.after.scale, t);
    return true;
}

glm::mat4 InterpolatedPlacements::localToWorld(const SceneObject& object) const {
    Pose drawn;
    if (!interpolated(object, drawn)) return object.localToWorld();
    return glm::scale(glm::translate(glm::mat4(1.0f), drawn.position) * glm::mat4_cast(drawn.rotation), drawn.scale);
}

glm::vec3 InterpolatedPlacements::position(const SceneObject& object) const {
    Pose drawn;
    return interpolated(object, drawn) ? drawn.position : object.position();
}

std::vector<glm::vec3> InterpolatedPlacements::trailPoints(const TrailRenderer& trail) const {
    std::vector<glm::vec3> points;
    points.reserve(trail.pointCount() + 1);
    auto add = [&points](glm::vec3 p) {
        if (points.empty() || points.back() != p) points.push_back(p);
    };
    Pose drawn;
    const bool behind = interpolated(trail.sceneObject(), drawn);
    // A sample taken since the last step shows where the step left the object, ahead of its
    // drawn place.
    const double lastStep = world_.time().physicsTime() - world_.time().fixedDeltaTime() * 1e-3;
    // The cut-off lies a thousandth of a step before the last step's time, so a sample stamped at
    // that time is left out despite rounding. When the object is not drawn behind, every sample
    // stays.
    for (std::size_t i = 0; i < trail.pointCount(); ++i)
        if (!behind || trail.point(i).time < lastStep) add(trail.point(i).position);
    if (behind) add(drawn.position);
    return points;
}

} // namespace engine
