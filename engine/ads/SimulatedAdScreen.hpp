#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/FillImage.hpp"
#include "engine/ui/TextLabel.hpp"

#include <array>

namespace engine {

// Puts what the simulated networks show on the screen, every frame: a strip for each banner that
// has filled, at its place and size, and the full-screen ad with a close button, or, for a
// video, buttons to watch it to the end or skip it.
class SimulatedAdScreen : public Component {
public:
    static constexpr std::size_t kStrips = 3;

    struct Strip {
        Handle<FillImage> image;
        Handle<TextLabel> label;
    };
    std::array<Strip, kStrips> strips;
    Handle<SceneObject> fullScreen;
    Handle<TextLabel> title;
    Handle<SceneObject> closeButton;
    Handle<SceneObject> watchButton;
    Handle<SceneObject> skipButton;

    void onFrame() override;
    void onDestroyed() override;
};

} // namespace engine
