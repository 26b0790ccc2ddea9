#include "engine/tween/ValueTween.hpp"

#include <cmath>

namespace engine {

ValueTween::ValueTween(TweenHandle handle, SceneObject* owner, float from, float to, float duration,
                       std::function<void(float)> onUpdate, TweenOptions options)
    : Tween(handle, owner, duration, std::move(options)), from_(from), to_(to), onUpdate_(std::move(onUpdate)) {}

void ValueTween::apply(SceneObject*, float eased) {
    // std::lerp is exact at both ends, so the last value handed out is `to` itself.
    if (onUpdate_) onUpdate_(std::lerp(from_, to_, eased));
}

} // namespace engine
