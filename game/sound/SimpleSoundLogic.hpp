#pragma once

#include "engine/core/Component.hpp"
#include "game/shared/Area.hpp"

namespace game {

// Turns the kick's moments into effects: the kick, the keeper's touch, and the verdict (a goal's
// signal, plainer for the middle of the goal, then the cheer; a groan for anything else).
class SimpleSoundLogic : public engine::Component {
public:
    void onStart() override;
    void onDestroyed() override;

    void OnShoot();
    void OnBallHitGK();
    void OnBallHitPole();
    void OnGoal(bool isGoal, Area area);
};

} // namespace game
