#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "game/keeper/ArmSystem.hpp"
#include "game/keeper/Curve.hpp"
#include "game/moments/GoalKeeper.hpp"
#include "game/shared/Area.hpp"
#include "game/shared/Country.hpp"

namespace engine {
class Animator;
class RigidBody;
class SceneObject;
struct Collision;
} // namespace engine

namespace game {

// The keeper's brain during a kick. While the ball flies it turns the predicted crossing point
// into the dive's parameters (side, reach, height), starts the dive when the ball's remaining
// flight time meets the dive's length, and lets the hands reach for the ball. Before each kick
// it stands on the bisector of the angle the posts make at the ball.
//
// World frame: the keeper faces the kicker, so its "left" is +x.
class GoalKeeper : public engine::Component, public moments::GoalKeeper {
public:
    GoalKeeper();

    inline static engine::Handle<GoalKeeper> share;

    // Tunables.
    float _weight = 1.0f;
    Curve orrinFreeHitWeight; // hand reach over the save state's normalized time
    Curve distanceWeight;     // hand reach over the depth still between ball and target
    ArmSystem armLeft;
    ArmSystem armRight;
    bool isEvaluateTarget = true;
    float _minDistance = 0.4f;
    float _maxDistance = 2.4f;
    float _minHeight = 0.3f;
    float _maxHeight = 1.8f;
    static constexpr float kDefaultPredictFactor = 2.0f;
    float _predictFactor = kDefaultPredictFactor;
    float _delayFactor = 1.0f;
    float _goalKeeperZ = -0.5f;
    // The goal's posts, for standing on the bisector of their angle at the ball.
    engine::Handle<engine::SceneObject> _poleLeft;
    engine::Handle<engine::SceneObject> _poleRight;

    // Filled when the keeper starts.
    engine::Handle<engine::SceneObject> _ball;
    engine::Handle<engine::SceneObject> _ballTarget;
    engine::Handle<engine::Animator> _animatorSave;

    void onSetUp() override;
    void onStart() override;
    void onDestroyed() override;
    void onPhysicsStep() override;
    void onFrame() override;
    void onAfterFrame() override;
    void onIkPass(int layer) override;
    // Contacts reach the keeper from the colliders on its bones.
    void onCollision(const engine::Collision& collision) override;

    // Places the keeper on the bisector only while it is enabled: a replaying keeper is disabled
    // and stays where the recorded pose puts it.
    void reset();
    void evaluateTarget();
    // Uniforms by country dress the wall only; the keeper keeps its kit.
    void setUniform(Country) {}
    void eventShootBegin();
    void eventShootFinish(bool isGoal, Area area);
    // Animation event at the end of the keeper's recovery after a save.
    void onAnimEnd_Idle() { reset(); }
    // The ball touched the keeper or a post: the dive's height stays where it is for this kick.
    void freezeDiveHeight() { _isTouchedTheBall = 0; }
    // The tuning panel's prediction factor and the level's dive window factor.
    void setPredictFactor(float factor) { _predictFactor = factor; }
    void setDelayFactor(float factor) { _delayFactor = factor; }

    void updateParamToAnimator();
    void checkJump();
    void doJump(float startTime);
    void placeGK();
    float GetHitWeight(const Curve& curve) const;

    engine::Animator* animator() const;
    // Where the target lies, as the last evaluation found it (the lateral movement reads the side).
    float direction() const { return _direction; }
    float distance() const { return _distance; }
    float height() const { return _height; }
    // The dive of the current shot has started, or no shot is armed; the normalized time it
    // started at.
    bool isJumped() const { return _isJumped; }
    float startTime() const { return _startTime; }
    // The ball has touched the keeper or a post since the last reset.
    bool ballTouched() const { return _isTouchedTheBall == 0; }

private:
    float _direction = 0.5f;
    float _distance = 0.0f;
    float _height = 0.0f;
    float hitWeight = 0.0f;
    bool updateParams = true;
    bool _updateDirection = true;
    bool updateFrame = false;
    float _speedBall = 0.0f;
    float _jumpDuration = 1.0f;
    float _timeLeftForBallToReachEndPoint = 0.0f;
    float _startTime = 0.0f;
    bool _isJumped = true;
    bool _isShootEnd = false;
    int _isTouchedTheBall = 1; // 1 until the ball touches; a factor on the hands' reach
    engine::Handle<engine::SceneObject> _cachedTrans;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::RigidBody> _ballBody;
};

} // namespace game
