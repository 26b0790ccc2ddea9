#pragma once

#include "engine/core/Component.hpp"
#include "game/shared/Area.hpp"

namespace game {

// Closes the loop from one kick to the next: `resetAfter` seconds of game time after each
// verdict, and after each replay that ends with nothing after it, it asks the turn controller
// for a new turn. Any new turn prepared before then (a
// button, a tool) drops the pending one. The wait is a delayed call on this component, so a
// verdict creates nothing.
class AutoResetAfterShootFinish : public engine::Component {
public:
    float resetAfter = 1.5f;

    AutoResetAfterShootFinish();

    void onStart() override;
    void onDestroyed() override;

    // Whether the next turn puts the ball on a new random spot; true from the start.
    bool RandomNewPos() const { return _randomNewPos; }
    void RandomNewPos(bool value) { _randomNewPos = value; }

    void OnShootFinished(bool isGoal, Area area);
    void OnReplayFinished();
    void OnNewTurn();

private:
    void _nextTurn();

    bool _randomNewPos = true;
};

} // namespace game
