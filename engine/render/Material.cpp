/*
 * Keeps named colours in a small list searched in order, and derives the draw queue from the
 * shader's name unless one is set.
 */
#include "engine/render/Material.hpp"

#include <algorithm>

namespace engine {

Material::Material(std::string shader) : shader_(std::move(shader)) {
    setColor(glm::vec4(1.0f));
}

bool Material::hasColor(std::string_view name) const {
    return std::any_of(colors_.begin(), colors_.end(), [name](const auto& entry) { return entry.first == name; });
}

glm::vec4 Material::color(std::string_view name) const {
    for (const auto& [key, value] : colors_)
        if (key == name) return value;
    return glm::vec4(0.0f);
}

// Overwrites an existing entry before considering an append, so each name occurs once.
void Material::setColor(std::string_view name, glm::vec4 color) {
    for (auto& [key, value] : colors_) {
        if (key == name) {
            value = color;
            return;
        }
    }
    colors_.emplace_back(std::string(name), color);
}

int Material::renderQueue() const {
    // Any negative value defers to the shader, looked up per call so that setShader takes effect
    // at once.
    if (renderQueue_ >= 0) return renderQueue_;
    const bool blended = shader_.starts_with("Transparent/") || shader_.starts_with("Particles/");
    return blended ? kTransparentQueue : kGeometryQueue;
}

} // namespace engine
