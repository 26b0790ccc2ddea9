#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

// The two layers of a glowing marker drawn over everything: a flat core (or halo) of `core`,
// then an additive ring tinted `glow`, both in the overlay queue.
std::vector<std::shared_ptr<engine::Material>> makeOverlayRing(engine::World& world, glm::vec4 core, glm::vec4 glow);

} // namespace scenes
