#pragma once

#include "engine/core/Handle.hpp"
#include "game/flow/PairMatch.hpp"
#include "game/shared/Area.hpp"

#include <array>

namespace engine {
class TextLabel;
}

namespace game {

// Two players on one screen: in each pair Player 1 kicks by swipe while Player 2 keeps goal with
// the keeper's walking controls, then they swap and Player 2 kicks from the same spot. After
// `maxTurn` pairs a level score plays another pair, and the first pair that is not level
// decides. With no pairs to play the match is a draw at once.
class TwoPlayerMatch : public PairMatch {
public:
    engine::Handle<engine::TextLabel> textGoalsPlayer1;
    engine::Handle<engine::TextLabel> textGoalsPlayer2;
    engine::Handle<engine::TextLabel> textKicker; // "Player 1 kicks"
    engine::Handle<engine::TextLabel> textKeeper; // "Player 2 keeps"
    engine::Handle<engine::TextLabel> textCountTurn;
    engine::Handle<engine::TextLabel> textResult;

    void onStart() override;
    void onDestroyed() override;

    int goals(int player) const { return _goals[static_cast<std::size_t>(player - 1)]; }
    bool suddenDeath() const { return maxTurn > 0 && pair() >= maxTurn; }

    void OnClick_RestartGame() { restartMatch(); }
    void EventShootFinish(bool isGoal, Area area);

private:
    engine::Routine startUp();
    bool matchOver() const override;
    void clearScores() override;
    void scoreGoal(bool secondSide) override;
    void showPair(int number) override;
    void beginKick(bool secondSide) override;
    void finishMatch() override;
    void setGoals(int player, int value);
    // Who kicks and who keeps, shown while a kick is to come.
    void showTurn(bool shown);

    std::array<int, 2> _goals{};
};

} // namespace game
