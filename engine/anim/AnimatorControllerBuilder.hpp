#pragma once

#include "engine/anim/AnimatorController.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Collects a controller by names, then checks it and builds the shared, immutable asset:
//
//   AnimatorControllerBuilder b;
//   b.addInteger("move").addState("idle", idle).addState("move left", walkLeft);
//   b.addTransition("idle", {.to = "move left", .conditions = {{"move", AnimatorConditionMode::Equals, -1}},
//                            .duration = 0.1f});
//   auto controller = b.build();
class AnimatorControllerBuilder {
public:
    struct Condition {
        std::string parameter;
        AnimatorConditionMode mode;
        float threshold = 0.0f;
    };
    struct Transition {
        std::string to;
        std::vector<Condition> conditions{};
        std::optional<float> exitTime{};
        float duration = 0.0f;
        bool canTransitionToSelf = false;
    };

    AnimatorControllerBuilder& addFloat(std::string name, float defaultValue = 0.0f);
    AnimatorControllerBuilder& addInteger(std::string name, int defaultValue = 0);
    // The first state added is the default state unless setDefaultState names another.
    AnimatorControllerBuilder& addState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                        float speed = 1.0f);
    AnimatorControllerBuilder& addState(std::string name, std::shared_ptr<const BlendTree> tree, float speed = 1.0f);
    AnimatorControllerBuilder& setDefaultState(std::string name);
    AnimatorControllerBuilder& addTransition(std::string from, Transition transition);
    AnimatorControllerBuilder& addAnyStateTransition(Transition transition);

    // The controller, or null with every problem logged as an error when the parts do not hold
    // together (unknown names, duplicates, empty or zero-length motions, bad conditions).
    std::shared_ptr<const AnimatorController> build() const;

private:
    struct StateEntry {
        std::string name;
        Motion motion;
        float speed;
    };
    struct TransitionEntry {
        std::optional<std::string> from; // none: from any state
        Transition transition;
    };

    std::vector<AnimatorController::Parameter> parameters_;
    std::vector<StateEntry> states_;
    std::vector<TransitionEntry> transitions_;
    std::optional<std::string> defaultState_;
};

} // namespace engine
