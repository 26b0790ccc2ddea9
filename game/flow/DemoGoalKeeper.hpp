#pragma once

#include "engine/core/Component.hpp"

namespace game {

// The controller of a scene where the player keeps goal and the computer takes every kick:
// `shootAfter` seconds after each new turn the striker kicks. Every new turn schedules its own
// kick; none is dropped but one that falls due in a replay's turn.
class DemoGoalKeeper : public engine::Component {
public:
    float shootAfter = 1.5f;
    bool forceGKAtInit = true; // the player keeps from the start, seen from behind the goal

    // Subscribes here, before any start, so the ball's first reset already schedules a kick.
    void onSetUp() override;
    void onStart() override;
    void onDestroyed() override;

    bool AutoShoot() const { return _autoShoot; }
    void AutoShoot(bool value) { _autoShoot = value; }

    void OnNewTurn();

private:
    engine::Routine startUp();

    bool _autoShoot = false;
};

} // namespace game
