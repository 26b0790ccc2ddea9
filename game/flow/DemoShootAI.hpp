#pragma once

#include "engine/core/Component.hpp"

namespace game {

// The controller of a scene where the computer takes every kick against the AI keeper:
// `shootAfter` seconds after each new turn the striker kicks, with its own side, curve level and
// difficulty as they stand then. A new turn drops a kick still pending from the last one.
class DemoShootAI : public engine::Component {
public:
    bool forceShootByAI = true; // the computer kicks from the start
    float shootAfter = 1.5f;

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
