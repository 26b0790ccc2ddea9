#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/WorldSlot.hpp"
#include "game/moments/RecordDebugMoments.hpp"

namespace game {

// The replay panel's two operations. Replay puts the ball back on the last kick's spot through
// a new turn (which ends the captures and any replay), and a second later starts the ball's and
// the keeper's replays and moves the camera as for a kick, all three in step with the recording.
// StopReplay ends both. Before the first kick Replay does nothing. The replay's new turn is no
// turn to kick in: a replay over with nothing after it raises EventReplayFinished, for the turn
// cycle to go on.
class RecordDebug : public engine::Component, public moments::RecordDebug {
public:
    static constexpr float kReplayDelay = 1.0f; // seconds of game time

    inline static engine::WorldSlot<RecordDebug> share;

    void onSetUp() override;
    void onStart() override;
    void onDestroyed() override;
    void onAfterFrame() override;

    void Replay();
    void StopReplay();

    // From Replay until both replays are over or stopped.
    bool isReplaying() const;
    // From Replay until the next new turn or kick, the replay's end included: a kick that falls
    // due in this time belongs to no turn.
    bool replayTurn() const { return _replayTurn; }

private:
    engine::Routine startAfterDelay();
    void OnPreparedNextTurn();
    void OnShoot();

    bool _pending = false; // the delay before the start is running
    bool _replayTurn = false;
    bool _wasReplaying = false; // at the last after-frame step
};

} // namespace game
