/*
 * Turns each trail's points into a strip of vertices turned toward the eye, on the CPU, then
 * uploads and draws the strips one after another through a single shared buffer. build() must have
 * returned true before draw(), and both need a current OpenGL context. The ribbon() functions make
 * no OpenGL calls.
 */
#include "app/desktop/TrailPass.hpp"

#include "app/desktop/ShaderSources.hpp"
#include "engine/core/Conventions.hpp"
#include "engine/render/InterpolatedPlacements.hpp"
#include "engine/render/TrailRenderer.hpp"

#include <cstdint>
#include <glm/geometric.hpp>

namespace app {

namespace {
// The offset is in bytes into the buffer bound at the time of the call, so both the vertex array
// and the buffer must be bound first.
void attribute(GLuint index, int size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(TrailPass::Vertex),
                          reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset)));
}
} // namespace

TrailPass::~TrailPass() {
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
}

bool TrailPass::build() {
    program_ = ShaderProgram::build(ShaderSources::trail);
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    attribute(0, 3, offsetof(Vertex, position));
    attribute(1, 4, offsetof(Vertex, color));
    attribute(2, 1, offsetof(Vertex, across));
    glBindVertexArray(0);
    return program_ != nullptr;
}

// Uses the trail's own recorded points, where draw() passes the ones from the placements.
std::vector<TrailPass::Vertex> TrailPass::ribbon(const engine::TrailRenderer& trail, const glm::vec3& eye) {
    std::vector<glm::vec3> points;
    points.reserve(trail.pointCount());
    for (std::size_t i = 0; i < trail.pointCount(); ++i)
        points.push_back(trail.point(i).position);
    return ribbon(trail, points, eye);
}

std::vector<TrailPass::Vertex> TrailPass::ribbon(const engine::TrailRenderer& trail,
                                                 const std::vector<glm::vec3>& points, const glm::vec3& eye) {
    const std::size_t count = points.size();
    std::vector<Vertex> strip;
    // A single point has no direction, and the age below would divide by zero.
    if (count < 2) return strip;
    strip.reserve(2 * count);
    for (std::size_t i = 0; i < count; ++i) {
        const glm::vec3 at = points[i];
        // The direction runs from the point before to the point after; the two ends use their one
        // neighbour.
        const glm::vec3 along = points[std::min(i + 1, count - 1)] - points[i > 0 ? i - 1 : 0];
        // Square to both the path and the line of sight, so the ribbon shows its full width. A
        // zero side puts both edges on the point itself.
        glm::vec3 side = engine::normalizedOrZero(glm::cross(along, eye - at));
        // Fraction 0 is the newest point; points are listed oldest first.
        const float age = 1.0f - static_cast<float>(i) / static_cast<float>(count - 1);
        // Of five points, the oldest has age 1, the middle one 0.5 and the newest 0. Alpha is
        // scaled by one minus that, so the tail fades out completely.
        const float halfWidth = 0.5f * trail.widthAt(age);
        glm::vec4 color = trail.color;
        color.a *= 1.0f - age;
        // Always the minus side first: swapping the order at one point would twist the strip.
        strip.push_back({at - side * halfWidth, color, -1.0f});
        strip.push_back({at + side * halfWidth, color, 1.0f});
    }
    return strip;
}

void TrailPass::draw(const std::vector<engine::TrailRenderer*>& trails,
                     const engine::InterpolatedPlacements& placements, const glm::mat4& clipFromWorld,
                     const glm::vec3& eye) {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    program_->use();
    program_->set("uClipFromWorld", clipFromWorld);
    glBindVertexArray(vertexArray_);
    // The vertex array does not record this binding, and glBufferData writes to whichever buffer
    // is bound.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    for (const engine::TrailRenderer* trail : trails) {
        const std::vector<Vertex> strip = ribbon(*trail, placements.trailPoints(*trail), eye);
        if (strip.empty()) continue;
        // Replaces the whole store for each trail; draws already issued keep the data they were
        // given.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(strip.size() * sizeof(Vertex)), strip.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(strip.size()));
    }
    glBindVertexArray(0);
}

} // namespace app
