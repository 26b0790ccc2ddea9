#pragma once

#include "engine/core/WorldService.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/tween/TweenOptions.hpp"

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class World;

// Runs the world's tweens on game time: advanced once per frame after the animation controllers,
// so a time scale of 0 holds them and slow motion slows them. Callbacks may start and kill
// tweens, their own included; a tween started during an advance plays from the next frame on.
class TweenService final : public WorldService {
public:
    explicit TweenService(World& world);

    // After the animation controllers in frame step 5.
    int order() const override { return 50; }
    void animate(float step) override;

    // Hands a number eased from `from` to `to` to `onUpdate` at every step. With an owner, the
    // tween belongs to that object: killAll(owner) kills it and destroying the owner ends it.
    TweenHandle value(SceneObject* owner, float from, float to, float duration, std::function<void(float)> onUpdate,
                      TweenOptions options = {});
    // From the object's position when the tween begins (after its delay) to `to`.
    TweenHandle move(SceneObject& target, glm::vec3 to, float duration, TweenOptions options = {},
                     TweenSpace space = TweenSpace::World);
    // Local scale, from its value when the tween begins to `to`.
    TweenHandle scale(SceneObject& target, glm::vec3 to, float duration, TweenOptions options = {});
    // Along a smooth path through every point, starting at the first; the ease applies to the
    // distance along the path. With `toRotation`, the object also turns from its rotation when
    // the tween begins to that one, in the same space as the points.
    TweenHandle movePath(SceneObject& target, const std::vector<glm::vec3>& points, float duration,
                         TweenOptions options = {}, TweenSpace space = TweenSpace::World);
    TweenHandle movePath(SceneObject& target, const std::vector<glm::vec3>& points, glm::quat toRotation,
                         float duration, TweenOptions options = {}, TweenSpace space = TweenSpace::World);

    // Running, waiting out its delay, or finished and kept (not removed on completion).
    bool isActive(TweenHandle handle) const;
    // Stops the tween where it is, without its completion. Stale or empty handles do nothing.
    void kill(TweenHandle handle);
    // Kills every tween on this object (and value tweens it owns).
    void killAll(const SceneObject& target);
    // Plays a kept or running tween again from its start, delay included.
    void restart(TweenHandle handle);
    // Tweens held: running, waiting, kept, or finished and not yet dropped.
    std::size_t size() const { return tweens_.size(); }

private:
    TweenHandle add(std::unique_ptr<Tween> tween);
    TweenHandle movePath(SceneObject& target, const std::vector<glm::vec3>& points, std::optional<glm::quat> toRotation,
                         float duration, TweenOptions options, TweenSpace space);
    Tween* find(TweenHandle handle) const;
    void dropRetired();

    std::vector<std::unique_ptr<Tween>> tweens_; // in start order, so sorted by handle
    bool advancing_ = false;
};

} // namespace engine
