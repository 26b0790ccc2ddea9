#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/WorldSlot.hpp"
#include "game/keeper/Curve.hpp"
#include "game/moments/GoalKeeperMoments.hpp"
#include "game/shared/Area.hpp"

namespace engine {
class Animator;
class SceneObject;
} // namespace engine

namespace game {

class GoalKeeper;

// Everything sideways: the AI keeper walks toward the ball's target while the ball flies, the
// body slides during the dive so the reaching hand ends over the target (by at most the fly
// distance), and drifts on for a moment after it, never out of the goal mouth. Its control
// property hands the keeper to the AI or the player; the keeper's mode (GoalKeeperLevel) holds
// who it is.
//
// "move" is -1 for walking left (toward +x, the keeper's left), +1 for walking right.
class GoalKeeperHorizontalFly : public engine::Component, public moments::GoalKeeperHorizontalFly {
public:
    inline static engine::WorldSlot<GoalKeeperHorizontalFly> share;

    // Tunables.
    float _deltaDistance = 1.0f; // fly distance; the start routine and every level change set it
    Curve _curve;                // share of the slide done over the save state's normalized time
    float _postSaveMoveDuration = 1.0f;
    float _postSaveMoveSpeed = 1.0f; // rewritten by every fly computation

    void onSetUp() override;
    void onStart() override;
    void onDestroyed() override;
    void onFrame() override;

    bool IsAIControl() const;
    // Switches to the AI at its remembered level or to the player at the human level.
    void IsAIControl(bool value);
    void MoveGKToLeft();
    void MoveGKToRight();
    // Raises the fly-distance event with a quarter of the distance.
    void setFlyDistance(float distance);
    // For the panel whose slider shows the distance: the event would move that slider again.
    void setFlyDistanceWithoutNotify(float distance) { _deltaDistance = distance; }
    void calculateFlyingDistance();
    void moveAfterSave();
    void reset();
    void eventShoot();
    void finishShoot(bool, Area) { _isShoot = false; }

private:
    engine::Routine startUp();
    void setMove(int move);
    // The clone's reach toward the keeper's left (+x) or right.
    float nearReach(bool left) const;
    // The dive's slide: from where the body stood when the dive began, toward the live target.
    void beginSlide();
    void aimSlide();

    bool _isShoot = false;
    bool _slideAimed = false; // the dive of this shot has aimed its slide
    float deltaX = 0.0f;      // the coming dive's slide; negative when the hand reaches without one
    float beginX = 0.0f;
    float endX = 0.0f;
    float _sign = 1.0f;
    float _postSaveMoveDurationDeltaTime = 0.0f;
    bool previousIsSaving = false;
    bool isSaving = false;
    bool justFinishSaving = false;
    engine::Handle<GoalKeeper> _goalKeeper;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::SceneObject> _cachedTrans;
};

} // namespace game
