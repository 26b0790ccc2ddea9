/*
 * Makes a dome of unit directions once and draws it every frame with a program that gets the eye,
 * the radius and the sun's direction as uniforms. build() must have returned true before draw(),
 * which uses the program unchecked. Both need a current OpenGL context, as does the destructor.
 * draw() puts none of its state back: depth writes and blending are still off when it returns.
 */
#include "app/desktop/SkyPass.hpp"

#include "app/desktop/ShaderSources.hpp"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace app {

namespace {

// The dome's rim: below the top of every stand as seen from anywhere a camera goes on the pitch
// (the lowest, 16 m high at 80 m in the far corners, stands about 11 degrees up).
constexpr float kRimDegrees = 6.0f;
constexpr int kRings = 12;
constexpr int kSegments = 32;
// Inside the cameras' far plane (1000 m), beyond everything in the scene.
constexpr float kRadius = 800.0f;

} // namespace

SkyPass::~SkyPass() {
    // Names still zero were never made, so a pass that was not built makes no OpenGL calls here.
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

bool SkyPass::build() {
    program_ = ShaderProgram::build(ShaderSources::sky);
    constexpr float kPi = std::numbers::pi_v<float>;
    std::vector<float> directions;
    for (int ring = 0; ring <= kRings; ++ring) {
        // Even steps from the rim to straight up: ring 0 at 6 degrees, ring 6 at 48, ring 12 at
        // 90.
        const float elevation =
            (kRimDegrees + (90.0f - kRimDegrees) * static_cast<float>(ring) / kRings) * kPi / 180.0f;
        // The last segment repeats the first one's direction to close the circle, so a ring holds
        // 33 vertices, not 32.
        for (int segment = 0; segment <= kSegments; ++segment) {
            const float azimuth = 2.0f * kPi * static_cast<float>(segment) / kSegments;
            directions.insert(directions.end(), {std::cos(elevation) * std::cos(azimuth), std::sin(elevation),
                                                 std::cos(elevation) * std::sin(azimuth)});
        }
    }
    std::vector<std::uint32_t> indices;
    for (int ring = 0; ring < kRings; ++ring) {
        for (int segment = 0; segment < kSegments; ++segment) {
            // Ring 1, segment 2 gives a = 35 and, one ring up, b = 68: triangles 35, 68, 36 and
            // 36, 68, 69.
            const auto a = static_cast<std::uint32_t>(ring * (kSegments + 1) + segment);
            const auto b = a + kSegments + 1;
            indices.insert(indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
    indexCount_ = static_cast<GLsizei>(indices.size());
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(directions.size() * sizeof(float)), directions.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &indexBuffer_);
    // The vertex array records this binding, so it must be bound already; draw() then binds only
    // the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    glBindVertexArray(0);
    return program_ != nullptr;
}

void SkyPass::draw(const glm::mat4& clipFromWorld, const glm::vec3& eye, const glm::vec3& toSun) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    // The eye is inside the dome, so culling could drop the very faces it sees.
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    program_->use();
    program_->set("uClipFromWorld", clipFromWorld);
    program_->set("uCameraPosition", eye);
    program_->set("uRadius", kRadius);
    program_->set("uSunDirection", toSun);
    glBindVertexArray(vertexArray_);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

} // namespace app
