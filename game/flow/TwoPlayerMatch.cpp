#include "game/flow/TwoPlayerMatch.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/ui/TextLabel.hpp"
#include "game/keeper/GoalKeeperHorizontalFly.hpp"
#include "game/moments/GoalDetermineMoments.hpp"
#include "game/presentation/SwitchCamera.hpp"
#include "game/striker/ShootAI.hpp"

#include <string>

namespace game {

namespace {

std::string player(int number) {
    return "Player " + std::to_string(number);
}

} // namespace

void TwoPlayerMatch::onStart() {
    PairMatch::onStart();
    moments::GoalDetermine::EventFinishShoot.add<&TwoPlayerMatch::EventShootFinish>(this);
    startRoutine(startUp());
}

engine::Routine TwoPlayerMatch::startUp() {
    // After the keeper's own hand-over to the AI: a player keeps every kick of this match, and
    // the other player's swipe kicks against them.
    co_await engine::endOfFrame();
    ShootAI::shareAI->swipeAgainstPlayer = true;
    restartMatch();
}

void TwoPlayerMatch::onDestroyed() {
    moments::GoalDetermine::EventFinishShoot.remove<&TwoPlayerMatch::EventShootFinish>(this);
    PairMatch::onDestroyed();
}

void TwoPlayerMatch::EventShootFinish(bool isGoal, Area) {
    kickFinished(isGoal);
}

bool TwoPlayerMatch::matchOver() const {
    if (maxTurn <= 0) return true;
    // Only between pairs, and only once a pair has broken the tie.
    return !secondKicks() && pair() >= maxTurn && _goals[0] != _goals[1];
}

void TwoPlayerMatch::clearScores() {
    setGoals(1, 0);
    setGoals(2, 0);
}

void TwoPlayerMatch::scoreGoal(bool secondSide) {
    const int scorer = secondSide ? 2 : 1;
    setGoals(scorer, goals(scorer) + 1);
}

void TwoPlayerMatch::showPair(int number) {
    if (textCountTurn) textCountTurn->setText(std::to_string(number));
}

void TwoPlayerMatch::beginKick(bool secondSide) {
    const int kicker = secondSide ? 2 : 1;
    showTurn(true);
    if (textKicker) textKicker->setText(player(kicker) + " kicks");
    if (textKeeper) textKeeper->setText(player(3 - kicker) + " keeps");
    // The keeper walks by the buttons while the kicker aims from behind the ball.
    GoalKeeperHorizontalFly::share->IsAIControl(false);
    SwitchCamera::share->IsFront(true);
}

void TwoPlayerMatch::finishMatch() {
    std::string result = "Duel";
    if (_goals[0] != _goals[1]) result = player(_goals[0] > _goals[1] ? 1 : 2) + " wins";
    if (textResult) {
        textResult->setText(result);
        textResult->setEnabled(true);
    }
    showResult(_goals[0], _goals[1]);
    // Nobody kicks or keeps until a restart: a turn left up would read as if the match went on.
    showTurn(false);
}

void TwoPlayerMatch::showTurn(bool shown) {
    if (textKicker) textKicker->sceneObject().setActive(shown);
    if (textKeeper) textKeeper->sceneObject().setActive(shown);
}

void TwoPlayerMatch::setGoals(int player, int value) {
    _goals[static_cast<std::size_t>(player - 1)] = value;
    engine::TextLabel* label = (player == 1 ? textGoalsPlayer1 : textGoalsPlayer2).get();
    if (label) label->setText(std::to_string(value));
}

} // namespace game
