#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class World;
}

namespace scenes {

// A scripted swipe that sends the ball of the scene's kick through a chosen point of the goal
// mouth: the end pixel aims it (the launch heads for what the finger's ray hits) and the swipe's
// rise sets its upward speed. Worked out against the live scene (camera, colliders, the kick's
// factors and speed, the ball's drag and gravity), so call it with the ball on its spot and the
// camera placed for the turn.
struct KeeperSwipe {
    glm::vec2 press;
    glm::vec2 release;

    // `goalPoint`: x across the mouth and height y on the goal line.
    static KeeperSwipe toward(engine::World& world, glm::vec2 goalPoint);
};

} // namespace scenes
