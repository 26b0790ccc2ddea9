#pragma once

#include "engine/core/Component.hpp"
#include "game/shared/Area.hpp"

namespace game {

// On the kick trigger volume, which every kick passes once: counts the kicks and shows them in
// the screen controller's kicks-done label. The scene's kick limit is the number of kicks the
// player has: the level fails once the last of them has been judged without the goal target
// reached. At the classic pacing the level fails instead as the count reaches the limit, before
// that kick can score.
class KickCounter : public engine::Component {
public:
    void onStart() override;
    void onDestroyed() override;
    void onTriggerEnter(engine::Collider& other) override;
    void FailGame();

    int kicks() const { return currentkicks; }

    void OnShootFinished(bool isGoal, Area area);
    void OnNewTurn();

private:
    void showCount() const;
    // Fails the level unless its goals have won it (or are winning it).
    void failUnlessWon();

    int kickTarget = 0;
    int currentkicks = 0;
    bool ended_ = false;
    // The last allowed kick is in play and has not been judged.
    bool lastKickInPlay_ = false;
    // The last kick was judged a goal that the goal volume has not counted yet: the ball is over
    // the line, on its way into the net, and may still win the level.
    bool awaitingGoal_ = false;
    // The goals the level still asked for as the last allowed kick was taken.
    int goalsToWinBeforeLastKick_ = 0;
};

} // namespace game
