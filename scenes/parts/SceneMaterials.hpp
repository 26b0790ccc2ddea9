#pragma once

#include <glm/vec2.hpp>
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

// A material whose texture is a pattern tile laid across its surfaces, one repeat every
// `tileMetres` (across, up or along) in world metres.
std::shared_ptr<engine::Material> makeTiledMaterial(engine::World& world, std::string shader, glm::vec4 color,
                                                    std::string_view texturePath, glm::vec2 tileMetres);

} // namespace scenes
