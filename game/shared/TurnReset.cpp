/*
 * Runs the ball's step, then the list, testing each owner's handle just before its step.
 */
#include "game/shared/TurnReset.hpp"

namespace game {

void TurnReset::run(std::optional<glm::vec2> spot) const {
    if (ball_.owner) ball_.run(spot);
    for (const auto& step : steps_)
        if (step.owner) step.run();
}

} // namespace game
