#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <string>

namespace engine {
class FillImage;
class TextLabel;
} // namespace engine

namespace game {

// Sits on a loading panel: the first time the panel is shown it loads one scene in the
// background, showing the progress as a whole percentage and a fill, and lets the scene in once
// the load has done all it can before the switch (0.9). A scene that is not in the build is
// logged once and the panel hides again, leaving the screen behind it; shown again, it tries
// again.
class Loader : public engine::Component {
public:
    static constexpr float kReady = 0.9f;

    engine::Handle<engine::TextLabel> percentText;
    engine::Handle<engine::FillImage> loadingBar;
    int sceneindex = 0;

    void onStart() override;
    void onEnabled() override;

    // "45%" for 0.45: the whole part, truncated.
    static std::string percentOf(float progress);

private:
    engine::Routine LoadScene();
    void show(float progress);

    bool failed_ = false;
};

} // namespace game
