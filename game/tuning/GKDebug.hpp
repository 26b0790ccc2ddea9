#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "game/moments/LevelGK.hpp"

namespace engine {
class Slider;
class TextLabel;
} // namespace engine

namespace game {

// Keeper tuning panel: a slider for the keeper's prediction factor and one for its level, each
// with a label showing the value.
class GKDebug : public engine::Component {
public:
    engine::Handle<engine::TextLabel> _labelPredictFactor;
    engine::Handle<engine::Slider> _sliderPredictFactor; // 0 to 1
    engine::Handle<engine::TextLabel> _labelLevelGK;
    engine::Handle<engine::Slider> _sliderLevelGK; // 0 to 1

    void onStart() override;
    void onDestroyed() override;

    void onValueChange_PredictFactor(float val);
    void onValueChanged_LevelGK(float val);
    void OnChangeGKLevel(LevelGK levelData, int level);

private:
    engine::Routine startUp();
};

} // namespace game
