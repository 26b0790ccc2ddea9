#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/WorldSlot.hpp"

namespace engine {
class SceneObject;
}

namespace game {

// Chooses the active view: the front view behind the ball, or the back view behind the goal.
class SwitchCamera : public engine::Component {
public:
    inline static engine::WorldSlot<SwitchCamera> share;

    engine::Handle<engine::SceneObject> _cameraFront;
    engine::Handle<engine::SceneObject> _cameraBack;

    void onSetUp() override { share = this; }

    bool IsFront() const { return _isFront; }
    void IsFront(bool value);

    void OnToggle_BeGoalKeeper(bool val) { IsFront(!val); }
    void onValueChange_FrontCamera(bool val) { IsFront(val); }

private:
    bool _isFront = true;
};

} // namespace game
