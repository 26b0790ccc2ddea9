#pragma once

#include "engine/core/Handle.hpp"
#include "game/flow/PairMatch.hpp"
#include "game/shared/Area.hpp"

#include <array>

namespace engine {
class TextLabel;
}

namespace game {

// The duel against the computer: in each pair the player kicks against the AI keeper, then keeps
// goal, seen from behind it, while the computer kicks from the same spot 2 s later. After
// `maxTurn` pairs the side with more goals wins.
class SimpleMatchLogic : public PairMatch {
public:
    float _curveLevel = 0.0f;
    float _difficultyShootLevel = 0.0f;
    std::array<float, 4> _curveLevels{0.0f, 0.4f, 0.8f, 1.0f};
    std::array<float, 4> _difficultyShootLevels{0.0f, 0.4f, 0.8f, 1.0f};

    engine::Handle<engine::TextLabel> textCountGoalMe;
    engine::Handle<engine::TextLabel> textCountGoalAI;
    engine::Handle<engine::TextLabel> textLevelShootAI;
    engine::Handle<engine::TextLabel> textCountTurn;
    engine::Handle<engine::TextLabel> textResult;

    void onStart() override;
    void onDestroyed() override;

    int CountGoalMe() const { return _countGoalMe; }
    void CountGoalMe(int value);
    int CountGoalAi() const { return _countGoalAI; }
    void CountGoalAi(int value);

    // The computer's strength from a slider in [0, 1]: four steps, the last at 1 alone.
    void OnChange_ShootAILevel(float val);
    void OnClick_RestartGame() { restartMatch(); }
    void EventShootFinish(bool isGoal, Area area);

    void NextTurn() { nextTurn(); }
    void Reset() { resetTurn(); }
    void DoShootAI();
    void Finalize();

private:
    engine::Routine startUp();
    void clearScores() override;
    void scoreGoal(bool secondSide) override;
    void showPair(int number) override;
    void beginKick(bool secondSide) override;
    void finishMatch() override { Finalize(); }

    int _countGoalMe = 0;
    int _countGoalAI = 0;
};

} // namespace game
