#include "game/presentation/SwitchCamera.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/wall/Wall.hpp"

namespace game {

void SwitchCamera::IsFront(bool value) {
    _isFront = value;
    if (engine::SceneObject* front = _cameraFront.get()) front->setActive(value);
    if (engine::SceneObject* back = _cameraBack.get()) back->setActive(!value);
    // The wall stands between the back view and the ball: see-through from there.
    if (Wall* wall = Wall::share.get()) wall->setWallAlpha(value);
}

} // namespace game
