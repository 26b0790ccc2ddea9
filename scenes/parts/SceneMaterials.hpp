#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Material;
class World;
} // namespace engine

namespace scenes {

// A material with a shader, main colour and, when the resource exists, a main texture.
std::shared_ptr<engine::Material> makeMaterial(engine::World& world, std::string shader, glm::vec4 color,
                                               std::string_view texturePath = {});

} // namespace scenes
