#pragma once

#include "engine/tween/Tween.hpp"

#include <functional>

namespace engine {

// Hands an eased number between two values to a callback at every step.
class ValueTween final : public Tween {
public:
    ValueTween(TweenHandle handle, SceneObject* owner, float from, float to, float duration,
               std::function<void(float)> onUpdate, TweenOptions options);

private:
    void begin(SceneObject*) override {}
    void apply(SceneObject* owner, float eased) override;

    float from_;
    float to_;
    std::function<void(float)> onUpdate_;
};

} // namespace engine
