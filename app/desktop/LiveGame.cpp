#include "app/desktop/LiveGame.hpp"

#include "engine/core/SceneManager.hpp"
#include "engine/store/DataFolder.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/store/StoreService.hpp"
#include "engine/ui/UiSystem.hpp"
#include "scenes/catalog/SceneCatalog.hpp"
#include "scenes/data/PacingConfig.hpp"

#include <SDL.h>

namespace app {

LiveGame::LiveGame(std::string scene, std::filesystem::path dataDir, bool panelsOpen)
    : scene_(std::move(scene)), dataDir_(std::move(dataDir)), panelsOpen_(panelsOpen) {}

std::optional<std::string> LiveGame::start(glm::ivec2 screen) {
    auto& scenes = world_.service<engine::SceneManager>();
    scenes::SceneCatalog::registerAll(scenes);
    const auto index = scenes.indexOf(scene_);
    if (!index) return "unknown scene \"" + scene_ + "\"";
    // A store that cannot be opened is logged and play goes on with one in memory.
    if (auto file = engine::DataFolder::prepareStoreFile(dataDir_))
        world_.service<engine::StoreService>().use(engine::KeyValueStore::open(*file));
    world_.random().seed(static_cast<uint32_t>(SDL_GetPerformanceCounter()));
    world_.screen().setSize(screen.x, screen.y);
    world_.service<engine::UiSystem>().panelsOpen = panelsOpen_;
    scenes::readPacingConfig(world_);
    scenes.activateNow(*index);
    return std::nullopt;
}

bool LiveGame::step(float realSeconds) {
    world_.frame(realSeconds);
    return !world_.application().quitRequested();
}

} // namespace app
