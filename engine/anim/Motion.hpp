#pragma once

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/BlendTree.hpp"

#include <memory>
#include <span>

namespace engine {

// What a state plays: one clip, or a blend tree of clips. Seen from the animator both are a list
// of clips with weights at a point of parameter space (a lone clip always weighs 1).
class Motion {
public:
    explicit Motion(std::shared_ptr<const AnimationClip> clip) : clip_(std::move(clip)) {}
    explicit Motion(std::shared_ptr<const BlendTree> tree) : tree_(std::move(tree)) {}

    const BlendTree* blendTree() const { return tree_.get(); }
    std::size_t clipCount() const { return tree_ ? tree_->childCount() : (clip_ ? 1 : 0); }
    // Null for a missing clip; a built controller holds none.
    const AnimationClip* clip(std::size_t index) const { return tree_ ? tree_->clip(index).get() : clip_.get(); }

    void weights(glm::vec3 point, std::span<float> out) const {
        if (tree_) {
            tree_->weights(point, out);
        } else {
            out[0] = 1.0f;
        }
    }
    // Seconds at speed 1.
    float length(glm::vec3 point) const { return tree_ ? tree_->length(point) : clip_->length(); }

private:
    std::shared_ptr<const AnimationClip> clip_;
    std::shared_ptr<const BlendTree> tree_;
};

} // namespace engine
