#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/WorldService.hpp"

#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace engine {
class World;
}

namespace game {

// What a new turn resets, in order: the ball first (on a given spot, or a random one), then every
// other component the scene builder listed. The kick's start, turn controllers, tools and tests
// all run this one list, so the order lives in one place. Steps of destroyed components are
// skipped.
class TurnReset : public engine::WorldService {
public:
    using BallStep = std::function<void(std::optional<glm::vec2> spot)>;

    explicit TurnReset(engine::World&) {}

    void setBall(engine::Component& owner, BallStep step) { ball_ = {&owner, std::move(step)}; }
    // Adds `Method` of `component` as the next step.
    template <auto Method, class T>
    void add(T& component) {
        steps_.push_back({&component, [&component] { (component.*Method)(); }});
    }
    // Adds `step` on behalf of `owner`, for a step that needs more than the owner itself.
    void add(engine::Component& owner, std::function<void()> step) { steps_.push_back({&owner, std::move(step)}); }
    void clear() {
        ball_ = {};
        steps_.clear();
    }

    // `spot`: the ball's (x, z); none for a random spot.
    void run(std::optional<glm::vec2> spot = std::nullopt) const;

private:
    template <class F>
    struct Step {
        engine::Handle<engine::Component> owner;
        F run;
    };
    Step<BallStep> ball_;
    std::vector<Step<std::function<void()>>> steps_;
};

} // namespace game
