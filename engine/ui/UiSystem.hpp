#pragma once

#include "engine/core/Event.hpp"
#include "engine/core/WorldService.hpp"

#include <vector>

namespace engine {

class TextLabel;
class UiWidget;
class World;

// The world's user interface as a whole: what the app draws and what the trace reports.
class UiSystem : public WorldService {
public:
    explicit UiSystem(World& world) : world_(world) {}

    // Raised whenever a label's text actually changes.
    Event<TextLabel&> textChanged;

    // Active, enabled widgets in scene order (objects as created, components as added), so that
    // later widgets draw over earlier ones. Valid until the end of the frame.
    std::vector<UiWidget*> widgets() const;

private:
    World& world_;
};

} // namespace engine
