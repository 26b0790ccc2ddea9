#pragma once

#include <epoxy/gl.h>
#include <glm/mat4x4.hpp>

namespace engine {
class Camera;
}

namespace app {

// The one place where the game's frame meets OpenGL's. The game's world and its cameras are
// left-handed (x right, y up, z forward) and a camera's projection is left-handed too, so
// positions reach OpenGL's clip space as they should; what the mirror between the two
// handednesses changes is the winding: a triangle that faces the camera (its corners listed so
// that cross(b - a, c - a) points out, as the engine's meshes do) lands clockwise on the screen.
class GlFrame {
public:
    static glm::mat4 clipFromWorld(const engine::Camera& camera);
    // The winding of faces that face the camera, for an object placed by `model` (a mirroring
    // scale turns it back).
    static GLenum frontFace(const glm::mat4& model);
};

} // namespace app
