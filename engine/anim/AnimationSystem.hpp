#pragma once

#include "engine/core/Handle.hpp"
#include "engine/core/WorldService.hpp"

#include <vector>

namespace engine {

class Animator;
class World;

// Advances every enabled animator on an active object once per frame (frame step 5), in the
// order the animators were set up, with the frame's game-time step: a stopped clock (time
// scale 0) moves nothing. Animators join when set up and drop out once destroyed.
class AnimationSystem : public WorldService {
public:
    explicit AnimationSystem(World& world);

    // Before tweens, which may follow animated bones.
    int order() const override { return 10; }
    void animate(float step) override;

    void add(Animator& animator);
    // Animators listed, destroyed ones not yet dropped included.
    std::size_t size() const { return animators_.size(); }

private:
    std::vector<Handle<Animator>> animators_;
};

} // namespace engine
