/*
 * Keeps the world's tweens in one list and plays them. Each starting method takes a fresh id,
 * builds a tween and appends it through add(), so the list stays sorted by id and find() can use a
 * binary search. Killing a tween only marks it retired, as does its own ending; dropRetired() then
 * erases the marked ones, or leaves them to the end of animate() while a walk is going on.
 */
#include "engine/tween/TweenService.hpp"

#include "engine/tween/PathTween.hpp"
#include "engine/tween/ValueTween.hpp"
#include "engine/tween/VectorTween.hpp"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
// Handles are unique across worlds, so a handle kept from another world never names a tween here.
uint64_t nextTweenId() {
    // Counting up from 1 leaves 0 for the unset handle and gives later tweens larger ids, the
    // order find() relies on.
    static std::atomic<uint64_t> last{0};
    return ++last;
}
} // namespace

TweenService::TweenService(World&) {}

void TweenService::animate(float step) {
    advancing_ = true;
    // Tweens started by callbacks during this walk are appended and wait for the next frame.
    const std::size_t count = tweens_.size();
    // By index, as a callback that starts a tween can reallocate the vector; nothing is erased
    // during the walk, so the first `count` places keep their tweens.
    for (std::size_t i = 0; i < count; ++i)
        tweens_[i]->advance(step);
    advancing_ = false;
    dropRetired();
}

TweenHandle TweenService::value(SceneObject* owner, float from, float to, float duration,
                                std::function<void(float)> onUpdate, TweenOptions options) {
    const TweenHandle handle(nextTweenId());
    return add(
        std::make_unique<ValueTween>(handle, owner, from, to, duration, std::move(onUpdate), std::move(options)));
}

TweenHandle TweenService::move(SceneObject& target, glm::vec3 to, float duration, TweenOptions options,
                               TweenSpace space) {
    const auto property =
        space == TweenSpace::World ? VectorTween::Property::Position : VectorTween::Property::LocalPosition;
    const TweenHandle handle(nextTweenId());
    return add(std::make_unique<VectorTween>(handle, target, property, to, duration, std::move(options)));
}

TweenHandle TweenService::scale(SceneObject& target, glm::vec3 to, float duration, TweenOptions options) {
    const TweenHandle handle(nextTweenId());
    return add(std::make_unique<VectorTween>(handle, target, VectorTween::Property::LocalScale, to, duration,
                                             std::move(options)));
}

TweenHandle TweenService::movePath(SceneObject& target, const std::vector<glm::vec3>& points, float duration,
                                   TweenOptions options, TweenSpace space) {
    return movePath(target, points, std::nullopt, duration, std::move(options), space);
}

TweenHandle TweenService::movePath(SceneObject& target, const std::vector<glm::vec3>& points, glm::quat toRotation,
                                   float duration, TweenOptions options, TweenSpace space) {
    // Wrapped in an optional to reach the private overload; a plain quat would match this one
    // again and recurse without end.
    return movePath(target, points, std::optional<glm::quat>(toRotation), duration, std::move(options), space);
}

TweenHandle TweenService::movePath(SceneObject& target, const std::vector<glm::vec3>& points,
                                   std::optional<glm::quat> toRotation, float duration, TweenOptions options,
                                   TweenSpace space) {
    const TweenHandle handle(nextTweenId());
    return add(std::make_unique<PathTween>(handle, target, CatmullRomPath(points), toRotation, space, duration,
                                           std::move(options)));
}

bool TweenService::isActive(TweenHandle handle) const {
    const Tween* tween = find(handle);
    // A retired tween can still be listed during a walk, and a tween notices a lost target only
    // when it advances, so both are checked here.
    return tween && !tween->retired() && !tween->targetLost();
}

void TweenService::kill(TweenHandle handle) {
    Tween* tween = find(handle);
    if (!tween) return;
    tween->kill();
    dropRetired();
}

void TweenService::killAll(const SceneObject& target) {
    for (auto& tween : tweens_)
        if (tween->belongsTo(target)) tween->kill();
    dropRetired();
}

void TweenService::restart(TweenHandle handle) {
    Tween* tween = find(handle);
    // Tween::restart() does not clear the retired mark. With removeOnComplete set, a tween is
    // already retired when its onComplete runs, so restarting it from there does nothing; a kept
    // one plays again.
    if (tween && !tween->retired()) tween->restart();
}

TweenHandle TweenService::add(std::unique_ptr<Tween> tween) {
    const TweenHandle handle = tween->handle();
    tweens_.push_back(std::move(tween));
    return handle;
}

Tween* TweenService::find(TweenHandle handle) const {
    if (!handle.isSet()) return nullptr;
    const auto at = std::lower_bound(tweens_.begin(), tweens_.end(), handle.id_,
                                     [](const std::unique_ptr<Tween>& t, uint64_t id) { return t->handle().id_ < id; });
    // The search gives the first id not below the one sought: among 2, 5 and 9, looking for 6
    // lands on 9, so the handle must still be compared.
    return at != tweens_.end() && (*at)->handle() == handle ? at->get() : nullptr;
}

void TweenService::dropRetired() {
    // A tween whose callback is running must outlive it, so the walk in animate() drops them after.
    if (advancing_) return;
    // The remaining tweens keep their order, so the list stays sorted for find().
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->retired(); });
}

} // namespace engine
