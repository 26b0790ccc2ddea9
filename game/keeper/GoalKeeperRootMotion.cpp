/*
 * Each root-motion pass turns the animator's "move" sign into a sideways step, at a pace taken
 * from the level last stored by OnChangeLevel or from the player's fixed pace.
 */
#include "game/keeper/GoalKeeperRootMotion.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Pacing.hpp"
#include "engine/core/World.hpp"
#include "game/keeper/GoalKeeper.hpp"
#include "game/keeper/GoalKeeperLevel.hpp"

namespace game {

void GoalKeeperRootMotion::onSetUp() {
    share = this;
}

void GoalKeeperRootMotion::onStart() {
    _animator = sceneObject().getComponent<engine::Animator>();
}

void GoalKeeperRootMotion::OnChangeLevel(LevelGK newLevel, int) {
    _level = newLevel;
}

void GoalKeeperRootMotion::onRootMotion() {
    if (!_animator || !_level || !_shouldMove) return;
    // "move" is -1 for walking toward +x (the keeper's left), +1 toward -x.
    const auto move = static_cast<float>(_animator->getInteger("move"));
    glm::vec3 p = sceneObject().position();
    const GoalKeeperLevel* levels = GoalKeeperLevel::share.get();
    // The player's pace replaces both the base speed and the level's factor, yet a level must
    // still have been applied.
    const bool playerPace = levels && levels->playerKeeps() && !world().service<engine::Pacing>().classic;
    const float speed = playerPace ? _playerPace : _level->_moveSpeed * baseSpeed;
    // With factor 1, move -1 and a 0.02 s frame, x grows by 0.4 * 0.02 = 0.008.
    p.x += speed * world().time().deltaTime() * -move;
    if (const GoalKeeper* keeper = GoalKeeper::share.get()) p.x = keeper->insideGoalMouth(p.x);
    sceneObject().setPosition(p);
}

} // namespace game
