#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace game {

class GKHorizontalFlyDebug;

// The keeper's Left and Right buttons as the player sees them: held, each walks the player's
// keeper toward its own side of the screen, in whichever view is shown. The keeper faces the
// kicker, so its own left (the panel's move-left, toward +x) is the screen's right in the
// kicker's view and the screen's left in the view from behind the goal.
class KeeperScreenButtons : public engine::Component {
public:
    engine::Handle<GKHorizontalFlyDebug> _control;

    void OnHeld_ScreenLeft() { walk(-1); }
    void OnHeld_ScreenRight() { walk(+1); }

private:
    void walk(int screenSide);
};

} // namespace game
