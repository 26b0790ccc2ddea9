#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Screen;
}

namespace game {

// A strip along the bottom of the screen, in pixels from the bottom: `upright` of a portrait
// screen's height, `lyingDown` of a landscape one's (wider than high), where the view shows the
// ball lower; a share below 0 lying down is the upright one.
float bottomStrip(const engine::Screen& screen, float upright, float lyingDown);

// Whether, in the view shown now (SwitchCamera's: the kicker's from behind the ball, or the one
// from behind the goal), a step from `at` toward +x moves to the right of the screen, as that
// view's camera projects it. With no views: the kicker's, where it does.
bool plusXIsScreenRight(glm::vec3 at);

} // namespace game
