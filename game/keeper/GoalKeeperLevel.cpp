#include "game/keeper/GoalKeeperLevel.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Pacing.hpp"
#include "engine/core/World.hpp"
#include "game/keeper/GoalKeeper.hpp"
#include "game/keeper/GoalKeeperClone.hpp"
#include "game/keeper/GoalKeeperHorizontalFly.hpp"
#include "game/keeper/GoalKeeperRootMotion.hpp"

#include <string>

namespace game {

void GoalKeeperLevel::onSetUp() {
    share = this;
    _level = 0;
    _previousLevel = 0;
}

void GoalKeeperLevel::onStart() {
    findCloneAnimator();
}

void GoalKeeperLevel::findCloneAnimator() {
    if (!_animatorClone && GoalKeeperClone::share) _animatorClone = GoalKeeperClone::share->animator();
}

const KeeperLevel* GoalKeeperLevel::getLevelGK(int level) const {
    // A negative level is refused like one past the table, instead of reading outside it.
    if (const KeeperLevel* row = _table.row(level)) return row;
    engine::Log::warning("Level " + std::to_string(level) +
                         " excceed tha max level : " + std::to_string(_table.count()));
    return nullptr;
}

void GoalKeeperLevel::setLevel(int level) {
    const KeeperLevel* row = getLevelGK(level);
    if (!row) return;
    // Leaving the human level never overwrites the level to go back to.
    if (_level != getMaxLevel()) _previousLevel = _level;
    _level = level;
    applyLevel(*row, level);
}

void GoalKeeperLevel::applyLevel(const KeeperLevel& row, int level) {
    GoalKeeper::share->setDelayFactor(row.delayFactor);
    // At the player's pacing the player picks the dive, so his keeper's body slides and his
    // gloves find the ball as the best computer keeper's do: the choosing is the player's part.
    const KeeperLevel* best = _table.row(_table.lastComputerLevel());
    const KeeperLevel& reach = row.player && best && !world().service<engine::Pacing>().classic ? *best : row;
    GoalKeeper::share->setHandReach(reach.hands);
    GoalKeeperHorizontalFly::share->setFlyDistance(reach.flyDistance);
    const LevelGK announced = row.announced();
    if (GoalKeeperRootMotion* walk = GoalKeeperRootMotion::share.get()) walk->OnChangeLevel(announced, level);
    const auto index = static_cast<std::size_t>(level);
    // A switch tapped in the scene's first frame comes at its input step, before this has started.
    findCloneAnimator();
    if (index < _animatorControllers.size() && index < _animatorControllerClones.size()) {
        _animator->setController(_animatorControllers[index]);
        if (_animatorClone) _animatorClone->setController(_animatorControllerClones[index]);
    } else {
        engine::Log::error("GoalKeeperLevel: the scene gives no animation controllers for level " +
                           std::to_string(level));
    }
    EventChangeLevel.raise(announced, level);
}

void GoalKeeperLevel::setAIControl(bool value) {
    // Only a switch changes the level: the turn cycle and the duel say who keeps on every turn,
    // and an AI told again that it keeps would otherwise fall back to the level it left last.
    const bool switches = !_controlSet || value != _isAIControl;
    _controlSet = true;
    _isAIControl = value;
    if (switches) {
        if (value) {
            setGKPreviousLevel();
        } else {
            setGKControlByHuman();
        }
    }
    // Announced as the lateral movement's, whose IsAIControl is the switch the game knows.
    moments::GoalKeeperHorizontalFly::EventChangeIsAIControl.raise(value);
}

void GoalKeeperLevel::setReplaying(bool replaying) {
    _replaying = replaying;
    // What moves the keeper by itself: the dive decision and the placement on the bisector, the
    // slide and the drift after a dive, and the walk.
    const bool live = !replaying;
    GoalKeeper::share->setEnabled(live);
    GoalKeeperHorizontalFly::share->setEnabled(live);
    if (GoalKeeperRootMotion* walk = GoalKeeperRootMotion::share.get()) walk->setEnabled(live);
}

GoalKeeperLevel::Mode GoalKeeperLevel::mode() const {
    if (_replaying) return Mode::Replaying;
    return _isAIControl ? Mode::AI : Mode::Player;
}

} // namespace game
