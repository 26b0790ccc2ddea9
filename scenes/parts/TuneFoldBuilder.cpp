/*
 * Creates the "Tune" button and a fold that it toggles, then fills the fold with the panels'
 * widgets, leaving out those to keep.
 */
#include "scenes/parts/TuneFoldBuilder.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/PanelFold.hpp"
#include "engine/ui/UiSystem.hpp"
#include "scenes/parts/PanelWidgets.hpp"

#include <algorithm>

namespace scenes {

engine::PanelFold& buildTuneFold(engine::World& world, const std::vector<engine::SceneObject*>& panels,
                                 const std::vector<const engine::SceneObject*>& keep) {
    auto& bar = world.createObject("TuneBar");
    auto& fold = bar.addComponent<engine::PanelFold>();
    auto& button = addWidget<engine::Button>(world, bar, "TuneButton", kTopLeft, {12, -12}, {96, 40}, "Tune");
    button.onClick.add<&engine::PanelFold::toggle>(&fold);
    // Takes only direct children, as they are now, and compares them with the kept ones by
    // address.
    for (engine::SceneObject* panel : panels)
        for (engine::SceneObject* widget : panel->children())
            if (std::find(keep.begin(), keep.end(), widget) == keep.end()) fold.add(*widget);
    // Set last, so that the starting state covers every widget added above.
    fold.setOpen(world.service<engine::UiSystem>().panelsOpen);
    return fold;
}

} // namespace scenes
