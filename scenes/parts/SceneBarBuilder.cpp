#include "scenes/parts/SceneBarBuilder.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "game/flow/LoadScene.hpp"
#include "scenes/data/SceneList.hpp"
#include "scenes/data/SceneOrder.hpp"
#include "scenes/parts/PanelWidgets.hpp"

#include <string>

namespace scenes {

SceneBar buildSceneBar(engine::World& world, std::string_view currentScene) {
    auto& bar = world.createObject("SceneBar");
    bar.setTag("Panel");
    auto& loader = bar.addComponent<game::LoadScene>();
    float x = -52.0f;
    for (const SceneRow& scene : world.service<SceneList>().rows()) {
        if (scene.barLabel.empty() || scene.name == currentScene) continue;
        const std::string objectName = "SceneButton-" + std::string(scene.name);
        auto& button = addWidget<engine::Button>(world, bar, objectName.c_str(), kTopCentre, {x, -80}, {100, 36},
                                                 std::string(scene.barLabel));
        button.onClick.subscribe([loader = engine::Handle<game::LoadScene>(loader), name = std::string(scene.name)] {
            if (loader) loader->LoadSceneName(name);
        });
        x += 104.0f;
    }
    // The way back to the main menu, and from there to the other modes: beside "Tune", clear of
    // the keeper's panel on the right when the tuning panels are open.
    auto& menu = addWidget<engine::Button>(world, bar, "SceneButton-menu", kTopLeft, {116, -12}, {90, 40}, "Menu");
    menu.onClick.subscribe([loader = engine::Handle<game::LoadScene>(loader)] {
        if (loader) loader->LoadSceneName(std::string(SceneOrder::kMainMenuName));
    });
    return {&bar, &menu.sceneObject()};
}

} // namespace scenes
