/*
 * Controls turns for a shooting scene: sets the keeper's first level, passes reset requests to
 * TurnReset and keeps the wall in line with the chosen setting. Kick and new-turn events maintain
 * the flags describing the current turn.
 */
#include "game/flow/DemoShoot.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "game/keeper/GoalKeeperLevel.hpp"
#include "game/kick/Shoot.hpp"
#include "game/moments/ShootMoments.hpp"
#include "game/shared/TurnReset.hpp"
#include "game/wall/Wall.hpp"

#include <glm/vec2.hpp>
#include <optional>

namespace game {

void DemoShoot::onSetUp() {
    share = this;
    moments::Shoot::EventShoot.add<&DemoShoot::kicked>(this);
    moments::Shoot::EventDidPrepareNewTurn.add<&DemoShoot::newTurn>(this);
}

void DemoShoot::onStart() {
    startRoutine(startUp());
}

void DemoShoot::onDestroyed() {
    moments::Shoot::EventShoot.remove<&DemoShoot::kicked>(this);
    moments::Shoot::EventDidPrepareNewTurn.remove<&DemoShoot::newTurn>(this);
}

void DemoShoot::newTurn() {
    kickInPlay_ = false;
    playStopped_ = false;
}

engine::Routine DemoShoot::startUp() {
    // After every component's own start-up, the keeper's switch to AI control included.
    co_await engine::endOfFrame();
    // Read only after the first frame, so a level another component assigns during set-up is the
    // one applied.
    GoalKeeperLevel::share->setLevel(initialGKLevel);
}

void DemoShoot::Reset(bool shouldRandomNewPos) {
    // While turns are held a request is dropped, not queued.
    if (turnsHeld_) return;
    const Shoot& ball = *Shoot::share;
    // The ball goes first and raises the new-turn event; the scene's list does the rest.
    world().service<TurnReset>().run(
        shouldRandomNewPos ? std::nullopt : std::optional(glm::vec2(ball.BallPositionX(), ball.BallPositionZ())));
}

void DemoShoot::IsWallKick(bool value) {
    _isWallKick = value;
    applyWall(value);
}

// Reapplies the stored choice, and does nothing in a scene without a wall.
void DemoShoot::resetWall() {
    if (Wall::share) applyWall(_isWallKick);
}

void DemoShoot::applyWall(bool value) {
    Wall& wall = *Wall::share;
    wall._isWall = value;
    wall.SetActiveWall(value);
    // The wall is placed from the ball's current position, so the ball must already be on its new
    // spot.
    if (value) wall.setWall(Shoot::share->ballObject()->position());
}

} // namespace game
