#pragma once

#include <vector>

namespace engine {
class PanelFold;
class SceneObject;
class World;
} // namespace engine

namespace scenes {

// A small "Tune" button in the top left corner ("TuneButton") that opens and folds the tuning
// panels and the other development controls: every object under the given panels but the play
// controls in `keep` (the keeper's walking buttons, "Menu"). The panels start as the world's
// UiSystem says (folded in the desktop's free play unless asked for, open in scenario runs). Build
// after the panels; a control built later joins the returned fold.
engine::PanelFold& buildTuneFold(engine::World& world, const std::vector<engine::SceneObject*>& panels,
                                 const std::vector<const engine::SceneObject*>& keep);

} // namespace scenes
