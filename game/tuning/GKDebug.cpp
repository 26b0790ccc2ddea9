#include "game/tuning/GKDebug.hpp"

#include "engine/ui/Slider.hpp"
#include "engine/ui/TextLabel.hpp"
#include "game/keeper/GoalKeeper.hpp"
#include "game/keeper/GoalKeeperLevel.hpp"
#include "game/tuning/PanelText.hpp"

#include <algorithm>

namespace game {

void GKDebug::onStart() {
    startRoutine(startUp());
}

engine::Routine GKDebug::startUp() {
    co_await engine::endOfFrame();
    moments::GoalKeeperLevel::EventChangeLevel.add<&GKDebug::OnChangeGKLevel>(this);
    // Through the bound change callbacks these give prediction factor 1 and keeper level 1.
    if (_sliderPredictFactor) _sliderPredictFactor->setValue(0.0f);
    if (_sliderLevelGK) _sliderLevelGK->setValue(1.0f / 13.0f);
}

void GKDebug::onDestroyed() {
    moments::GoalKeeperLevel::EventChangeLevel.remove<&GKDebug::OnChangeGKLevel>(this);
}

void GKDebug::onValueChange_PredictFactor(float val) {
    const float factor = static_cast<float>(static_cast<int>(std::clamp(val, 0.0f, 1.0f) * 19.0f + 1.0f));
    GoalKeeper::share->setPredictFactor(factor);
    if (_labelPredictFactor) _labelPredictFactor->setText(panelText(factor));
}

void GKDebug::onValueChanged_LevelGK(float val) {
    GoalKeeperLevel* levels = GoalKeeperLevel::share.get();
    if (!levels) return;
    const int level = static_cast<int>(std::clamp(val, 0.0f, 1.0f) * static_cast<float>(levels->getMaxLevel()));
    levels->setLevel(level);
    if (_labelLevelGK) _labelLevelGK->setText(panelText(level));
}

void GKDebug::OnChangeGKLevel(LevelGK, int level) {
    // Quietly: the level is already set, and a second setLevel from the slider's own callback
    // would overwrite the remembered level with the current one.
    if (_sliderLevelGK) _sliderLevelGK->setValueWithoutNotify(static_cast<float>(level) / 13.0f);
    if (_labelLevelGK) _labelLevelGK->setText(panelText(level));
}

} // namespace game
