#pragma once

#include <glm/vec3.hpp>

namespace game {

// Whether, in the view shown now (SwitchCamera's: the kicker's from behind the ball, or the one
// from behind the goal), a step from `at` toward +x moves to the right of the screen, as that
// view's camera projects it. With no views: the kicker's, where it does.
bool plusXIsScreenRight(glm::vec3 at);

} // namespace game
