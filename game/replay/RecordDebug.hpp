#pragma once

#include "engine/core/Component.hpp"

namespace game {

// The replay panel's two operations. Replay puts the ball back on the last kick's spot through
// a new turn (which ends the captures and any replay), and a second later starts the ball's and
// the keeper's replays and moves the camera as for a kick, all three in step with the recording.
// StopReplay ends both. Before the first kick Replay does nothing.
class RecordDebug : public engine::Component {
public:
    static constexpr float kReplayDelay = 1.0f; // seconds of game time

    void onStart() override;
    void onDestroyed() override;

    void Replay();
    void StopReplay();

    // From Replay until both replays are over or stopped.
    bool isReplaying() const;

private:
    engine::Routine startAfterDelay();
    void OnPreparedNextTurn();

    bool _pending = false; // the delay before the start is running
};

} // namespace game
