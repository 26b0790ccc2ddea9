#include "game/flow/LoadScene.hpp"

#include "engine/core/SceneManager.hpp"
#include "engine/core/World.hpp"

namespace game {

void LoadScene::LoadSceneName(const std::string& sceneName) {
    // At the end of this frame; an unknown name is logged by the scene manager and changes nothing.
    world().service<engine::SceneManager>().load(sceneName);
}

} // namespace game
