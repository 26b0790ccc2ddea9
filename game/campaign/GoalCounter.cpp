/*
 * Entries that LevelEnd::counts accepts raise the goal count, which is shown at once and compared
 * with the target read at start; reaching it hands the win to LevelEnd.
 */
#include "game/campaign/GoalCounter.hpp"

#include "engine/core/Log.hpp"
#include "engine/ui/TextLabel.hpp"
#include "game/campaign/LevelEnd.hpp"
#include "game/campaign/SoccerGameplay.hpp"

#include <limits>
#include <string>

namespace game {

void GoalCounter::onStart() {
    // Without the screen controller there is no level to reach.
    goalTarget = SoccerGameplay::instance ? SoccerGameplay::instance->goalTarget() : std::numeric_limits<int>::max();
    if (goalText) goalText->setText(std::to_string(currentGoals));
    engine::Log::info(std::to_string(goalTarget));
}

void GoalCounter::onTriggerEnter(engine::Collider& other) {
    if (!LevelEnd::counts(other, ended_)) return;
    ++currentGoals;
    if (goalText) goalText->setText(std::to_string(currentGoals));
    if (currentGoals >= goalTarget) CompleteGame();
}

void GoalCounter::CompleteGame() {
    // Set before the level ends, so later entries are refused even in a scene without a screen
    // controller.
    ended_ = true;
    LevelEnd::end(world(), true);
}

} // namespace game
