#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/WorldSlot.hpp"

namespace game {

// The scene's turn controller: `Reset` brings every gameplay component back to a fresh turn
// through the scene's one turn reset, with the ball on a new random spot or where the last kick
// was taken from. It also owns the free-kick wall switch and the keeper's starting level.
class DemoShoot : public engine::Component {
public:
    inline static engine::WorldSlot<DemoShoot> share;

    bool _isWallKick = false;
    int initialGKLevel = 0; // applied once, at the end of the first frame

    void onSetUp() override;
    void onStart() override;
    void onDestroyed() override;

    void Reset(bool shouldRandomNewPos);
    void OnClick_NewTurnRandomPosition() { Reset(true); }
    void OnClick_NewTurnSamePosition() { Reset(false); }

    bool IsWallKick() const { return _isWallKick; }
    // Switches the wall now: up for where the ball stands, or down. Needs a wall in the scene.
    void IsWallKick(bool value);
    // The turn reset's wall step: the wall follows the switch, standing anew for the new spot. A
    // scene without a wall skips it.
    void resetWall();

    // A kick is in play from its launch, the player's or the computer's, to the next turn: the
    // ball may still roll, bounce off the net or be bent after its verdict.
    bool kickInPlay() const { return kickInPlay_ && !playStopped_; }
    // Play stops before the next turn (an ended level freezes the ball where it is): no kick is
    // in play until a new turn begins.
    void stopPlay() { playStopped_ = true; }
    // A level won and still being shown takes no new turn: the scene goes on through its panel.
    void holdTurns() { turnsHeld_ = true; }

private:
    engine::Routine startUp();
    void applyWall(bool value);
    void kicked() { kickInPlay_ = true; }
    void newTurn();

    bool kickInPlay_ = false;
    bool playStopped_ = false;
    bool turnsHeld_ = false;
};

} // namespace game
