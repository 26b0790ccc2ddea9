#include "game/campaign/KickCounter.hpp"

#include "engine/core/Log.hpp"
#include "engine/ui/TextLabel.hpp"
#include "game/campaign/LevelEnd.hpp"
#include "game/campaign/SoccerGameplay.hpp"

#include <limits>
#include <string>

namespace game {

void KickCounter::onStart() {
    // Without the screen controller there is no level to reach.
    kickTarget = SoccerGameplay::instance ? SoccerGameplay::instance->kickLimit() : std::numeric_limits<int>::max();
    showCount();
    engine::Log::info(std::to_string(kickTarget));
}

void KickCounter::onTriggerEnter(engine::Collider& other) {
    if (!LevelEnd::counts(other, ended_)) return;
    ++currentkicks;
    showCount();
    if (currentkicks >= kickTarget) FailGame();
}

void KickCounter::FailGame() {
    ended_ = true;
    LevelEnd::end(world(), false);
}

void KickCounter::showCount() const {
    const SoccerGameplay* gameplay = SoccerGameplay::instance.get();
    if (gameplay && gameplay->kickDoneText) gameplay->kickDoneText->setText(std::to_string(currentkicks));
}

} // namespace game
