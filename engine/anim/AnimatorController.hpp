#pragma once

#include "engine/anim/Motion.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Float, Integer };
// Greater and Less work on both kinds; Equals and NotEqual on integers only.
enum class AnimatorConditionMode { Greater, Less, Equals, NotEqual };

// A state machine asset for layer 0: parameters with defaults, states with their motion and
// speed, the default state and the transitions between states. Made by
// AnimatorControllerBuilder, which checks it and resolves every name to an index; immutable and
// shared between animators from then on.
class AnimatorController {
public:
    struct Parameter {
        std::string name;
        AnimatorParameterType type;
        float defaultFloat;
        int defaultInteger;
    };
    struct Condition {
        int parameter;
        AnimatorConditionMode mode;
        float threshold;
    };
    struct Transition {
        int to;
        std::vector<Condition> conditions;
        // Normalized time of the source state from which the transition may fire.
        std::optional<float> exitTime;
        float duration;           // crossfade, seconds
        bool canTransitionToSelf; // for transitions from any state
    };
    struct State {
        std::string name;
        Motion motion;
        float speed;
        // Float parameters that place a blend tree's point (x, y, z); -1 where unused.
        std::array<int, 3> blendParameters;
        // For each clip of the motion, the bone slot of each of its tracks (every track has one).
        std::vector<std::vector<int>> trackSlots;
        // For each clip, the key times every one of its tracks has (rotations and positions
        // alike), or none when they differ: then each track finds its own keys.
        std::vector<std::vector<float>> sharedKeyTimes;
        std::vector<Transition> transitions;
    };
    // A bone that some clip animates, by its path under the animated object.
    struct Bone {
        std::string path;
        bool animatesPosition;
    };

    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<State>& states() const { return states_; }
    // Checked before the current state's own transitions, each list in the order added.
    const std::vector<Transition>& anyStateTransitions() const { return anyStateTransitions_; }
    int defaultState() const { return defaultState_; }
    const std::vector<Bone>& bones() const { return bones_; }
    // The most clips any state blends.
    std::size_t maxClipsPerState() const { return maxClipsPerState_; }

    int findState(std::string_view name) const;
    int findParameter(std::string_view name) const;

private:
    friend class AnimatorControllerBuilder;
    AnimatorController() = default;

    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> anyStateTransitions_;
    std::vector<Bone> bones_;
    int defaultState_ = 0;
    std::size_t maxClipsPerState_ = 0;
};

} // namespace engine
