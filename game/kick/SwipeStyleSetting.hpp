#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace engine {
class Button;
}

namespace game {

// The settings panel's "Swipe style" choice: the button shows the stored style, and a tap switches
// between Classic and Point and stores it at once; every play scene's kick reads it when it starts.
class SwipeStyleSetting : public engine::Component {
public:
    engine::Handle<engine::Button> _button;

    void onStart() override;
    void toggle();

private:
    void show();
};

} // namespace game
