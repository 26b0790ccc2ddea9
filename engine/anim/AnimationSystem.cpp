#include "engine/anim/AnimationSystem.hpp"

#include "engine/anim/Animator.hpp"

#include <algorithm>

namespace engine {

AnimationSystem::AnimationSystem(World&) {}

void AnimationSystem::add(Animator& animator) {
    animators_.emplace_back(animator);
}

void AnimationSystem::animate(float step) {
    std::erase_if(animators_, [](const Handle<Animator>& a) { return !a; });
    // By index: an event receiver may set up new animators.
    for (std::size_t i = 0; i < animators_.size(); ++i)
        if (Animator* animator = animators_[i].get(); animator && animator->isActiveAndEnabled())
            animator->advance(step);
}

} // namespace engine
