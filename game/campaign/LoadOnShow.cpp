#include "game/campaign/LoadOnShow.hpp"

#include "engine/core/SceneManager.hpp"
#include "engine/core/World.hpp"

namespace game {

void LoadOnShow::onStart() {
    // An unregistered index is logged by the scene manager and changes nothing.
    world().service<engine::SceneManager>().load(sceneindex);
}

} // namespace game
