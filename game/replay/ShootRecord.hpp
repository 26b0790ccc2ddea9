#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/WorldSlot.hpp"

#include <glm/vec3.hpp>
#include <vector>

namespace game {

// Records the ball from every launch until it comes near the goal (or, with `fullRecord`, to the
// next new turn), and plays the last recording back: the ball follows its recorded places frame
// by frame, held out of the physics, and at the last one flies on with the velocity and spin it
// had there.
class ShootRecord : public engine::Component {
public:
    // Two vectors: a place (position, Euler angles in degrees) or a motion (velocity, spin).
    struct BallDataRecord {
        glm::vec3 speed{0.0f};
        glm::vec3 angularSpeed{0.0f};
    };

    inline static engine::WorldSlot<ShootRecord> share;

    bool shouldCapture = false;
    bool fullRecord = false;
    // One entry per captured frame in each, the same index for the same frame.
    std::vector<BallDataRecord> ballRecordPosRot;
    std::vector<BallDataRecord> ballRecordSpeed;
    glm::vec3 posBallReplay{0.0f}; // where the last kick was launched from
    int _index = 0;

    void onSetUp() override;
    void onStart() override;
    void onDestroyed() override;
    void onFrame() override;
    void onAfterFrame() override;

    void OnShoot();
    void OnPreparedNextTurn();

    // Starts (true) or stops (false) the ball's replay. Stopped, the ball is the physics' again,
    // where it stands.
    bool shouldReplay() const { return _shouldReplay; }
    void shouldReplay(bool value);
    // The capture ends once the ball's z reaches this.
    float ballNearLimit() const { return _ballNearLimit; }

private:
    void capture();
    void replayFrame();
    void holdBall(bool held);

    float _ballNearLimit = 1.0f;
    bool _shouldReplay = false;
    bool _ballHeld = false; // the replay has taken the ball out of the physics
};

} // namespace game
