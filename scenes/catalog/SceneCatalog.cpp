/*
 * Turns the rows of the world's SceneList into scene manager registrations, each with its builder
 * and the steps its loading runs first.
 */
#include "scenes/catalog/SceneCatalog.hpp"

#include "engine/core/SceneManager.hpp"
#include "engine/core/World.hpp"
#include "scenes/catalog/ScenePreparation.hpp"
#include "scenes/data/SceneList.hpp"

#include <string>

namespace scenes {

namespace {

ScenePreparation::Steps preparation(SceneRow::Preparation kind) {
    switch (kind) {
    case SceneRow::Preparation::MainMenu:
        return ScenePreparation::mainMenu();
    case SceneRow::Preparation::PlayScene:
        return ScenePreparation::playScene();
    case SceneRow::Preparation::None:
        // Leaves the switch for the empty list below: such a scene has nothing to prepare.
        break;
    }
    return {};
}

} // namespace

void SceneCatalog::registerAll(engine::SceneManager& scenes) {
    for (const SceneRow& row : scenes.world().service<SceneList>().rows())
        scenes.registerScene(row.index, std::string(row.name), row.build, preparation(row.preparation));
}

engine::SceneManager& SceneCatalog::openNow(engine::World& world, int index) {
    auto& scenes = world.service<engine::SceneManager>();
    registerAll(scenes);
    // Registration has to come first, so that the index is known to the manager.
    scenes.activateNow(index);
    return scenes;
}

} // namespace scenes
