#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

// A PNG the program saved, read back with pixels addressed from the top left as in the file.
class Picture {
public:
    explicit Picture(const std::filesystem::path& file);

    bool loaded() const { return width_ > 0; }
    int width() const { return width_; }
    int height() const { return height_; }
    // 0..255 per channel; black outside the picture.
    glm::vec3 at(int x, int y) const;

    // Pixels within `radius` of `centre` (and beyond `inner`), for looking at a round area.
    std::vector<glm::vec3> disc(glm::vec2 centre, float radius, float inner = -1.0f) const;

    static float luminance(glm::vec3 c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }
    // White, grey or black: what the ball's leather and the goal's paint look like lit.
    static bool isNeutral(glm::vec3 c);
    static bool isGrass(glm::vec3 c) { return c.g > c.r + 20.0f && c.g > c.b + 20.0f; }

    template <class Predicate>
    static float fraction(const std::vector<glm::vec3>& pixels, Predicate predicate) {
        if (pixels.empty()) return 0.0f;
        float count = 0.0f;
        for (const glm::vec3& p : pixels)
            count += predicate(p) ? 1.0f : 0.0f;
        return count / static_cast<float>(pixels.size());
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<unsigned char> rgb_;
};
