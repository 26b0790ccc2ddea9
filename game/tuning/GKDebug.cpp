#include "game/tuning/GKDebug.hpp"

#include "engine/ui/Slider.hpp"
#include "engine/ui/TextLabel.hpp"
#include "game/keeper/GoalKeeper.hpp"
#include "game/keeper/GoalKeeperLevel.hpp"
#include "game/tuning/PanelText.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Where the level slider stands for a level: the smallest value the slider's callback reads back
// as that level, since a share times the highest level may round just below it.
float sliderValue(int level, int maxLevel) {
    if (maxLevel <= 0) return 0.0f;
    const auto top = static_cast<float>(maxLevel);
    float value = static_cast<float>(level) / top;
    if (static_cast<int>(value * top) < level) value = std::nextafter(value, 2.0f);
    return value;
}

} // namespace

void GKDebug::onStart() {
    startRoutine(startUp());
}

engine::Routine GKDebug::startUp() {
    co_await engine::endOfFrame();
    moments::GoalKeeperLevel::EventChangeLevel.add<&GKDebug::OnChangeGKLevel>(this);
    // Through the bound change callbacks these give prediction factor 1 and keeper level 1.
    if (_sliderPredictFactor) _sliderPredictFactor->setValue(0.0f);
    if (_sliderLevelGK && GoalKeeperLevel::share) {
        const int maxLevel = GoalKeeperLevel::share->getMaxLevel();
        _sliderLevelGK->setValue(sliderValue(std::min(1, maxLevel), maxLevel));
    }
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
    if (_sliderLevelGK && GoalKeeperLevel::share)
        _sliderLevelGK->setValueWithoutNotify(sliderValue(level, GoalKeeperLevel::share->getMaxLevel()));
    if (_labelLevelGK) _labelLevelGK->setText(panelText(level));
}

} // namespace game
