#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace engine {
class SceneObject;
class TextLabel;
} // namespace engine

namespace game {

// A match of kick pairs: the first side kicks from a new random spot, then the second from the
// very same spot, and every second pair is a free kick with a wall. A goal counts for the side
// that kicked it. Each new kick waits `kWait` seconds of game time after the last verdict and is
// prepared through the scene's one turn reset. What a side is (the player, the computer, a second
// player), who keeps goal, and when the match is over belong to the match that builds on this.
// Once the result is shown nothing kicks, by swipe or by the computer, until a restart.
class PairMatch : public engine::Component {
public:
    static constexpr float kWait = 2.0f;
    // At the player's pacing a goal by the match's last kick keeps its banner up this long, in
    // seconds of real time, before the result panel covers the view.
    static constexpr double kGoalBannerHold = 1.5;

    int maxTurn = 5; // pairs in a match
    int _count = 0;  // kicks taken; even: the first side kicks next

    // The result panel, hidden during play, and its line of both sides' goals.
    engine::Handle<engine::SceneObject> panelResult;
    engine::Handle<engine::TextLabel> textResultScore;

    void onStart() override;
    void onDestroyed() override;
    void onFrame() override;

    // The pair under way, from 0.
    int pair() const { return _count / 2; }
    bool secondKicks() const { return _count % 2 == 1; }
    bool wallPair() const { return pair() % 2 == 1; }
    // The result panel is up, the view settled on the goal.
    bool resultShown() const { return _resultShown; }

protected:
    // A new match: no kicks, no goals, nothing pending, the first kick at once.
    void restartMatch();
    // The match's end, or the next kick: the pair shown, the turn reset, the kicker's set-up.
    void nextTurn();
    // The turn reset with the ball on a new random spot for the first kick of a pair, on the
    // spot of the first kick for the second, and the wall up on every second pair.
    void resetTurn();
    // Counts a verdict and schedules the next turn; once the result is shown, neither.
    void kickFinished(bool isGoal);
    // The result panel, its score line showing both sides' goals, over a settled view of the
    // goal: at once, or at the player's pacing once a goal by the last kick has had its banner up
    // for `kGoalBannerHold`.
    void showResult(int firstSideGoals, int secondSideGoals);

    // Over once `maxTurn` pairs are played; a match may ask for more.
    virtual bool matchOver() const { return pair() >= maxTurn; }
    virtual void clearScores() = 0;
    virtual void scoreGoal(bool secondSide) = 0;
    virtual void showPair(int number) = 0;
    virtual void beginKick(bool secondSide) = 0;
    virtual void finishMatch() = 0;

private:
    void revealResult();
    // The main view, still and away from the last kick, on the whole goal.
    void settleView();

    bool _finished = false;    // the result is decided: no kick until a restart
    bool _resultShown = false; // and its panel is up
    // Real time of the last counted verdict when it was a goal, else below zero.
    double _lastGoalAt = -1.0;
    // Real time the result panel is held for, else below zero.
    double _resultDueAt = -1.0;
};

} // namespace game
