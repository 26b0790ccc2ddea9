#pragma once

#include "engine/anim/AnimationClip.hpp"

#include <glm/vec2.hpp>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Clips blended by one to three float parameters. Each child sits at a position in parameter
// space (a threshold in 1D); the weights come from gradient-band interpolation, which in 1D is
// plain linear interpolation between the two neighbouring thresholds and in 2D/3D gives each
// child full weight at its own position, falls to zero at its neighbours, is continuous, and
// never leaves every child at zero. Children play in sync: all at the state's normalized time.
class BlendTree {
public:
    // One to three parameter names (a controller refuses other counts).
    explicit BlendTree(std::vector<std::string> parameters);

    // Coordinates beyond the tree's dimension are ignored.
    void addChild(std::shared_ptr<const AnimationClip> clip, float threshold);
    void addChild(std::shared_ptr<const AnimationClip> clip, glm::vec2 position);
    void addChild(std::shared_ptr<const AnimationClip> clip, glm::vec3 position);

    const std::vector<std::string>& parameters() const { return parameters_; }
    std::size_t childCount() const { return children_.size(); }
    const std::shared_ptr<const AnimationClip>& clip(std::size_t child) const { return children_[child].clip; }

    // Normalised weights (summing to 1) at a point of parameter space; `out` holds childCount().
    void weights(glm::vec3 point, std::span<float> out) const;
    // The children's lengths weighted at that point, so the tree's length follows its parameters.
    float length(glm::vec3 point) const;

    // What both of the above are made of, for a caller that needs both at one point: each
    // child's influence (`out` holds childCount()) and, returned, their sum.
    float influences(glm::vec3 point, std::span<float> out) const;
    static void weightsFrom(std::span<const float> influences, float total, std::span<float> out);
    float lengthFrom(std::span<const float> influences, float total) const;

private:
    struct Child {
        std::shared_ptr<const AnimationClip> clip;
        glm::vec3 position;
    };
    // From one child to another at a different spot: the line between them and its squared length.
    struct Band {
        glm::vec3 toOther;
        float span;
    };

    glm::vec3 masked(glm::vec3 point) const;
    float influence(std::size_t child, glm::vec3 point) const;

    std::vector<std::string> parameters_;
    std::vector<Child> children_;
    // Child i's bands are bands_[bandStart_[i]] up to bandStart_[i + 1].
    std::vector<Band> bands_;
    std::vector<std::size_t> bandStart_{0};
};

} // namespace engine
