#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace engine {
class TextLabel;
}

namespace game {

// On the goal's trigger volume: counts the ball's entries as goals and wins the level at the
// scene's goal target.
class GoalCounter : public engine::Component {
public:
    engine::Handle<engine::TextLabel> goalText;

    void onStart() override;
    void onTriggerEnter(engine::Collider& other) override;
    void CompleteGame();

    int goals() const { return currentGoals; }

private:
    int goalTarget = 0;
    int currentGoals = 0;
    bool ended_ = false;
};

} // namespace game
