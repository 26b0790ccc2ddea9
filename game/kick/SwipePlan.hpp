#pragma once

#include <glm/vec2.hpp>

namespace game {

class Shoot;

// The swipe that sends the kick's ball through a chosen point of the goal mouth: the end pixel
// aims it (the launch heads for what the finger's ray hits) and the swipe's rise sets its upward
// speed. Worked out against the live scene (camera, colliders, the kick's factors and speed, the
// ball's drag and gravity), so plan with the ball on its spot and the camera placed for the turn.
struct SwipePlan {
    glm::vec2 press;
    glm::vec2 release;

    // `goalPoint`: x across the mouth and height y on the goal line.
    static SwipePlan toward(const Shoot& shoot, glm::vec2 goalPoint);
};

} // namespace game
