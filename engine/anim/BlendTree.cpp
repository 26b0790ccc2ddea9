#include "engine/anim/BlendTree.hpp"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

namespace engine {

BlendTree::BlendTree(std::vector<std::string> parameters) : parameters_(std::move(parameters)) {}

void BlendTree::addChild(std::shared_ptr<const AnimationClip> clip, float threshold) {
    addChild(std::move(clip), glm::vec3(threshold, 0.0f, 0.0f));
}

void BlendTree::addChild(std::shared_ptr<const AnimationClip> clip, glm::vec2 position) {
    addChild(std::move(clip), glm::vec3(position, 0.0f));
}

void BlendTree::addChild(std::shared_ptr<const AnimationClip> clip, glm::vec3 position) {
    children_.push_back({std::move(clip), masked(position)});
    // The bands depend on the positions only: laid out once, not every frame.
    bands_.clear();
    bandStart_.assign(1, 0);
    for (std::size_t i = 0; i < children_.size(); ++i) {
        for (std::size_t j = 0; j < children_.size(); ++j) {
            const glm::vec3 toOther = children_[j].position - children_[i].position;
            const float span = glm::dot(toOther, toOther);
            if (j == i || span < 1e-12f) continue; // children at the same spot share its weight
            bands_.push_back({toOther, span});
        }
        bandStart_.push_back(bands_.size());
    }
}

glm::vec3 BlendTree::masked(glm::vec3 point) const {
    for (std::size_t axis = parameters_.size(); axis < 3; ++axis)
        point[static_cast<glm::length_t>(axis)] = 0.0f;
    return point;
}

// Gradient band: the smallest, over the other children j, of how far the point still is from
// reaching j along the line from this child to j (1 at this child, 0 at j).
float BlendTree::influence(std::size_t child, glm::vec3 point) const {
    const glm::vec3 offset = point - children_[child].position;
    float smallest = std::numeric_limits<float>::infinity();
    for (std::size_t b = bandStart_[child]; b < bandStart_[child + 1]; ++b)
        smallest = std::min(smallest, 1.0f - glm::dot(offset, bands_[b].toOther) / bands_[b].span);
    if (smallest == std::numeric_limits<float>::infinity()) return 1.0f;
    return std::max(0.0f, smallest);
}

float BlendTree::influences(glm::vec3 point, std::span<float> out) const {
    point = masked(point);
    float total = 0.0f;
    for (std::size_t i = 0; i < children_.size(); ++i)
        total += out[i] = influence(i, point);
    return total;
}

void BlendTree::weightsFrom(std::span<const float> influences, float total, std::span<float> out) {
    // The child nearest to any point keeps an influence of at least one half, so total > 0.
    for (std::size_t i = 0; i < influences.size(); ++i)
        out[i] = influences[i] / total;
}

float BlendTree::lengthFrom(std::span<const float> influences, float total) const {
    float weighted = 0.0f;
    for (std::size_t i = 0; i < children_.size(); ++i)
        weighted += influences[i] * children_[i].clip->length();
    return weighted / total;
}

void BlendTree::weights(glm::vec3 point, std::span<float> out) const {
    weightsFrom(out, influences(point, out), out);
}

float BlendTree::length(glm::vec3 point) const {
    point = masked(point);
    float total = 0.0f;
    float weighted = 0.0f;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        const float w = influence(i, point);
        total += w;
        weighted += w * children_[i].clip->length();
    }
    return weighted / total;
}

} // namespace engine
