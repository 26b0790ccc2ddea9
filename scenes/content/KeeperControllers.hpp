#pragma once

#include "game/keeper/KeeperDive.hpp"

#include <memory>

namespace engine {
class AnimatorController;
}

namespace scenes {

// The animation controllers of one keeper level, authored in code from its dive design.
//
// The keeper's: "idle", "move left" and "move right" (by the integer "move": -1 left, +1 right),
// "save" (a blend tree over "direction", "distance" and "height"), "save center" (by "height"),
// and "get up", which both saves pass through on their way back to "idle" and whose end calls
// onAnimEnd_Idle(). The clone's: "save" alone, the same tree of the same lengths, whose two points
// follow where the dive leaves the gloves.
struct KeeperControllers {
    using Controller = std::shared_ptr<const engine::AnimatorController>;

    Controller keeper;
    Controller clone;

    static KeeperControllers build(const game::KeeperDive& dive);
};

} // namespace scenes
