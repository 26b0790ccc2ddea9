#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/WorldSlot.hpp"

#include <cstdint>
#include <string>

namespace game {

// Slows some kicks as the ball arrives: every n-th kick ("Sometimes") or every kick ("Always")
// drops the game's time scale once the ball comes near the goal centre, for a span of real
// time. Also pauses and resumes the game clock. Sits at the goal centre, which it measures from.
// At the player's pacing only a ball still heading into the goal mouth is slowed, and normal
// speed comes back as soon as the kick's outcome is known: the keeper touched the ball, the
// frame was struck or the ball crossed the goal line.
class SlowMotion : public engine::Component {
public:
    inline static engine::WorldSlot<SlowMotion> share;

    bool _slowMotion = false;
    float _slowMotionRange = 3.0f;
    float _slowMotionTimeScale = 0.1f;
    float _slowMotionTime = 6.0f; // real seconds
    float _slowMotionTimeCount = 0.0f;
    bool _slowMotionActive = false;
    int32_t _count = 0;
    std::string _mode = "Sometimes";
    int32_t _slowMotionAfterCount = 4; // 0: every kick
    float _currentTimeScale = 1.0f;
    // The mouth a slowed ball must be heading into: inner faces of the posts at ±_goalHalfWidth
    // from the centre, underside of the bar at _goalHeight.
    float _goalHalfWidth = 3.66f;
    float _goalHeight = 2.44f;

    void onSetUp() override;
    void onStart() override;
    void onPhysicsStep() override;
    void onFrame() override;

    void reset();
    void pause();
    void unPause();
    void onChanged_SlowMotion() {}

private:
    void onShoot();
    void onOutcome();
    float stepTimeScale();
    bool classic() const;
    // The kick's ball has crossed the goal line's plane.
    bool ballOverTheLine() const;
    // Where the ball, flying on under gravity, meets the goal line's plane: inside the mouth.
    bool headingIntoGoal() const;

    bool _outcomeKnown = false;
};

} // namespace game
