/*
 * Paints the pitch and stadium textures. Each method creates an image and passes it a function
 * that turns a pixel position into metres or cells and picks a colour from there. Variation comes
 * from hashing lattice, seat or panel coordinates instead of from a random engine, so nothing is
 * carried between pixels or calls, and repainting gives the same picture.
 */
#include "tools/assetgen/lib/StadiumPainter.hpp"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include <cmath>

namespace assetgen {

namespace {

constexpr float kPi = 3.14159265f;

// Keeps the fractional part of a large multiple of a sine, so nearby cells get unrelated values in
// 0..1 while the same cell gets the same value each time.
float hash(glm::vec2 p) {
    const float s = std::sin(glm::dot(p, glm::vec2(127.1f, 311.7f))) * 43758.5453f;
    return s - std::floor(s);
}

// Smooth noise in 0..1 on a lattice that wraps every `period` cells, so a tile holding whole
// periods repeats without a seam.
float valueNoise(glm::vec2 p, float period) {
    const glm::vec2 i = glm::floor(p);
    glm::vec2 f = p - i;
    // Eases the blend so its slope is zero at the lattice points; plain linear weights would show
    // creases along the cell edges.
    f = f * f * (3.0f - 2.0f * f);
    // Wrapping the corner before hashing makes the tile repeat: with period 8, the right-hand
    // neighbour of cell 7 is cell 8, which hashes as cell 0.
    const auto at = [period](glm::vec2 c) { return hash(glm::mod(c, period)); };
    return glm::mix(glm::mix(at(i), at(i + glm::vec2(1, 0)), f.x), glm::mix(at(i + glm::vec2(0, 1)), at(i + 1.0f), f.x),
                    f.y);
}

// The thresholds set each colour's share for an evenly spread h: a fifth each for red and white,
// 15% for each of the other four.
glm::vec3 shirt(float h) {
    if (h < 0.2f) return {0.8f, 0.12f, 0.12f};
    if (h < 0.4f) return {0.92f, 0.92f, 0.9f};
    if (h < 0.55f) return {0.12f, 0.25f, 0.7f};
    if (h < 0.7f) return {0.95f, 0.8f, 0.15f};
    if (h < 0.85f) return {0.15f, 0.15f, 0.18f};
    return {0.2f, 0.55f, 0.3f};
}

const glm::vec3 kLineWhite{0.93f, 0.95f, 0.92f};

} // namespace

Image StadiumPainter::grass() {
    constexpr int kSize = 256;
    constexpr float kMetres = 11.0f;
    Image image(kSize, kSize);
    image.paint(
        [](glm::vec2 px) {
            const glm::vec2 p = px / static_cast<float>(kSize) * kMetres; // metres across, along
            // The sine is positive for y from 0 to 5.5 m and negative from 5.5 to 11 m, so one
            // tile holds exactly one light and one dark stripe and repeats cleanly.
            const float stripe = std::sin(kPi * p.y / 5.5f) > 0.0f ? 1.0f : 0.0f;
            // Whole lattice periods per tile: 8 patches and 64 tufts across 11 m.
            const float patches = 0.92f + 0.16f * valueNoise(p / kMetres * 8.0f, 8.0f);
            const float tufts = 0.9f + 0.2f * valueNoise(p / kMetres * 64.0f, 64.0f);
            const glm::vec3 turf{0.23f, 0.55f, 0.22f};
            return glm::vec4(turf * glm::mix(0.82f, 1.1f, stripe) * patches * tufts, 1.0f);
        },
        2);
    return image;
}

Image StadiumPainter::line() {
    constexpr int kWidth = 64;
    Image image(kWidth, 4);
    image.paint([](glm::vec2 px) {
        // The strip runs from -0.24 to 0.24 m, so the 0.06 m limit keeps 0.12 / 0.48 of the width,
        // about 16 of the 64 pixels.
        const float across = std::abs(px.x / kWidth - 0.5f) * 0.48f; // metres from the middle
        return glm::vec4(kLineWhite, across <= 0.06f ? 1.0f : 0.0f);
    });
    // Clear texels keep the line's colour, so that filtering fades the line without greying it.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.set(x, y, glm::vec4(kLineWhite, image.at(x, y).a));
    return image;
}

Image StadiumPainter::spot() {
    constexpr int kSize = 32;
    Image image(kSize, kSize, glm::vec4(kLineWhite, 0.0f));
    image.paint([](glm::vec2 px) {
        // The distance is scaled to metres from the centre; the square's edge is 0.15 m away, so
        // the 0.11 m disc leaves a clear margin all round.
        const float r = glm::length(px / static_cast<float>(kSize) - 0.5f) * 0.3f;
        return glm::vec4(kLineWhite, r <= 0.11f ? 1.0f : 0.0f);
    });
    return image;
}

Image StadiumPainter::crowd() {
    constexpr int kSeatPixels = 16;
    constexpr int kRowPixels = 20;
    Image image(16 * kSeatPixels, 10 * kRowPixels);
    const glm::vec3 seatColour{0.33f, 0.35f, 0.43f};
    image.paint([&](glm::vec2 px) {
        // Seat cells, rows counted from the bottom; f runs up the cell.
        const glm::vec2 cell{px.x / kSeatPixels, static_cast<float>(image.height() - px.y) / kRowPixels};
        // The whole part names the seat and feeds the hashes, so every pixel of one seat agrees on
        // whether it is taken and on its shirt.
        const glm::vec2 id = glm::floor(cell);
        const glm::vec2 f = cell - id;
        const bool aisle = id.y < 1.0f;
        if (aisle) return glm::vec4(seatColour * 0.65f, 1.0f);
        // About 22% of the seats stay empty and show only the seat colour.
        const float seated = hash(id) >= 0.22f ? 1.0f : 0.0f;
        const float body = glm::length((f - glm::vec2(0.5f, 0.42f)) * glm::vec2(1.3f, 1.0f)) < 0.36f ? 1.0f : 0.0f;
        const float head = glm::length(f - glm::vec2(0.5f, 0.82f)) < 0.145f ? 1.0f : 0.0f;
        // The shifted id gives a second draw, separate from the one that filled the seat; reusing
        // hash(id) would leave no taken seat with a value below 0.22 and so almost no red shirts.
        const glm::vec3 person = glm::mix(shirt(hash(id + 17.31f)), glm::vec3(0.85f, 0.68f, 0.55f), head);
        return glm::vec4(glm::mix(seatColour, person, seated * std::max(body, head)), 1.0f);
    });
    return image;
}

Image StadiumPainter::net() {
    constexpr int kSize = 32;
    Image image(kSize, kSize);
    image.paint([](glm::vec2 px) {
        const glm::vec2 d = glm::abs(px / static_cast<float>(kSize) - 0.5f) * 0.12f; // metres from the strands
        const bool strand = std::min(d.x, d.y) >= 0.06f - 0.011f;
        return glm::vec4(1.0f, 1.0f, 1.0f, strand ? 1.0f : 0.07f);
    });
    return image;
}

Image StadiumPainter::boards() {
    constexpr int kPanelPixels = 128;
    Image image(4 * kPanelPixels, 32);
    const glm::vec3 blue{0.1f, 0.3f, 0.8f};
    image.paint([&](glm::vec2 px) {
        const float panel = std::floor(px.x / kPanelPixels);
        const glm::vec2 f{px.x / kPanelPixels - panel, 1.0f - px.y / static_cast<float>(image.height())};
        // Hashing the panel index gives each panel its own stroke count between 6 and 11, constant
        // across that panel.
        const float strokes = 6.0f + 5.0f * hash(glm::vec2(panel, 1.0f));
        const float stroke = f.x * strokes - std::floor(f.x * strokes);
        // The first 30% of each stroke period stays blue as a gap, and the limits on f keep the
        // lettering off the panel's edges.
        const bool letter = f.x >= 0.12f && f.x <= 0.88f && f.y >= 0.3f && f.y <= 0.7f && stroke >= 0.3f;
        return glm::vec4(letter ? glm::mix(blue, glm::vec3(1.0f), 0.9f) : blue, 1.0f);
    });
    return image;
}

} // namespace assetgen
