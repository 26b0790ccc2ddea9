#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/WorldSlot.hpp"
#include "game/keeper/ArmSystem.hpp"
#include "game/keeper/Curve.hpp"
#include "game/moments/GoalKeeperMoments.hpp"
#include "game/shared/Area.hpp"
#include "game/shared/Country.hpp"

#include <glm/vec3.hpp>
#include <optional>

namespace engine {
class Animator;
class RigidBody;
class SceneObject;
struct Collision;
} // namespace engine

namespace game {

// The keeper's brain during a kick. While the ball flies it turns the predicted crossing point
// into the dive's parameters (side, reach, height), starts the dive when the ball's remaining
// flight time meets the dive's length, and lets the hands reach for the ball where it will pass
// in front of him. Before each kick it stands on the bisector of the angle the posts make at the
// ball, and it never stands outside the goal mouth.
//
// World frame: the keeper faces the kicker, so its "left" is +x.
class GoalKeeper : public engine::Component, public moments::GoalKeeper {
public:
    GoalKeeper();

    inline static engine::WorldSlot<GoalKeeper> share;

    // Tunables.
    float _weight = 1.0f;
    Curve orrinFreeHitWeight; // hand reach over the save state's normalized time
    Curve distanceWeight;     // hand reach over the depth still between ball and target
    ArmSystem armLeft;
    ArmSystem armRight;
    bool isEvaluateTarget = true;
    // The scale of "distance": the dive's clips are authored on it.
    static constexpr float kDefaultMinDistance = 0.4f;
    static constexpr float kDefaultMaxDistance = 2.4f;
    float _minDistance = kDefaultMinDistance;
    float _maxDistance = kDefaultMaxDistance;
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
    // After a contact with the keeper's body (head, torso, hips, legs): the ball goes no further
    // toward the goal. After one with an arm or a glove: no faster toward the goal than it came.
    // Either way it leaves no faster than it came: the keeper's bones are moved, not driven, and
    // a bone that jumped a frame's way in one physics step would fire the ball off.
    void keepOut();
    void deflect();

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
    // The ball touched the keeper or a post: the dive's height stays where it is for this kick,
    // and the hands stop reaching, over a few frames rather than at once.
    void freezeDiveHeight();
    // The tuning panel's prediction factor and the level's dive window factor.
    void setPredictFactor(float factor) { _predictFactor = factor; }
    void setDelayFactor(float factor) { _delayFactor = factor; }
    // The level's dive design: how surely the hands go to the ball (a factor on their reach).
    void setHandReach(float factor) { _handReach = factor; }
    float handReach() const { return _handReach; }

    // The player's keeper at the player's pacing dives only when told, toward a point of the goal
    // plane: once per kick, committed, with the dive's clips, slide and hands aimed at that point
    // and not at the ball. The dive goes when the ball comes within its length, as the computer's
    // keeper's does, or at once, from its start, when told later. False (and nothing done) outside
    // a live kick, once this kick's dive is told or gone, or when the keeper dives by himself (the
    // AI, or any keeper at the classic pacing).
    bool diveAt(glm::vec3 aim);
    // Whether the keeper waits to be told to dive instead of diving by himself.
    bool divesWhenTold() const;
    // What the dive aims at: during a told dive the ball's target as far as kToldHandsReach
    // from the told point allows, otherwise the ball's target.
    glm::vec3 divePoint() const;
    bool toldDive() const { return _toldAim.has_value(); }
    // The point this kick's dive was told, as told.
    std::optional<glm::vec3> toldPoint() const { return _toldAim; }

    void updateParamToAnimator();
    void checkJump();
    void doJump(float startTime);
    void placeGK();
    float GetHitWeight(const Curve& curve) const;
    // x brought inside the goal mouth: between the posts, half a body from each.
    float insideGoalMouth(float x) const;
    // Where the hands reach: the ball's straight path where it passes just in front of the keeper;
    // none once it has passed there or the kick is over.
    std::optional<glm::vec3> reachPoint() const;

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
    // Share of the hands' reach still held after a touch: 1 until then, down to 0 over kReachFade.
    float reachAfterTouch() const;

    // Seconds over which the hands let go after a touch: a glove snapped back at once hits the
    // ball a second time.
    static constexpr float kReachFade = 0.12f;
    // How far in front of the keeper's line the hands meet the ball.
    static constexpr float kReachAhead = 0.1f;
    // Half the keeper's body: his position keeps this far inside each post.
    static constexpr float kHalfBody = 0.3f;
    // Share of its speed toward the goal a ball keeps, turned back, after meeting the body.
    static constexpr float kBodyRebound = 0.35f;
    // A told dive stretches for the ball only this far (m) from the told point, on the goal
    // plane: a keeper's arm and glove beyond where the player put him, never across the body.
    static constexpr float kToldHandsReach = 1.2f;

private:
    glm::vec3 towardGoal() const;
    glm::vec3 noFasterThanItCame(glm::vec3 velocity) const;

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
    float _handReach = 1.0f;
    int _isTouchedTheBall = 1;           // 1 until the ball touches the keeper or a post
    double _touchTime = 0.0;             // game time of that touch
    std::optional<glm::vec3> _reachHeld; // where the hands last reached for the ball in this kick
    std::optional<glm::vec3> _toldAim;   // the point of this kick's told dive
    // The ball's velocity before the physics step under way.
    glm::vec3 _ballVelocityBeforeStep{0.0f};
    engine::Handle<engine::SceneObject> _cachedTrans;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::RigidBody> _ballBody;
};

} // namespace game
