#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "game/shared/Area.hpp"

namespace engine {
class SceneObject;
}

namespace game {

class RecordDebug;

// Shows the replay panel's buttons when they can act: "Replay" once a kick has been recorded
// and judged, until the next kick is launched, and "Stop" in its place while a replay runs.
class ReplayPanel : public engine::Component {
public:
    engine::Handle<engine::SceneObject> _buttonReplay;
    engine::Handle<engine::SceneObject> _buttonStop;
    engine::Handle<RecordDebug> _recordDebug;

    void onStart() override;
    void onDestroyed() override;
    void onAfterFrame() override;

private:
    void OnShoot() { _judged = false; }
    void OnShootFinished(bool, Area) { _judged = true; }

    bool _judged = false;
};

} // namespace game
