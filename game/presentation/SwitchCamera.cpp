#include "game/presentation/SwitchCamera.hpp"

#include "engine/core/SceneObject.hpp"

namespace game {

void SwitchCamera::IsFront(bool value) {
    _isFront = value;
    if (engine::SceneObject* front = _cameraFront.get()) front->setActive(value);
    if (engine::SceneObject* back = _cameraBack.get()) back->setActive(!value);
}

} // namespace game
