/*
 * Plays the player against the computer on top of the pair match, which owns the kick count and
 * the timing. A routine starts the first match at the end of the first frame. Each verdict goes to
 * kickFinished, which calls back here to add a goal and, after its wait, to show the pair and
 * prepare the next kick. Finalize compares the two goal counts once the match is over.
 */
#include "game/flow/SimpleMatchLogic.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/ui/TextLabel.hpp"
#include "game/keeper/GoalKeeperHorizontalFly.hpp"
#include "game/keeper/GoalKeeperLevel.hpp"
#include "game/moments/GoalDetermineMoments.hpp"
#include "game/presentation/SwitchCamera.hpp"
#include "game/shared/RunAfter.hpp"
#include "game/striker/ShootAI.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

void SimpleMatchLogic::onStart() {
    _curveLevel = _curveLevels[0];
    _difficultyShootLevel = _difficultyShootLevels[0];
    // The override hides the base's start, which subscribes the settled view, so it has to be
    // called here.
    PairMatch::onStart();
    moments::GoalDetermine::EventFinishShoot.add<&SimpleMatchLogic::EventShootFinish>(this);
    startRoutine(startUp());
}

engine::Routine SimpleMatchLogic::startUp() {
    // After every component's own start-up: the keeper's hand-over to the AI and the turn
    // controller's starting level come first, so the match's level and first turn stand.
    co_await engine::endOfFrame();
    GoalKeeperLevel::share->setLevel(0);
    OnChange_ShootAILevel(0.0f);
    OnClick_RestartGame();
}

void SimpleMatchLogic::onDestroyed() {
    moments::GoalDetermine::EventFinishShoot.remove<&SimpleMatchLogic::EventShootFinish>(this);
    PairMatch::onDestroyed();
}

void SimpleMatchLogic::CountGoalMe(int value) {
    _countGoalMe = value;
    if (textCountGoalMe) textCountGoalMe->setText(std::to_string(value));
}

void SimpleMatchLogic::CountGoalAi(int value) {
    _countGoalAI = value;
    if (textCountGoalAI) textCountGoalAI->setText(std::to_string(value));
}

void SimpleMatchLogic::OnChange_ShootAILevel(float val) {
    // NaN would pass through the clamp and make the cast to int undefined, so it reads as 0.
    const float level = std::isnan(val) ? 0.0f : std::clamp(val, 0.0f, 1.0f);
    // Truncation makes the steps: 0.5 gives index 1 and level 0.4, 0.99 gives index 2, and only 1
    // reaches index 3, the last entry of both arrays.
    const int index = static_cast<int>(3.0f * level);
    if (textLevelShootAI) textLevelShootAI->setText(std::to_string(index));
    _curveLevel = _curveLevels[static_cast<std::size_t>(index)];
    _difficultyShootLevel = _difficultyShootLevels[static_cast<std::size_t>(index)];
}

void SimpleMatchLogic::EventShootFinish(bool isGoal, Area) {
    kickFinished(isGoal);
}

void SimpleMatchLogic::DoShootAI() {
    ShootAI::shareAI->shoot(Direction::Both, _curveLevel, _difficultyShootLevel);
}

void SimpleMatchLogic::Finalize() {
    std::string result = "You Won";
    if (_countGoalMe < _countGoalAI) {
        result = "You Lose";
    } else if (_countGoalMe == _countGoalAI) {
        result = "Duel";
    }
    if (textResult) textResult->setText(result);
    if (textResult) textResult->setEnabled(true);
    // Comes after the result text is set, because the panel may be revealed within this call.
    showResult(_countGoalMe, _countGoalAI);
}

void SimpleMatchLogic::clearScores() {
    CountGoalMe(0);
    CountGoalAi(0);
}

void SimpleMatchLogic::scoreGoal(bool secondSide) {
    // Goes through the setters so that the labels follow the counts.
    secondSide ? CountGoalAi(_countGoalAI + 1) : CountGoalMe(_countGoalMe + 1);
}

void SimpleMatchLogic::showPair(int number) {
    if (textCountTurn) textCountTurn->setText(std::to_string(number));
}

void SimpleMatchLogic::beginKick(bool secondSide) {
    // The computer kicks against the player in goal, seen from behind it; or the player kicks
    // against the AI keeper, whose control lets the swipe through.
    GoalKeeperHorizontalFly::share->IsAIControl(!secondSide);
    SwitchCamera::share->IsFront(!secondSide);
    if (!secondSide) return;
    // The levels are read when the task fires, so a slider moved during the wait still changes
    // this kick. A restart removes the task along with the others on this scene object.
    RunAfter::runAfter(
        sceneObject(),
        [self = engine::Handle<SimpleMatchLogic>(this)] {
            if (self) self->DoShootAI();
        },
        kWait);
}

} // namespace game
