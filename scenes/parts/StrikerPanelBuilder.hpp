#pragma once

namespace engine {
class World;
}

namespace game {
class ShootAIDebug;
class ShootAI;
} // namespace game

namespace scenes {

// The computer striker's panel ("ShootAIDebugPanel"). Under the keeper's panels, left: the side
// drop-down ("ShootAIDirectionDropdown": Left, Right, Both), the curve-level and difficulty
// sliders ("ShootAICurveLevelSlider", "ShootAIDifficultySlider") and the kicked-by-user toggle
// ("ShootAIByUserToggle"); right: the middle and end height sliders with their labels
// ("ShootAIYMiddleSlider", "ShootAIYMiddleLabel", "ShootAIYEndSlider", "ShootAIYEndLabel") and
// the last path's bend ("ShootAICurveRangeSlider", "ShootAICurveLabel"); above the bottom-left
// corner the test-shot button ("ShootAITestShotButton"). The widgets start at the striker's values.
game::ShootAIDebug& buildStrikerPanel(engine::World& world, const game::ShootAI& striker);

} // namespace scenes
