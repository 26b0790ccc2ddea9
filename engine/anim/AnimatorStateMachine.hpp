#pragma once

#include "engine/anim/AnimatorController.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// The running side of a controller on layer 0: parameter values, the current state and its
// normalized time, and a crossfade into the next state. Knows nothing of bones; the animator
// samples what active() reports after each advance.
class AnimatorStateMachine {
public:
    // A state that shaped this frame: the normalized time it played over (the start counts for
    // events only on its first frame) and its share of the pose. A state left this frame stays
    // listed once with weight 0, so the events at the end of its last stretch still fire.
    struct ActivePlayback {
        int state;
        double from;
        double to;
        bool includesFrom;
        float weight;
    };
    static constexpr std::size_t kMaxActive = 2;

    // Values of parameters present in both controllers (same name and kind) are kept; the
    // others take the new defaults. Then back to the default state.
    void setController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // The default state at normalized time 0, no crossfade.
    void reset();
    // Jumps to a state at once (negative times start at 0); false when there is no such state.
    bool play(std::string_view state, float normalizedTime);

    // `step` in seconds, already multiplied by the animator's speed.
    void advance(float step);
    std::span<const ActivePlayback> active() const { return {active_.data(), activeCount_}; }

    // False when there is no parameter of that name and kind.
    bool setFloat(std::string_view name, float value);
    bool setInteger(std::string_view name, int value);
    std::optional<float> getFloat(std::string_view name) const;
    std::optional<int> getInteger(std::string_view name) const;
    // The point of parameter space that a state's blend tree is at now.
    glm::vec3 blendPoint(int state) const;

    // While crossfading, the current state is still the one being left.
    int currentState() const { return current_.state; }
    double currentNormalizedTime() const { return current_.normalized; }
    int nextState() const { return next_.state; }
    // Seconds of the state's motion at the current parameters, at speed 1.
    float motionLength(int state) const;
    // The normalised weights of the state's clips at the current parameters; `out` holds its
    // motion's clip count.
    void motionWeights(int state, std::span<float> out) const;

private:
    struct Playback {
        int state = -1;
        double normalized = 0.0;
        double from = 0.0;
        bool includesFrom = false;
        bool fresh = true; // not advanced yet: its first stretch includes its start

        static Playback starting(int state, double normalized) { return {state, normalized, normalized, false, true}; }
    };
    struct Value {
        float f;
        int i;
    };
    // A blend tree's influences at one point: a state's length (to advance it) and its weights
    // (to pose it) are both made of them, so a frame works them out once per state.
    struct Influences {
        int state = -1;
        std::array<uint32_t, 3> point{}; // bit patterns: the same bits give the same influences
        float total = 0.0f;
        std::vector<float> values;
    };

    const AnimatorController::State& state(int index) const {
        return controller_->states()[static_cast<std::size_t>(index)];
    }
    int parameterIndex(std::string_view name, AnimatorParameterType type) const;
    void advancePlayback(Playback& playback, float step) const;
    bool holds(const AnimatorController::Transition& transition) const;
    void takeFirstTransition();
    void start(const AnimatorController::Transition& transition);
    void push(const Playback& playback, float weight);
    const Influences& influencesOf(int state, const BlendTree& tree) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;
    Playback current_;
    Playback next_;
    Playback left_; // the state left during this frame
    bool leftThisFrame_ = false;
    float fadeElapsed_ = 0.0f;
    float fadeDuration_ = 0.0f;
    std::array<ActivePlayback, kMaxActive> active_{};
    std::size_t activeCount_ = 0;
    mutable std::array<Influences, kMaxActive + 1> influences_;
    mutable std::size_t nextInfluences_ = 0;
};

} // namespace engine
