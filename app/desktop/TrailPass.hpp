#pragma once

#include "app/desktop/ShaderProgram.hpp"

#include <memory>
#include <vector>

namespace engine {
class InterpolatedPlacements;
class TrailRenderer;
} // namespace engine

namespace app {

// Trails as ribbons turned toward the camera, widest and most opaque at the newest point and
// fading to the oldest, softened across their width.
class TrailPass {
public:
    struct Vertex {
        glm::vec3 position;
        glm::vec4 color;
        float across; // -1 at one edge, 1 at the other
    };

    ~TrailPass();
    bool build();
    // Each trail as drawn: up to where its object is drawn.
    void draw(const std::vector<engine::TrailRenderer*>& trails, const engine::InterpolatedPlacements& placements,
              const glm::mat4& clipFromWorld, const glm::vec3& eye);

    // The ribbon of one trail (all its points, or those given, oldest first) as a triangle strip;
    // empty for fewer than two points.
    static std::vector<Vertex> ribbon(const engine::TrailRenderer& trail, const glm::vec3& eye);
    static std::vector<Vertex> ribbon(const engine::TrailRenderer& trail, const std::vector<glm::vec3>& points,
                                      const glm::vec3& eye);

private:
    std::unique_ptr<ShaderProgram> program_;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
};

} // namespace app
