#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Screen.hpp"
#include "engine/core/WorldSlot.hpp"
#include "game/kick/SwipeStyle.hpp"
#include "game/moments/ShootMoments.hpp"
#include "game/shared/Area.hpp"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

namespace engine {
class Camera;
class PointerSource;
class RigidBody;
class SceneObject;
class TrailRenderer;
struct Collision;
struct RaycastHit;
} // namespace engine

namespace game {

// The player's kick. Lives on the ball: an upward swipe launches it with the swipe's direction
// and height, later finger movement bends it in flight, and the forward speed is held until the
// kick dies (a hit on keeper, net, wall or obstacle, or the verdict).
class Shoot : public engine::Component, public moments::Shoot {
public:
    Shoot();

    inline static engine::WorldSlot<Shoot> share;

    // Tunables and scene references.
    float _ballControlLimit = 0.0f;
    engine::Handle<engine::SceneObject> _ballTarget;
    float minDistance = 100.0f;
    engine::Handle<engine::RigidBody> _ball;
    float factorUp = 0.012f;
    float factorDown = 0.003f;
    float factorLeftRight = 0.025f;
    float factorLeftRightMultiply = 0.8f;
    float _zVelocity = 24.0f;
    engine::Handle<engine::SceneObject> _ballShadow;
    float _speedMin = 18.0f;
    float _speedMax = 30.0f;
    float _distanceMinZ = 16.5f;
    float _distanceMaxZ = 15.0f;
    float _distanceMinX = -15.0f;
    float _distanceMaxX = 15.0f;
    bool _enableTouch = false;
    bool _isInTutorial = false;
    engine::Handle<engine::TrailRenderer> _effect;
    // The camera the swipe is cast through: the camera rig's main camera.
    engine::Handle<engine::Camera> _mainCam;
    // How swipes kick; read from the player's stored choice when the kick starts.
    SwipeStyle _swipeStyle = SwipeStyle::Classic;
    // Point: how long a finger rests, in seconds of real time, before its swipe kicks.
    float _pointRestTime = 0.1f;
    // Point: how far the flight bows from its straight line, as a share of the distance to the
    // target, per unit of the swipe's bow (its largest distance from its chord over the chord).
    float _pointCurve = 0.5f;
    // The vertical view the factors are tuned under, on the reference screen (degrees).
    float _referenceFieldOfView = 40.0f;

    void onSetUp() override;
    void onStart() override;
    void onFrame() override;
    void onAfterFrame() override;
    void onPhysicsStep() override;
    void onCollision(const engine::Collision& collision) override;
    void onDestroyed() override;

    // The screen factors, logged. At the player's pacing the vertical ones follow the goal as the
    // main camera shows it: the same swipe, measured against the goal on screen, lifts the same on
    // any screen shape; on the reference screen, and at the classic pacing, they are the tuned ones.
    void calculateFactors();
    void mouseBegin(glm::vec3 pos);
    void mouseMove(glm::vec3 pos);
    void mouseEnd() {}
    virtual void goalEvent(bool isGoal, Area area);
    virtual void reset();
    virtual void reset(float x, float z);
    void enableTouch() { _enableTouch = true; }
    // What the kick reads as its pointer: `source`, for as long as the component `owner` that
    // holds it lives; the player's pointer before, and again once the owner is destroyed.
    void setPointerSource(const engine::PointerSource& source, const engine::Component& owner);
    void usePlayerPointer();
    void disableTouch();
    void enableEffect();

    float BallPositionX() const { return _ballPostitionX; }
    void BallPositionX(float x) { _ballPostitionX = x; }
    float BallPositionZ() const { return _ballPostitionZ; }
    void BallPositionZ(float z) { _ballPostitionZ = z; }

    // Whether the ball lies wholly in front of the goal line, the only place a kick starts from:
    // a ball on or over the line is in the goal mouth, the net or behind the goal.
    bool ballInFrontOfGoalLine() const;
    // No kick launches, by swipe or by the computer, until the next turn: play is over (a
    // match's result is shown).
    void stopKicks() { _kicksStopped = true; }
    // Play is over (a match's result): the ball rests on its spot, where no one kicks it, so a
    // last ball does not fly on behind the result. No new turn is raised.
    void settleBall();
    bool kicksStopped() const { return _kicksStopped; }

    // Whether this turn's kick was launched by the player's swipe (not by the computer).
    bool launchedBySwipe() const { return _launchedBySwipe; }
    // Whether a swipe now would kick: the ball waits on its spot and the swipe is the kicker's.
    virtual bool takesSwipes() const;

    bool isShooting() const { return _isShooting; }
    bool isShoot() const { return _isShoot; }
    bool canControlBall() const { return _canControlBall; }
    engine::SceneObject* ballObject() const;
    engine::RigidBody* ballBody() const;
    engine::Camera* mainCamera() const;

protected:
    float factorUpConstant = 0.017f * 960.0f;
    float factorDownConstant = 0.006f * 960.0f;
    float factorLeftRightConstant = 0.0235f * 640.0f;

    bool _isShooting = false;
    bool _isShoot = false;
    bool _canControlBall = false;
    bool _kicksStopped = false;
    bool _launchedBySwipe = false;

    // The ball's object and its aim frame (the ball's parent), which turns vectors between its
    // axes and the world's.
    engine::Handle<engine::SceneObject> _cachedTrans;
    engine::Handle<engine::SceneObject> _ballParent;
    glm::vec3 toAim(glm::vec3 world) const;
    glm::vec3 fromAim(glm::vec3 aim) const;
    // The spot of this turn's ball.
    float _ballPostitionZ = -22.0f;
    float _ballPostitionX = 0.0f;

private:
    engine::Routine disableTouchAtEndOfFrame();
    // The factors follow the screen's size whenever it changed.
    void followScreen();
    void applyFactors();
    // The screen height the vertical factors are divided by.
    float referenceHeight() const;
    float viewFieldOfView() const;
    void launch(glm::vec3 pos);
    // Point: the swipe so far kicks toward the goal point under its end; false if it cannot.
    bool pointLaunch();
    // Point: the swipe's bow, its largest signed distance from its chord (to the right of the
    // chord's direction positive) over the chord's length.
    float swipeBow() const;
    void pointRest(glm::vec3 at);
    void pushPath(glm::vec3 pos);
    // The pointer let go: a swipe begun before the kick that did not launch it was rejected.
    void swipeEnded();
    void bend();
    void holdForwardSpeed();

    glm::vec3 beginPos{0.0f};
    std::vector<glm::vec2> _path;
    float _restedFor = 0.0f;
    bool _restTried = false;
    // A Point kick's sideways push (aim-frame m/s²), kept up until the ball reaches the goal line.
    float _curveAccel = 0.0f;
    float _factorFieldOfView = 0.0f;
    bool _swipeBeforeKick = false;
    // This turn has read the press of the finger now down; a finger held from an earlier turn or
    // from the dead kick's frames has not.
    bool _pressSeen = false;
    glm::vec3 _prePos{0.0f};
    glm::vec3 _curPos{0.0f};
    float screenWidth = 0.0f;
    float screenHeight = 0.0f;
    engine::ScreenOrientation orientation = engine::ScreenOrientation::Portrait;
    const engine::PointerSource* pointerSource_ = nullptr;
    engine::Handle<const engine::Component> pointerOwner_;
};

} // namespace game
